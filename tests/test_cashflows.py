import _quarvel as low
import pytest
import quarvel as qv
from support import EMPTY_POINTER, fails_with

START, END, PAYMENT = qv.Date(2021, 3, 5), qv.Date(2021, 9, 5), qv.Date(2021, 9, 6)


def fixed_coupon():
    return qv.FixedRateCoupon(
        PAYMENT, 1000, 0.04, qv.Actual360(), endDate=END, startDate=START, exCouponDate=END - 3)


def test_a_fixed_coupon_accrues_simple_interest():
    coupon = fixed_coupon()
    assert (coupon.date(), coupon.exCouponDate(), coupon.accrualDays()) == (PAYMENT, END - 3, 184)
    assert (coupon.referencePeriodStart(), coupon.referencePeriodEnd()) == (START, END)
    assert coupon.amount() == pytest.approx(1000 * 0.04 * 184 / 360)
    assert coupon.accruedAmount(START + 90) == pytest.approx(10)
    assert coupon.interestRate().compounding() == qv.Simple


def test_casts_share_the_flow_or_give_an_empty_holder():
    coupon, payment = qv.Leg([fixed_coupon(), qv.SimpleCashFlow(100, END)])
    assert qv.as_coupon(coupon).rate() == qv.as_fixed_rate_coupon(coupon).rate() == 0.04
    with fails_with("in method 'Coupon_rate', argument 1 of type 'CouponPtr *'", TypeError):
        low.Coupon_rate(coupon)
    for empty in (qv.as_floating_rate_coupon(coupon), qv.as_coupon(payment),
                  qv.as_coupon(qv.CashFlow())):
        assert not empty
        with fails_with(EMPTY_POINTER):
            empty.nominal()
