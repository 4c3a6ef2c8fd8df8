import os
import resource
import signal
import subprocess
import sys
import time
import zipfile

import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from markets import TODAY, rising_curve
from numpy.testing import assert_allclose, assert_array_equal
from scenarios import constant, generate, generator, mersenne, supplied
from support import EMPTY_POINTER, fails_with

GRID = qv.core_TimeEqualGrid(TODAY, 2, 4)
CORR = [[1, 0.3, -0.2], [0.3, 1, 0.4], [-0.2, 0.4, 1]]


def stock(name="stock"):
    return qv.core_GBMConstModel(name, 100, 0.03, 0.01, 0.2)


def three_models():
    curve = rising_curve()
    return [qv.core_GTwoExtModel("g2", curve, 0.5, 0.01, 0.05, 0.008, -0.6),
            qv.core_HestonModel("heston", 100, curve, curve, 0.04, 1.2, 0.05, 0.6, -0.7),
            qv.core_HullWhite1FModel("hw", curve, constant(0.1), constant(0.01))]


@pytest.fixture
def path(tmp_path, monkeypatch):
    """The result file, in the current directory, where a temporary file would also lie."""
    monkeypatch.chdir(tmp_path)
    return tmp_path / "scenarios.npz"


@pytest.mark.parametrize("matched", [False, True])
def test_numpy_zipfile_and_the_reader_agree_on_a_generated_file(matched, path):
    models = three_models()
    rsg = mersenne(models, GRID, 50, seed=2**32 + 5, skip=3)
    data = generate(path, models, GRID, rsg, corr=CORR, matched=matched, texts=("abc", '{"é": 1}'))

    with zipfile.ZipFile(path) as archive:
        assert archive.testzip() is None
    file = np.load(path)
    assert file.files == [
        "gen_info", "timegrid", "models", "data", "average_data", *["mm_average_data"] * matched,
        "analytic_data", "correlation", "correlation_chol", "input_json"]
    assert file["gen_info"].item() == (
        3, 3, 0, 9, 50, str(TODAY).replace("-", "").encode(), rsg.type().lower().encode(),
        b"invnormal", 0, matched, 5, 3, b"1.1.0", b"abc")
    assert file["models"].tolist() == [
        (0, b"g2", b"G2EXT", b"model", b"g2"), (1, b"heston", b"Heston", b"model", b"heston"),
        (2, b"hw", b"HullWhite1F", b"model", b"hw")]
    assert file["input_json"]["contents"][0].decode() == '{"é": 1}'
    assert_array_equal(file["timegrid"]["time"], GRID.times())
    assert_array_equal(file["analytic_data"], [list(model.analyticPath(GRID)) for model in models])
    assert_array_equal(file["correlation"], CORR)
    assert_allclose(file["correlation_chol"], np.linalg.cholesky(CORR))
    assert_allclose(file["mm_average_data" if matched else "average_data"], data.mean(axis=0))

    assert_array_equal(qv.core_ScenarioResult(str(path))._multiPathAllTPos(4), data[:, :, 4].T)
    assert os.listdir() == [path.name]


def test_each_model_is_driven_by_its_own_correlated_blocks(path):
    models = three_models()
    z = np.random.default_rng(1).standard_normal((5, 5, 8))
    together = generate(path, models, GRID, supplied(z), corr=CORR)

    z[:, [0, 2, 4]] = np.linalg.cholesky(CORR) @ z[:, [0, 2, 4]]
    for i, blocks in enumerate([z[:, :2], z[:, 2:4], z[:, 4:]]):
        alone = generate(path, [models[i]], GRID, supplied(blocks))
        assert_allclose(together[:, i], alone[:, 0], rtol=1e-12)


def test_moment_matching_shifts_the_plain_paths_onto_the_analytic_mean(path):
    models = three_models()
    plain = generate(path, models, GRID, mersenne(models, GRID, 40), corr=CORR)
    for _ in range(2):  # the second run starts its sums anew
        matched = generate(path, models, GRID, mersenne(models, GRID, 40), corr=CORR, matched=True)
        with np.load(path) as file:
            assert_allclose(file["average_data"], plain.mean(axis=0))
            assert_allclose(matched, plain - plain.mean(axis=0) + file["analytic_data"], rtol=1e-11)


def test_a_second_run_continues_the_sequence_whatever_came_between(path):
    models = [stock()]
    whole = generate(path, models, GRID, mersenne(models, GRID, 40))
    run = generator(path, models, GRID, mersenne(models, GRID, 11, skip=2))
    others, longer = three_models() + models, qv.core_TimeEqualGrid(TODAY, 5, 12)
    for first in (4, 17):
        generate(path, others, longer, mersenne(others, longer, 11))
        run.generate()
        assert_array_equal(np.load(path)["data"], whole[first:first + 11])


def test_a_moment_matched_random_generator_stays_centred_despite_its_skip(path):
    models = three_models()[2:]
    data = generate(path, models, GRID, mersenne(models, GRID, 20, skip=5, matched=True))
    assert_allclose(data.mean(axis=0), np.load(path)["analytic_data"], atol=1e-15)


def test_the_first_generator_can_run_at_once(path):
    models = [stock()]
    for at_once in (False, True):
        qv.core_ScenarioGenerator(
            models, qv.Matrix([[1]]), GRID, mersenne(models, GRID, 11), at_once, str(path), False)
        assert path.exists() == at_once


# The earlier file outlives every failure


@pytest.fixture
def earlier(path):
    path.write_bytes(b"an earlier result")
    yield
    assert path.read_bytes() == b"an earlier result"


