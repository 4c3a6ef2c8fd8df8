"""Scenario result files laid out by NumPy alone."""

import datetime
import io
import zipfile

import numpy as np

GEN_INFO = np.dtype(
    [(name, "<i4") for name in ("asset_num", "model_num", "calc_num", "timegrid_num", "simul_num")]
    + [("ref_date", "S8"), ("random_type", "S30"), ("random_subtype", "S30")]
    + [(name, "<i4") for name in ("random_moment_match", "model_moment_match", "seed", "skip")]
    + [("version", "S20"), ("hashcode", "S256")]
)
TIMEGRID = np.dtype([("date", "<i8"), ("date_str", "S8"), ("dt", "<f8"), ("time", "<f8")])
MODELS = np.dtype(
    [("no", "<i4"), ("name", "S200"), ("model_type", "S30"), ("output_type", "S30"),
     ("source", "S200")]
)


def members_of(data, grid):
    """The members for these values on this grid; the last asset is a calc of the first."""
    scenarios, assets, points = data.shape
    days = [datetime.date.fromisoformat(str(date)).strftime("%Y%m%d") for date in grid.dates()]
    info = (assets, assets - 1, 1, points, scenarios, days[0], "sobol", "invnormal", 1, 0, -5, 7,
            "1.1.0", "h" * 256)
    nodes = zip(map(hash, grid.dates()), days, (0.0, *grid.dts()), grid.times())
    series = [(i, f"m{i}", "GBM", "model", f"m{i}") for i in range(assets - 1)]
    series.append((assets - 1, b"\xffcalc", "Calc", "shift", "m0"))
    return {
        "gen_info": np.array([info], GEN_INFO),
        "timegrid": np.array(list(nodes), TIMEGRID),
        "models": np.array(series, MODELS),
        "data": data,
        "average_data": data.mean(axis=0),
        "analytic_data": data[:1, :-1].sum(axis=0),
        "correlation": np.eye(assets - 1),
    }


def save(path, members, compression=zipfile.ZIP_STORED):
    with zipfile.ZipFile(path, "w", compression) as archive:
        for name, array in members.items():
            content = io.BytesIO()
            np.save(content, array)
            archive.writestr(name + ".npy", content.getvalue())
    return str(path)


def save_items(path, grid, **items):
    """A file of the named items, each one row a scenario."""
    members = members_of(np.stack(list(items.values()), axis=1), grid)
    members["models"]["name"] = list(items)
    return save(path, members)
