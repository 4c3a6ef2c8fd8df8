"""Bootstraps a won swap curve, fits Hull-White to swaption volatilities, and simulates the fit."""

import numpy as np
import quarvel as qv

SWAP_RATES = {"6M": 0.0078, "1Y": 0.0085, "2Y": 0.0102, "3Y": 0.0120, "5Y": 0.0147,
              "7Y": 0.0160, "10Y": 0.0172, "15Y": 0.0178, "20Y": 0.0180}
NORMAL_VOLATILITIES = {("1Y", "5Y"): 0.0058, ("2Y", "5Y"): 0.0057, ("3Y", "7Y"): 0.0053,
                       ("5Y", "5Y"): 0.0054, ("5Y", "10Y"): 0.0048, ("10Y", "10Y"): 0.0045}
SCENARIOS, YEARS = 10_000, 20

today = qv.Date(2021, 3, 15)
qv.setEvaluationDate(today)
quarter, act365, cd = qv.Period("3M"), qv.Actual365Fixed(), qv.core_IborIndex("krwcd", "3M")

market = qv.core_VanillaSwapMarketConvension(
    qv.SouthKorea(), act365, qv.ModifiedFollowing, 1, quarter, cd, "irskrw_krccp"
)
curve = qv.core_BootstrapCurve(
    today, list(SWAP_RATES), ["swap"] * len(SWAP_RATES), list(SWAP_RATES.values()),
    qv.Interpolator1D.Linear, qv.FlatExtrapolation("forward"), market
)

helpers = [
    qv.core_SwaptionHelper(
        qv.Period(expiry), qv.Period(tenor), qv.QuoteHandle(qv.SimpleQuote(volatility)), cd,
        quarter, act365, act365, qv.YieldTermStructureHandle(curve),
        qv.BlackCalibrationHelper.RelativePriceError, qv.nullDouble(), 1.0, qv.Normal
    )
    for (expiry, tenor), volatility in NORMAL_VOLATILITIES.items()
]
model = qv.core_HullWhite1FModel(
    "short_rate", curve, qv.core_DeterministicParameter(["100Y"], [0.1]),
    qv.core_DeterministicParameter(["100Y"], [0.01])
)
reversion, sigma = qv.core_ModelCalibrator().calibrate_model(
    model, qv.CalibrationHelperVector(helpers), qv.LevenbergMarquardt(),
    qv.EndCriteria(1000, 100, 1e-8, 1e-8, 1e-8)
)
print(f"mean reversion {reversion:.4f}, volatility {sigma:.5f}")
for (expiry, tenor), helper in zip(NORMAL_VOLATILITIES, helpers):
    print(f"{expiry:>3} into {tenor:>3}: market {helper.marketValue():.5f},"
          f" model {helper.modelValue():.5f}")

grid = qv.core_TimeEqualGrid(today, YEARS, 12)
rsg = qv.core_Rsg(SCENARIOS, len(grid) - 1, 1, 0, False, "pseudo", "mersennetwister", "invnormal")
qv.core_ScenarioGenerator([model], [[1.0]], grid, rsg, True, "calibrated.npz", False)

rates = np.load("calibrated.npz")["data"][:, 0, :]
discounts = np.exp(-(rates[:, :-1] + rates[:, 1:]) / 2 @ np.diff(grid.times()))
error = discounts.std() / np.sqrt(SCENARIOS)
print(f"{YEARS}-year discount factor: curve {curve.discount(grid[-1]):.4f},"
      f" mean of {SCENARIOS:,} scenarios {discounts.mean():.4f}, standard error {error:.4f}")
