import math
import os
import zipfile

import numpy as np
import pytest
import quarvel as qv
from resultfiles import members_of, save
from support import fails_with

GRID = qv.core_TimeEqualGrid(qv.Date(2020, 1, 1), 1, 4)
DATA = np.random.default_rng(1).normal(size=(4, 3, len(GRID)))

NO_SCENARIO = "scenario is not exist - scenCount must be smaller than simul_num"
NO_NODE = "t_pos is not exist - t_pos must be smaller than timegrid_num"


@pytest.fixture
def path(tmp_path):
    return tmp_path / "result.npz"


@pytest.fixture
def members():
    return members_of(DATA, GRID)


@pytest.fixture
def result(path, members):
    return qv.core_ScenarioResult(save(path, members))


def test_the_description_is_read_back(result, path):
    counts = result.assetNum(), result.calcNum(), result.simulNum(), result.timegridNum()
    assert counts == (3, 1, 4, 5)
    assert (result.randomType(), result.randomSubtype()) == ("sobol", "invnormal")
    assert (result.randomMomentMatch(), result.modelMomentMatch()) == (1, 0)
    assert (result.seed(), result.skip(), result.hashCode()) == (-5, 7, "h" * 256)
    assert result.filename() == str(path)
    assert result._genInfo()[1:] == ("1,m1,GBM,model,m1", "2,\udcffcalc,Calc,shift,m0")
    grid = result.timeGrid()
    assert (grid.times(), grid.dts(), grid.dates()) == (GRID.times(), GRID.dts(), GRID.dates())
    assert (result.refDate(), result.maxDate()) == (qv.Date(2020, 1, 1), qv.Date(2021, 1, 1))
    assert result.maxTime() == 1.0
    assert np.array_equal(result.average_multiPath(), DATA.mean(axis=0))
    assert np.array_equal(result.analytic_multiPath(), DATA[0, :2])


# Short rows are read in blocks, of which these fill several; long rows are sought in.
@pytest.mark.parametrize("scenarios, years, per_year", [(400, 5, 12), (5, 4, 365)])
def test_paths_and_slices_agree_with_numpy(path, scenarios, years, per_year):
    grid = qv.core_TimeEqualGrid(qv.Date(2020, 1, 1), years, per_year)
    data = np.random.default_rng(2).normal(size=(scenarios, 3, len(grid)))
    np.savez(path, **members_of(data, grid))
    result, last = qv.core_ScenarioResult(str(path)), scenarios - 1

    assert np.array_equal(result._multiPath(last), data[last])
    assert np.array_equal(result._assetPath(2), data[:, 2])
    for node in (0, 7, len(grid) - 1):
        assert np.array_equal(result._multiPathTPos(last, node), data[last, :, node])
        assert np.array_equal(result._multiPathAllTPos(node), data[:, :, node].T)
        assert result._multiPathAllTPosInterpolateTime(grid[node]) == result._multiPathAllTPos(node)

    for days in (1, 500, 365 * years - 1):
        date, t = grid.refDate() + days, days / 365
        expected = np.apply_along_axis(lambda row: np.interp(t, grid.times(), row), 2, data).T
        for everything in (result._multiPathAllTPosInterpolateTime(t),
                           result._multiPathAllTPosInterpolateDate(date)):
            np.testing.assert_allclose(everything, expected, atol=1e-12)
        for one in (result._multiPathTPosInterpolateTime(last, t),
                    result._multiPathTPosInterpolateDate(last, date)):
            np.testing.assert_allclose(one, expected[:, last], atol=1e-12)


def test_the_last_date_is_the_last_point_despite_a_leap_day(result):
    assert result._multiPathAllTPosInterpolateDate(result.maxDate()) == result._multiPathAllTPos(4)


@pytest.mark.parametrize(
    "query, arguments, message",
    [
        ("_multiPath", [4], NO_SCENARIO),
        ("_multiPathTPos", [2**64 - 1, 5], NO_SCENARIO),
        ("_multiPathTPosInterpolateTime", [4, 0.3], NO_SCENARIO),
        ("_multiPathTPos", [0, 5], NO_NODE),
        ("_multiPathAllTPos", [5], NO_NODE),
        ("_assetPath", [3], "asset is not exist - assetCount must be smaller than asset_num"),
        ("_multiPathTPosInterpolateTime", [4, -0.1], "t must be positive"),
        ("_multiPathAllTPosInterpolateTime", [math.nan], "t must be positive"),
        ("_multiPathAllTPosInterpolateTime", [1.001],
         "t must be smaller than or equal to scenario maxTime(1)"),
        ("_multiPathAllTPosInterpolateDate", [qv.Date()],
         "date must be greater than or equal to refDate"),
        ("_multiPathTPosInterpolateDate", [0, qv.Date(2021, 1, 2)],
         "date must be smaller than or equal to scenario maxDate(2021-01-01)"),
    ],
)
def test_queries_outside_the_file_are_refused(result, query, arguments, message):
    with fails_with(message):
        getattr(result, query)(*arguments)


