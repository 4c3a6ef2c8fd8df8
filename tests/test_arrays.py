import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from numpy.testing import assert_allclose
from support import fails_with

ROWS = [[1, 2.5, -3], [4, 0, 6]]


def to_numpy(value):
    if isinstance(value, qv.Matrix):
        return np.array(value.toTuple())
    return np.array(list(value)) if isinstance(value, qv.Array) else value


def test_algebra_agrees_with_numpy():
    matrix, array = qv.Matrix(ROWS), qv.Array([1, True, 0.5])
    m, a = np.array(ROWS), np.array([1, 1, 0.5])
    cases = [
        (array + (1, 2, 3), a + (1, 2, 3)), (array - array, 0 * a), (2 * array, 2 * a),
        (array * array, a @ a), (array * qv.transpose(matrix), a @ m.T), (array.__div__(4), a / 4),
        (matrix + ROWS, 2 * m), (matrix - 3 * matrix, -2 * m), (matrix * array, m @ a),
        ([1, 2] * matrix, [1, 2] @ m), (matrix * qv.transpose(ROWS), m @ m.T),
        ([[0, 1], [1, 0]] * matrix, m[::-1]), (qv.outerProduct([1, 2], array), np.outer([1, 2], a)),
        (qv.pseudoSqrt((m @ m.T).tolist(), qv.SalvagingAlgorithm.NoAlgorithm),
         np.linalg.cholesky(m @ m.T)),
        (qv.IdentityMatrix(3), np.eye(3)), (qv.Matrix([[1, 2], [3]]), [[1, 2], [3, 0]]),
        (qv.Matrix(40, 40), np.zeros((40, 40))), (qv.Array(1600), np.zeros(1600)),
    ]
    for ours, expected in cases:
        assert_allclose(to_numpy(ours), expected)


def test_slices_agree_with_lists():
    values = [0.0, 1.0, 2.0, 3.0, 4.0]
    array = qv.Array(values)
    for i in range(-7, 8):
        for j in range(-7, 8):
            assert list(array.__getslice__(i, j)) == values[i:j]
    array.__setslice__(1, -2, [9, 9])
    with fails_with("arrays are not resizable"):
        array.__setslice__(1, 3, [7])
    assert (list(array), array[-5]) == ([0, 9, 9, 3, 4], 0)


def test_texts():
    assert str(qv.Array([1e6, -1, 0]).__div__(0)) == "[ inf; -inf; nan ]"
    assert (str(qv.Array()), str(qv.Array([1e6, 2.5]))) == ("[  ]", "[ 1e+06; 2.5 ]")
    assert str(qv.Matrix(ROWS)) == "| 1 2.5 -3 |\n| 4 0 6 |\n"
    assert str(qv.Matrix([[], []])) == "| |\n| |\n"
    assert str(qv.LexicographicalView(qv.Array([1, 2, 3, 4]), 2)) == "\n1,2\n3,4\n"


def test_views_write_through_and_keep_their_storage():
    matrix, array = qv.Matrix(ROWS), qv.Array([1, 2, 3, 4, 5, 6])
    row, column = matrix[1], qv.LexicographicalView(array, 3)[2]
    row[1], column[0] = 9, 10
    assert (matrix.toTuple()[1], array[2]) == ((4, 9, 6), 10)

    low.delete_Matrix(matrix)
    del array
    others = [qv.Matrix(2, 3, -1.0) for _ in range(100)]
    assert (list(row), list(column), others[0][0][0]) == ([4, 9, 6], [10, 6], -1)


@pytest.mark.parametrize(
    "call, kind, message",
    [
        (lambda: qv.Array(5)[-6], IndexError, "array index out of range"),
        (lambda: qv.Matrix(ROWS)[2], IndexError, "matrix index out of range"),
        (lambda: qv.LexicographicalView(qv.Array(6), 3)[3],
         IndexError, "matrix index out of range"),
        (lambda: qv.LexicographicalView(qv.Array(6), 0), RuntimeError,
         "The x size of the view is not an exact divisorof the size of the underlying sequence"),
        (lambda: qv.IdentityMatrix(-1), RuntimeError, "dimension must not be negative"),
        (lambda: qv.Matrix(2**32, 2**32), RuntimeError, "matrix too large"),
        (lambda: qv.transpose([1, 2]), TypeError, "Matrix expected"),
        (lambda: qv.transpose([[1, "a"]]), TypeError, "doubles expected"),
        (lambda: qv.Matrix(ROWS) + [[1, 2], [3]], TypeError, "Matrix must have equal-length rows"),
        (lambda: qv.Array(2) * [[1, 2], [3]], TypeError, "Matrix must have equal-length rows"),
        (lambda: qv.transpose(None), TypeError,
         "in method 'transpose', argument 1 of type 'Matrix const &'"),
        (lambda: qv.outerProduct([1], [2**64]), TypeError,
         "in method 'outerProduct', argument 2 of type 'Array const &'"),
    ],
)
def test_refusals(call, kind, message):
    with fails_with(message, kind):
        call()


@pytest.mark.parametrize(
    "operand", [None, "a", [1, "a", 3], [1, 2], [[2**64]] * 3, qv.Matrix(2, 2)])
def test_operators_decline_what_does_not_fit(operand):
    assert low.Array___mul__(qv.Array(3), operand) is NotImplemented
    assert low.Matrix___mul__(qv.Matrix(ROWS), operand) is NotImplemented
