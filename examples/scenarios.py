"""Generates correlated scenarios of a short rate and two equities, checks them, and draws them."""

import matplotlib.pyplot as plt
import numpy as np
import quarvel as qv

FILE, SCENARIOS = "scenarios.npz", 10_000

today = qv.Date(2024, 1, 2)
qv.setEvaluationDate(today)
conventions = qv.NullCalendar(), qv.Actual365Fixed(), qv.Following, qv.Continuous
zero_rates = {"1D": 0.020, "1Y": 0.022, "5Y": 0.027, "10Y": 0.030, "20Y": 0.032, "40Y": 0.033}
curve = qv.core_ZeroYieldCurveExt(
    today, list(zero_rates), list(zero_rates.values()), qv.Interpolator1D.CubicNaturalSpline,
    qv.Extrapolator1D.FlatForward, *conventions)
dividends = qv.core_FlatForward(today, 0.01, *conventions)

speed = qv.core_DeterministicParameter(["30Y"], [0.1])
sigma = qv.core_DeterministicParameter(["30Y"], [0.006])
models = [
    qv.core_HullWhite1FModel("short rate", curve, speed, sigma),
    qv.core_GBMConstModel("stock", 100, 0.03, 0.01, 0.15),
    qv.core_HestonModel("index", 100, curve, dividends, 0.03, 1.5, 0.03, 0.4, -0.7),
]
correlation = [[1.0, 0.2, 0.2], [0.2, 1.0, 0.6], [0.2, 0.6, 1.0]]
calcs = [qv.core_DiscountFactorCalc("discount factor", models[0])]

# Thirty years by the month; every step takes a normal number for each factor.
grid = qv.core_TimeEqualGrid(today, 30, 12)
dimension = (len(grid) - 1) * sum(model.factors() for model in models)
normals = qv.core_Rsg(SCENARIOS, dimension, 1, 0, False, "pseudo", "mersennetwister", "invnormal")
generator = qv.core_ScenarioGenerator2(
    models, calcs, correlation, grid, normals, FILE, False, "", "")
generator.generate()

# The module reads the file back, and so does NumPy.
result = qv.core_ScenarioResult(FILE)
print(f"{FILE}: {result.simulNum()} scenarios of {result.assetNum()} series to {result.maxDate()}")
expected = np.array(result.analytic_multiPath())
with np.load(FILE) as file:
    times, paths = file["timegrid"]["time"], file["data"]  # scenarios x series x times

# The martingale check: one unit, discounted along each path, is worth what the curve says.
# Each month is discounted at its opening rate, so on a rising curve the mean is slightly higher.
discounts = paths[:, len(models)]
print("year   curve  scenarios  standard error")
for year in (1, 5, 10, 20, 30):
    sample = discounts[:, 12 * year]
    print(f"{year:4}  {curve.discount(times[12 * year]):.4f}  {sample.mean():9.4f}"
          f"  {sample.std() / np.sqrt(SCENARIOS):14.5f}")

figure, panels = plt.subplots(1, 3, figsize=(10, 3), layout="constrained")
for i, (model, panel) in enumerate(zip(models, panels)):
    for low, high in ((5, 95), (25, 75)):
        panel.fill_between(times, *np.percentile(paths[:, i], (low, high), axis=0), color="C0",
                           alpha=0.2 + low / 100, linewidth=0, label=f"{low}% to {high}%")
    panel.plot(times, paths[:, i].mean(axis=0), color="navy", label="mean")
    panel.plot(times, expected[i], color="darkorange", linestyle="--", label="analytic")
    panel.set(title=f"{model.getName()} ({model.modelType()})", xlabel="years", xlim=(0, 30))
panels[0].yaxis.set_major_formatter("{x:.0%}")
panels[1].legend(frameon=False, loc="upper left")
figure.savefig("fan-chart.png")
print("fan-chart.png: the percentiles of each series")
