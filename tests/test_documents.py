"""What the README, the examples and docs/ say is true of the code."""

import re
import runpy
from pathlib import Path

import pytest
from pytest import approx

ROOT = Path(__file__).parent.parent


@pytest.fixture(autouse=True)
def in_a_scratch_directory(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    monkeypatch.setenv("MPLBACKEND", "Agg")


def example(name):
    return runpy.run_path(str(ROOT / "examples" / f"{name}.py"), run_name="__main__")


def test_the_readme_shows_the_run_behind_its_chart():
    readme = {}
    exec(re.search(r"```python\n(.*?)```", (ROOT / "README.md").read_text(), re.S)[1], readme)
    assert readme["paths"].shape == (10_000, 3, 361)
    assert (readme["paths"] == example("scenarios")["paths"][:, :3]).all()
    assert Path("fan-chart.png").exists()


def test_the_calibration_example_fits_its_market_and_reprices_its_curve():
    calibration = example("calibration")
    assert max(each.calibrationError() for each in calibration["helpers"]) < 0.02
    assert calibration["discounts"].mean() == approx(calibration["curve"].discount(20.0), rel=0.01)


def test_the_structured_example_finds_the_option_worth_something():
    swaps = example("structured")
    assert swaps["cancellable"] > swaps["plain"]


def test_the_reference_is_that_of_the_module(capsys):
    runpy.run_path(str(ROOT / "scripts" / "reference.py"))
    assert capsys.readouterr().out == (ROOT / "docs" / "reference.md").read_text(), "make reference"


def test_folders_include_only_from_those_above_them():
    layers = re.findall(r"^\| `(\w+)` \|", (ROOT / "docs" / "architecture.md").read_text(), re.M)
    engine = ROOT / "quarvel-engine"
    for source in engine.rglob("*.?pp"):
        allowed = layers[:layers.index(source.relative_to(engine).parts[0]) + 1]
        assert set(re.findall(r'#include "(\w+)/', source.read_text())) <= set(allowed), source
