"""No input crashes the interpreter, or keeps it for ever."""

import functools
import os
import subprocess
import sys
from unittest.mock import Mock

import hostile
import pytest
import quarvel as qv
import samples
from support import fails_with


def test_every_function_returns_or_raises():
    # Under the address sanitizer, this stands in for the limit on the address space.
    options = f"{os.environ.get('ASAN_OPTIONS', '')}:max_allocation_size_mb={hostile.MEMORY >> 20}"
    run = subprocess.run([sys.executable, hostile.__file__], capture_output=True, text=True,
                         errors="replace", env={**os.environ, "ASAN_OPTIONS": options})
    reports = [line for line in run.stderr.splitlines() if "failed to allocate" not in line]
    assert run.returncode == 0, "\n".join([run.stdout, *reports])


def test_an_object_that_has_every_attribute_is_of_the_wrong_type():
    with pytest.raises(TypeError):
        qv.setEvaluationDate(Mock())


@pytest.mark.parametrize("innermost, around, measure", [
    (samples.option, lambda x: qv.Portfolio([1.0], [x]), lambda x: x.results("delta")),
    (samples.curve, lambda x: qv.core_ZeroSpreadedTermStructure(x, 0.0, qv.Continuous, qv.Annual),
     lambda x: x.discount(1.0)),
    (samples.curve, lambda x: qv.core_ForwardSpreadedTermStructure(x, 0.0),
     lambda x: x.discount(1.0)),
    (qv.Japan, lambda x: qv.JointCalendar(qv.NullCalendar(), x),
     lambda x: (x.name().count("Japan"), x.isHoliday(qv.Date(2021, 2, 11)))),
    (qv.PositiveConstraint, lambda x: qv.CompositeConstraint(qv.NoConstraint(), x),
     lambda x: list(samples.minimised(constraint=x))),
    (samples.rsg, lambda x: qv.core_RsgLatinHs(x, 4, "uniform"), lambda x: len(x.nextSequence())),
    (lambda: qv.as_floating_rate_coupon(samples.floating_leg()[0]), qv.CappedFlooredCoupon,
     lambda x: x.nominal()),
])
def test_nesting_ends_before_the_stack_does(innermost, around, measure):
    qv.setEvaluationDate(samples.TODAY)
    deepest = functools.reduce(lambda x, _: around(x), range(2000), innermost())
    assert measure(deepest) == pytest.approx(measure(innermost()))
    with fails_with("objects must not be nested deeper than 2000 levels"):
        around(deepest)


def test_an_instrument_frozen_before_its_first_valuation_has_no_results():
    qv.setEvaluationDate(samples.TODAY)
    option, bond = samples.option(), samples.bond()
    for instrument, result in [(option, option.delta), (bond, bond.settlementValue)]:
        instrument.freeze()
        with pytest.raises(RuntimeError, match="not provided"):
            result()