@pytest.mark.parametrize("matched", [False, True])
def test_a_failed_run_leaves_the_earlier_file(matched, path, earlier):
    rsg = supplied(np.zeros((20, 1, 8)))
    rsg.nextSequence()
    with fails_with("not enough external array size - 20"):
        generate(path, [stock()], GRID, rsg, matched=matched)
    assert os.listdir() == [path.name]


@pytest.mark.parametrize("scenarios", [100, 100_000])  # noticed at the end, and on the way
@pytest.mark.parametrize("matched, message", [
    (False, "npz_save: failed to write .*scenarios.npz"),
    (True, r"temporary file error : quarvel_scenario_temp_\w{16}\.dat")])
def test_a_full_disk_leaves_the_earlier_file(scenarios, matched, message, path, earlier):
    models = [stock()]
    limits = resource.getrlimit(resource.RLIMIT_FSIZE)
    resource.setrlimit(resource.RLIMIT_FSIZE, (5000, limits[1]))
    try:
        with pytest.raises(RuntimeError, match=message):
            generate(path, models, GRID, mersenne(models, GRID, scenarios), matched=matched)
    finally:
        resource.setrlimit(resource.RLIMIT_FSIZE, limits)
    assert os.listdir() == [path.name]


LONG_RUN = """
import quarvel as qv
grid = qv.core_TimeEqualGrid(qv.Date(2024, 1, 2), 1, 1)
rsg = qv.core_Rsg(10**8, 1, 1, 0, False, "pseudo", "mersennetwister", "invnormal")
stock = qv.core_GBMConstModel("stock", 100, 0.03, 0.01, 0.2)
qv.core_ScenarioGenerator([stock], [[1]], grid, rsg, True, "scenarios.npz", False)
"""


def test_a_killed_run_leaves_the_earlier_file(path, earlier):
    module = {"PYTHONPATH": os.path.dirname(low.__file__)}
    with subprocess.Popen([sys.executable, "-c", LONG_RUN], env=os.environ | module) as run:
        while run.poll() is None and not any(
                part.stat().st_size for part in path.parent.glob("scenarios.npz.part-*")):
            time.sleep(0.005)
        run.kill()
    assert run.returncode == -signal.SIGKILL


@pytest.mark.parametrize("target, name, hash_code, message", [
    ("missing/s.npz", "stock", "", "no directory exist - missing"),
    (".", "stock", "", "npz_load: Unable to open file ."),
    ("scenarios.npz", "é" * 101, "", "name is longer than 200 bytes : " + "é" * 101),
    ("scenarios.npz", "stock", "h" * 257, "hashCode is longer than 256 bytes"),
    ("no\0where.npz", "stock", "", "npz_load: Unable to open file no\\0where.npz"),
])
def test_what_cannot_be_written_is_refused_before_any_draw(
        target, name, hash_code, message, path, earlier):
    models = [stock(name)]
    rsg, twin = mersenne(models, GRID, 11, skip=1), mersenne(models, GRID, 11, skip=1)
    with fails_with(message):
        generate(target, models, GRID, rsg, texts=(hash_code, ""))
    assert rsg.nextSequence() == twin.nextSequence()
    assert os.listdir() == ["scenarios.npz"]


# Arguments


@pytest.mark.parametrize("changes, message", [
    (dict(models=[stock("a"), stock(" A ")]),
     "name duplicated :  A  use withName method for name change"),
    (dict(calcs=[stock("c")]), "additional calc type conv error : c"),
    (dict(models=[qv.ProcessValue()]), EMPTY_POINTER),
    (dict(rsg=qv.IRsgWrapper()), EMPTY_POINTER),
    (dict(models=[], corr=[[1, 0, 0], [0, 1, 0]]), "square matrix is required - 2, 3"),
    (dict(models=[], corr=[]), "model is empty"),
    (dict(corr=[[1]]), "correlation matrix_size(1) must be same to model_size(2)"),
    (dict(corr=[[1, 1], [1, 1]]), "input matrix is not positive definite"),
    (dict(corr=[[1, np.nan], [0, 1]]), "input matrix is not positive definite"),
    (dict(models=three_models()[:2]),
     "rsg dimension must be equal to (timegrid size - 1) * total factor_size : 16 != 8*4"),
    (dict(grid=qv.core_TimeGrid()),
     "rsg dimension must be equal to (timegrid size - 1) * total factor_size : 16 != -1*2"),
])
def test_parts_that_do_not_fit_are_refused(changes, message):
    parts = dict(models=[stock("a"), stock("b")], grid=GRID, rsg=supplied(np.zeros((1, 2, 8))))
    with fails_with(message):
        generator("unused.npz", **(parts | changes))


def argument_text(position, declared):
    return f"in method 'new_core_ScenarioGenerator2', argument {position} of type '{declared}'"


@pytest.mark.parametrize("position, value, kind, message", [
    (1, [1.0], TypeError, argument_text(1, "ProcessModelVector const &")),
    (2, None, ValueError,
     "invalid null reference " + argument_text(2, "AdditionalCalcVector const &")),
    (3, None, TypeError, "Matrix expected"),
    (3, [["1"]], TypeError, "doubles expected"),
    (4, 1, TypeError, argument_text(4, "QuantLib::TimeGrid const &")),
    (4, None, ValueError,
     "invalid null reference " + argument_text(4, "QuantLib::TimeGrid const &")),
    (5, 1, TypeError, argument_text(5, "boost::shared_ptr< QuantLib::IRsgWrapper > const &")),
])
def test_arguments_of_the_wrong_kind_are_named(position, value, kind, message):
    arguments = [[stock()], [], [[1]], GRID, supplied(np.zeros((1, 8))), "s.npz", False, "", ""]
    arguments[position - 1] = value
    with fails_with(message, kind):
        low.new_core_ScenarioGenerator2(*arguments)
