"""Small generations for the tests of models, calcs and structured swaps."""

import numpy as np
import quarvel as qv


def constant(value):
    return qv.core_DeterministicParameter([100.0], [value])


def dimension_of(models, grid):
    return (len(grid) - 1) * sum(model.factors() for model in models)


def mersenne(models, grid, scenarios, seed=7, skip=0, matched=False):
    return qv.core_Rsg(scenarios, dimension_of(models, grid), seed, skip, matched, "pseudo",
                       "mersennetwister", "invnormal")


def supplied(draws):
    """The generator of these normal numbers: scenarios x factors x steps."""
    rows = np.reshape(draws, (len(draws), -1))
    return qv.core_RsgExternal(*rows.shape, rows.tolist())


def generator(path, models, grid, rsg, calcs=(), corr=None, matched=False, texts=("", "")):
    corr = np.eye(len(models)).tolist() if corr is None else corr
    return qv.core_ScenarioGenerator2(models, calcs, corr, grid, rsg, str(path), matched, *texts)


def generate(path, *arguments, **options):
    """The file's data: scenarios x assets x times."""
    generator(path, *arguments, **options).generate()
    with np.load(path) as file:
        return file["data"]


def led_by(first, rest):
    """The paths, each with this value put before it."""
    return np.insert(rest, 0, first, axis=-1)
