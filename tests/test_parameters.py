import math

import pytest
import quarvel as qv
from support import EMPTY_POINTER, fails_with


def test_a_parameter_is_built_from_times_or_tenors():
    assert qv.core_DeterministicParameter([0.0, 2], [0.01, 0.02], [True, True, True])
    assert qv.core_DeterministicParameter(["6m", "2Y"], [0.01, 0.02])
    assert not qv.Parameter()
    with fails_with(EMPTY_POINTER):
        qv.Parameter().__deref__()


@pytest.mark.parametrize(
    "arguments, message",
    [
        (([], []), "times is empty"),
        (([], [], []), "tenors is empty"),
        (([1.0], []), "values is empty"),
        (([1.0], [0.1, 0.2]), "times_size(1) is not equal to values_size(2)"),
        ((["1Y"], [0.1, 0.2]), "tenors_size is not equal to values_size"),
        (([1.0, -1.0], [0.1, 0.2]), "time must be positive"),
        (([math.nan], [0.1]), "time must be positive"),
        ((["1Y6M"], [0.1]), "unknown 'M' unit"),
    ],
)
def test_a_parameter_refuses_bad_lists(arguments, message):
    with fails_with(message):
        qv.core_DeterministicParameter(*arguments)
