#include "math/matrices.hpp"

#include "math/arrays.hpp"

#include <algorithm>
#include <limits>

namespace QuantLib {
namespace {

void requireRoom(Size rows, Size columns) {
    constexpr Size mostElements = std::numeric_limits<std::ptrdiff_t>::max() / sizeof(Real);
    QL_REQUIRE(columns == 0 || rows <= mostElements / columns, "matrix too large");
}

} // namespace

Matrix MatrixFactory::filled(Size rows, Size columns, Real value) {
    requireRoom(rows, columns);
    return {rows, columns, value};
}

Matrix MatrixFactory::from_vector(const std::vector<Real>& values) {
    return from_2dvector({values});
}

Matrix MatrixFactory::from_2dvector(const std::vector<std::vector<Real>>& rows) {
    Size columns = 0;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());

    Matrix matrix = zeros(rows.size(), columns);
    for (Size i = 0; i < rows.size(); ++i)
        std::copy(rows[i].begin(), rows[i].end(), matrix.row_begin(i));
    return matrix;
}

Matrix IdentityMatrix(int dim) {
    QL_REQUIRE(dim >= 0, "dimension must not be negative");
    Matrix matrix = MatrixFactory::zeros(dim, dim);
    for (Size i = 0; i < matrix.rows(); ++i)
        matrix[i][i] = 1.0;
    return matrix;
}

Matrix product(const Matrix& left, const Matrix& right) {
    requireRoom(left.rows(), right.columns());
    return left * right;
}

std::vector<std::vector<Real>> rowsOf(const Matrix& matrix) {
    std::vector<std::vector<Real>> rows(matrix.rows());
    for (Size i = 0; i < matrix.rows(); ++i)
        rows[i].assign(matrix.row_begin(i), matrix.row_end(i));
    return rows;
}

std::string matrixText(const Matrix& matrix) {
    const char* const lineEnd = matrix.columns() == 0 ? "|\n" : " |\n";
    std::string text;
    for (Size i = 0; i < matrix.rows(); ++i)
        text += "| " + joinedNumbers(matrix.row_begin(i), matrix.row_end(i), " ") + lineEnd;
    return text;
}

} // namespace QuantLib
