import math

import _quarvel as low
import pytest
import quarvel as qv
from markets import TODAY, flat
from support import EMPTY_POINTER, fails_with

FIXING = qv.Date(2021, 6, 1)


@pytest.fixture(autouse=True)
def today():
    qv.setEvaluationDate(TODAY)


def explicit_index(*handle, settlement_days=2):
    return qv.core_IborIndex("Own", qv.Period("6M"), settlement_days, qv.USDCurrency(),
                             qv.NullCalendar(), qv.Following, False, qv.Actual365Fixed(), *handle)


def simple_forward(index, rate):
    start = index.valueDate(FIXING)
    accrual = (index.maturityDate(start) - start) / 365
    return pytest.approx(math.expm1(rate * accrual) / accrual)


@pytest.mark.parametrize(
    "name, tenor, family, calendar, convention, end_of_month",
    [
        ("krwcd", "3m", "KrwCD", qv.SouthKorea(), qv.ModifiedFollowing, True),
        ("KRWCD", "1D", "KrwCD", qv.SouthKorea(), qv.Following, False),
        ("default", "6M", "Default", qv.NullCalendar(), qv.ModifiedFollowing, False),
    ])
def test_built_in_families(name, tenor, family, calendar, convention, end_of_month):
    index = qv.core_IborIndex(name, tenor)
    assert (index.familyName(), index.fixingCalendar(), index.fixingDays()) == (family, calendar, 1)
    assert (index.businessDayConvention(), index.endOfMonth()) == (convention, end_of_month)
    with pytest.raises(RuntimeError, match="null term structure"):
        index.fixing(FIXING)
    index.setYieldCurve(flat(0.02))
    assert index.fixing(FIXING) == simple_forward(index, 0.02)


def test_an_explicit_index_has_a_link_of_its_own():
    handle = qv.RelinkableYieldTermStructureHandle(flat(0.02))
    index = explicit_index(handle)
    clone, forwarding = index.clone(handle), index.forwardingTermStructure()
    handle.linkTo(flat(0.03))
    assert index.fixing(FIXING) == simple_forward(index, 0.02)
    index.setYieldCurve(flat(0.04))
    assert forwarding.discount(1.0) == pytest.approx(math.exp(-0.04))
    assert clone.fixing(FIXING) == simple_forward(index, 0.03)
    with fails_with(EMPTY_POINTER):
        clone.setYieldCurve(flat())


def test_a_swap_index_fixes_at_the_par_rate():
    ibor = explicit_index()
    index = qv.core_SwapIndex("Swap", qv.Period("2Y"), 2, qv.USDCurrency(), qv.NullCalendar(),
                              qv.Period("1Y"), qv.Following, qv.Actual365Fixed(), ibor)
    ibor.setYieldCurve(flat(0.03))
    assert index.fixing(FIXING) == pytest.approx(math.expm1(0.03))


def test_fixings_are_shared_by_name_and_outlive_the_store():
    store = qv.IndexManager.instance()
    index, dates = explicit_index(), [TODAY - 2, TODAY - 1]
    with fails_with("fixings size (1) is less than fixing dates size (2)"):
        index.addFixings(dates, [0.5])
    index.addFixings(dates, [0.01, 0.02, 0.03])
    assert explicit_index().fixing(dates[1]) == 0.02
    with pytest.raises(RuntimeError, match="duplicated fixing"):
        index.addFixing(dates[1], 0.5)

    series = store.getHistory(index.name().lower())
    store.clearHistories()
    low.delete_IndexManager(qv.IndexManager.instance())
    other = qv.core_IborIndex("default", "3M")
    store.setHistory(other.name(), series)
    assert other.fixing(dates[0]) == 0.01
    assert store.histories() == (other.name().upper(),)


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: qv.core_IborIndex("Cd", "3M"),
         "unknown index name : Cd\navailable - krwcd, default"),
        (lambda: explicit_index(settlement_days=-1), "settlement days (-1) out of range"),
        (lambda: qv.core_IndexMC().name(), EMPTY_POINTER),
        (lambda: qv.core_VanillaSwapMarketConvension(
            qv.NullCalendar(), qv.Actual360(), qv.Following, 1, qv.Period("3M"), qv.Index(), "ktb"),
         "IborIndexExt is required"),
    ])
def test_failures(call, message):
    with fails_with(message):
        call()


def test_text_form():
    assert str(qv.Index()) == "Null index"
    assert str(explicit_index()) == "Own6M Actual/365 (Fixed) index"
