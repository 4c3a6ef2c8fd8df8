#pragma once

#include <ql/math/matrix.hpp>

#include <string>
#include <vector>

namespace QuantLib {

//! Matrices with every element set; the library's size-only constructor sets none.
class MatrixFactory {
  public:
    //! Fails where the number of elements would overflow.
    static Matrix filled(Size rows, Size columns, Real value);
    static Matrix zeros(Size rows, Size columns) { return filled(rows, columns, 0.0); }
    static Matrix ones(Size rows, Size columns) { return filled(rows, columns, 1.0); }

    //! One row.
    static Matrix from_vector(const std::vector<Real>& values);
    //! Rows shorter than the longest are padded with zeros.
    static Matrix from_2dvector(const std::vector<std::vector<Real>>& rows);
};

Matrix IdentityMatrix(int dim);

//! The matrix product; fails where the number of its elements would overflow.
Matrix product(const Matrix& left, const Matrix& right);

std::vector<std::vector<Real>> rowsOf(const Matrix& matrix);
//! Another name for rowsOf, as the inverse of MatrixFactory::from_2dvector.
inline constexpr auto& to_vector = rowsOf;

//! One line a row: "| 1 2.5 |\n".
std::string matrixText(const Matrix& matrix);

} // namespace QuantLib
