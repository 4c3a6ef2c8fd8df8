"""The reference run: Hull-White, constant GBM and Heston, correlated, monthly for 30 years.

As a script it generates into a file and prints the peak memory in MB:
reference.py FILE SCENARIOS [matched]
"""

import os
import re
import sys
from pathlib import Path

import quarvel as qv

TODAY = qv.Date(2021, 1, 1)
GRID = qv.core_TimeEqualGrid(TODAY, 30, 12)
SCENARIOS, FACTORS = 10_000, 4

# peers/multipaths.cpp has the same market.
RATE, DIVIDEND, SPOT = 0.03, 0.01, 100.0
SPEED, RATE_VOLATILITY, VOLATILITY = 0.1, 0.01, 0.2
HESTON = V0, KAPPA, THETA, SIGMA, RHO = 0.04, 1.5, 0.04, 0.4, -0.7
CORRELATION = [[1.0, 0.3, 0.2], [0.3, 1.0, 0.5], [0.2, 0.5, 1.0]]


def flat(rate):
    return qv.core_FlatForward(
        TODAY, rate, qv.NullCalendar(), qv.Actual365Fixed(), qv.Following, qv.Continuous)


def models():
    speed, sigma = (qv.core_DeterministicParameter([100.0], [x]) for x in (SPEED, RATE_VOLATILITY))
    return [qv.core_HullWhite1FModel("rate", flat(RATE), speed, sigma),
            qv.core_GBMConstModel("stock", SPOT, RATE, DIVIDEND, VOLATILITY),
            qv.core_HestonModel("index", SPOT, flat(RATE), flat(DIVIDEND), *HESTON)]


def normals(scenarios):
    return qv.core_Rsg(scenarios, FACTORS * (len(GRID) - 1), 1, 0, False, "pseudo",
                       "mersennetwister", "invnormal")


def generate(file, scenarios=SCENARIOS, matched=False, calcs_of=lambda models: []):
    simulated = models()
    qv.core_ScenarioGenerator2(simulated, calcs_of(simulated), CORRELATION, GRID,
                               normals(scenarios), str(file), matched, "", "").generate()


if __name__ == "__main__":
    file = Path(sys.argv[1]).resolve()
    os.chdir(file.parent)  # where moment matching parks its scenarios
    generate(file, int(sys.argv[2]), "matched" in sys.argv[3:])
    # Unlike getrusage, this does not start from the peak of the parent process.
    print(int(re.search(r"VmHWM:\s*(\d+)", Path("/proc/self/status").read_text())[1]) / 1024)