def test_a_file_without_averages_opens_but_serves_no_values(path, members):
    del members["average_data"]
    result = qv.core_ScenarioResult(save(path, members))
    assert (result.assetNum(), result.average_multiPath()) == (3, ())
    for query in (result._genInfo, lambda: result._multiPath(0), lambda: result._assetPath(0),
                  lambda: result._multiPathAllTPos(0),
                  lambda: result._multiPathTPosInterpolateDate(9, result.refDate())):
        with fails_with("result file error. check libarary version"):
            query()


def test_a_file_that_changes_after_opening_is_not_read_as_zeros(result, path):
    os.truncate(path, path.read_bytes().index(DATA[3].tobytes()))
    for query in (result._multiPath, result._multiPathAllTPos):
        with fails_with("npz_load: failed fread"):
            query(3)
    path.unlink()
    with fails_with(f"npz_load: Unable to open file {path}"):
        result._assetPath(0)


def test_only_regular_files_are_opened(result, path):
    os.mkfifo(path.parent / "pipe")
    for name in (path.parent / "missing", path.parent, path.parent / "pipe", "", f"{path}\0x"):
        with pytest.raises(RuntimeError, match="^npz_load: Unable to open file "):
            qv.core_ScenarioResult(str(name))


def test_a_name_with_a_nul_opens_no_other_file(result, path, monkeypatch):
    monkeypatch.chdir(path.parent)
    os.link(path, "no")
    with fails_with("npz_load: Unable to open file no\\0where.npz"):
        qv.core_ScenarioResult("no\0where.npz")


def field(member, name, value):
    def change(members):
        members[member][name][-1] = value

    return change


@pytest.mark.parametrize(
    "change",
    [
        field("gen_info", "asset_num", 0),
        field("gen_info", "asset_num", 2**31 - 1),
        field("gen_info", "timegrid_num", 0),
        field("gen_info", "timegrid_num", 4),
        field("gen_info", "simul_num", -1),
        field("gen_info", "simul_num", 5),
        field("timegrid", "time", 0.0),
        field("timegrid", "time", math.nan),
        field("timegrid", "date", 2**62),
        lambda members: members.update(gen_info=members.pop("gen_info")),
        lambda members: members.pop("timegrid"),
        lambda members: members.pop("models"),
        lambda members: members.pop("data"),
        lambda members: members.update(analytic_data=np.zeros(7)),
    ],
)
def test_wrong_counts_sizes_and_members_are_damage(path, members, change):
    change(members)
    with fails_with(f"result file is damaged : {path}"):
        qv.core_ScenarioResult(save(path, members))


def test_files_of_other_kinds_are_refused(path, members):
    with fails_with(f"result file is damaged : {path}"):
        qv.core_ScenarioResult(save(path, members, zipfile.ZIP_DEFLATED))
    with fails_with("gen_info is not valid. check version"):
        qv.core_ScenarioResult(save(path, {**members, "gen_info": np.zeros(3)}))
    path.write_text("some text that is longer than a local header")
    with fails_with(f"result file is damaged : {path}"):
        qv.core_ScenarioResult(str(path))


def test_a_file_cut_anywhere_in_its_members_does_not_open(path, members):
    save(path, members)
    messages = set()
    for length in reversed(range(path.read_bytes().index(b"PK\1\2"))):
        os.truncate(path, length)
        with pytest.raises(RuntimeError) as failure:
            qv.core_ScenarioResult(str(path))
        messages.add(str(failure.value))
    assert messages == {
        "npz_load: failed fread",
        "parse_npy_header: failed fread",
        f"result file is damaged : {path}",
    }


def test_no_flipped_bit_crashes_or_changes_a_shape(path, members):
    save(path, members)
    with open(path, "r+b", buffering=0) as file:
        for position, byte in enumerate(path.read_bytes()):
            for bit in (position % 7, 7):
                os.pwrite(file.fileno(), bytes([byte ^ 1 << bit]), position)
                try:
                    result = qv.core_ScenarioResult(str(path))
                    values = result._multiPathAllTPosInterpolateDate(result.maxDate())
                except RuntimeError:
                    continue
                assert (len(values), len(values[0]), len(result._genInfo())) == (3, 4, 3)
            os.pwrite(file.fileno(), bytes([byte]), position)
