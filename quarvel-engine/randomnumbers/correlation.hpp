// Independent random numbers made into correlated ones by a Cholesky factor.
//
// Both functions write the first in.size() elements of `out`, which is another vector and at least
// as long. A factor of one row leaves `out` untouched.
#pragma once

#include <ql/math/matrix.hpp>

#include <vector>

namespace QuantLib {

//! For one block of steps a factor: block p becomes the sum over k <= p of L[p][k] times block k.
/*! The first block is copied. */
void convertToRndSequence2(const Matrix& cholesky, const std::vector<Real>& in,
                           std::vector<Real>& out);

//! For one group of factors a step: each group is multiplied by the whole matrix.
void convertToRndSequence(const Matrix& cholesky, const std::vector<Real>& in,
                          std::vector<Real>& out);

} // namespace QuantLib
