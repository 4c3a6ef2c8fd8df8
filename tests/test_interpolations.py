import numpy as np
import pytest
import quarvel as qv
from scipy import interpolate
from support import fails_with

X = np.array([0.5, 1.0, 2.0, 3.5, 7.0, 10.0])
Y = np.array([1.0, 1.4, 1.5, 2.9, 3.0, 4.2])
POINTS = np.linspace(0.5, 10, 77)


def natural(x, y):
    return interpolate.CubicSpline(x, y, bc_type="natural")


def parabolic(x, y):
    return interpolate.CubicHermiteSpline(x, y, np.gradient(y, x, edge_order=2))


def kruger(x, y):
    chords = np.diff(y) / np.diff(x)
    inner = 2 / (1 / chords[:-1] + 1 / chords[1:])
    ends = (3 * chords[[0, -1]] - inner[[0, -1]]) / 2
    return interpolate.CubicHermiteSpline(x, y, [ends[0], *inner, ends[1]])


def in_logarithms(kind):
    return lambda x, y: lambda points: np.exp(kind(x, np.log(y))(points))


def ours(name, points=POINTS):
    interpolation = qv.Interpolation1D(qv.interpolator1DParse(name), list(X), list(Y))
    return np.array(interpolation.interpolate(list(points)))


@pytest.mark.parametrize(
    "name, peer",
    [
        ("BackwardFlat", lambda x, y: interpolate.interp1d(x, y, "next")),
        ("ForwardFlat", lambda x, y: interpolate.interp1d(x, y, "previous")),
        ("Linear", interpolate.interp1d),
        ("LogLinear", in_logarithms(interpolate.interp1d)),
        ("CubicNaturalSpline", natural),
        ("LogCubicNaturalSpline", in_logarithms(natural)),
        ("KrugerCubic", kruger),
        ("KrugerLogCubic", in_logarithms(kruger)),
        ("Parabolic", parabolic),
        ("LogParabolic", in_logarithms(parabolic)),
    ])
def test_kinds_agree_with_scipy(name, peer):
    assert ours(name) == pytest.approx(peer(X, Y)(POINTS), rel=1e-12)


@pytest.mark.parametrize(
    "name", ["MonotonicCubicNaturalSpline", "MonotonicLogCubicNaturalSpline",
             "FritschButlandLogCubic", "MonotonicParabolic", "MonotonicLogParabolic"])
def test_monotonic_kinds_keep_rising_data_rising(name):
    assert ours(name, X) == pytest.approx(Y)
    assert np.diff(ours(name)).min() >= 0


def test_the_end_pieces_continue_outside_the_data():
    assert ours("Linear", [0, 13]) == pytest.approx([0.6, 5.4])


def test_surfaces_have_one_row_for_each_x1():
    x1, x2 = X[:4], X[1:]
    z = np.sin(np.add.outer(x1, 2 * x2))
    for kind, along_x1, along_x2 in [
        (qv.Interpolator2D.BackwardflatLinear, lambda x, y: interpolate.interp1d(x, y, "next"),
         interpolate.interp1d),
        (qv.Interpolator2D.Bilinear, interpolate.interp1d, interpolate.interp1d),
        (qv.Interpolator2D.Bicubic, natural, natural),
    ]:
        surface = qv.Interpolation2D(kind, list(x1), list(x2), z.tolist())
        expected = along_x1(x1, [along_x2(x2, row)(4.0) for row in z])([0.7, 3.0])
        assert surface.interpolate([0.7, 3.0], [4.0, 4.0]) == pytest.approx(expected)


def line(x, y):
    return qv.Interpolation1D(qv.Interpolator1D.Linear, x, y)


def plane(x1=(0, 1), x2=(0, 1), z=((1, 2), (3, 4)), kind=qv.Interpolator2D.Bilinear):
    return qv.Interpolation2D(kind, x1, x2, z)


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: line([], []), "empty x vector"),
        (lambda: line([3, 2, 1], [1, 2]), "unmatched size between x (3) and y(2)"),
        (lambda: line([1, 1], [1, 2]), "x must be strictly increasing"),
        (lambda: line([1, float("nan")], [1, 2]), "x must be strictly increasing"),
        (lambda: plane(x2=[0, 1, 2]), "unmatched size between x2 (3) and row of z matrix(2)"),
        (lambda: plane(x1=[1, 0]), "x1 must be strictly increasing"),
        (lambda: plane(x2=[1, 1]), "x2 must be strictly increasing"),
        (lambda: plane(kind=4), "unknown Interpolator2D (4)"),
        (lambda: plane().interpolate([1], []), "unmatched size between arr1 (1) and arr2 (0)"),
    ])
def test_bad_data(call, message):
    with fails_with(message):
        call()


def test_a_surface_needs_a_matrix():
    with fails_with("Matrix expected", TypeError):
        plane(z=None)
