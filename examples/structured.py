"""Prices a callable range accrual against a floating leg, on Hull-White scenarios."""

import quarvel as qv

FILE, SCENARIOS, YEARS, NOMINAL = "rates.npz", 10_000, 10, 100.0
TODAY = qv.Date(2021, 1, 4)
CALENDAR, BASIS, CURRENCY = qv.SouthKorea(), qv.Actual365Fixed(), qv.KRWCurrency()


def generator(filename, scenarios):
    """The short rate, the three-month rate and the discount factor, month by month."""
    curve = qv.core_FlatForward(TODAY, 0.03, CALENDAR, BASIS, qv.Following, qv.Continuous)
    alpha, sigma = (qv.core_DeterministicParameter([100.0], [value]) for value in (0.1, 0.01))
    model = qv.core_HullWhite1FModel("short", curve, alpha, sigma)
    calcs = [qv.core_SpotRateCalc("3m", model, 0.25, qv.Simple),
             qv.core_DiscountFactorCalc("discount", model)]
    grid = qv.core_TimeEqualGrid(TODAY, YEARS, 12)
    rsg = qv.core_Rsg(
        scenarios, len(grid) - 1, 1, 0, False, "pseudo", "mersennetwister", "invnormal")
    return qv.core_ScenarioGenerator2([model], calcs, [[1.0]], grid, rsg, filename, False, "", "")


def range_accrual(filename, cancellable=True):
    """We pay 4% for as long as the three-month rate is between 0 and 5%, and receive that rate."""
    rate = qv.core_IndexPayoffMC("3m")
    in_range = qv.core_RangeConditionMC(rate, 0.0, 0.05)
    payoff = qv.core_ConditionPayoffMC(
        in_range, qv.core_ConstantPayoffMC(0.04), qv.core_ConstantPayoffMC(0.0))

    dates = [TODAY + qv.Period(3 * i, qv.Months) for i in range(4 * YEARS + 1)]
    pay, receive = [], []
    for start, end in zip(dates, dates[1:]):
        pay.append(qv.core_RateAccrualCouponMC(end, NOMINAL, payoff, start, end, CALENDAR, BASIS))
        receive.append(
            qv.core_FloatingRateCouponMC(end, NOMINAL, start, end, 0, rate, CALENDAR, BASIS))

    # On the leg that we pay, the right to cancel is ours.
    option = qv.LegExerciseOption()
    if cancellable:
        option = qv.core_StructuredLegExerciseOption(dates[1:-1], dates[1:-1])
    swap = qv.core_StructuredSwap(qv.core_StructuredLegInfo(pay, CURRENCY, option),
                                  qv.core_VanillaLegInfo(receive, CURRENCY))
    swap._setPricingParams_Scen("discount", "discount", ["3m"], filename)
    return swap


if __name__ == "__main__":
    qv.setEvaluationDate(TODAY)
    generator(FILE, SCENARIOS).generate()
    plain, cancellable = range_accrual(FILE, cancellable=False).NPV(), range_accrual(FILE).NPV()
    print(f"without the option {plain:8.4f}")
    print(f"with the option    {cancellable:8.4f}")
    print(f"the option         {cancellable - plain:8.4f}")
