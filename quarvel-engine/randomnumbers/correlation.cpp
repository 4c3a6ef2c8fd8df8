#include "randomnumbers/correlation.hpp"

#include "utilities/vectorised.hpp"

#include <algorithm>
#include <numeric>

namespace QuantLib {
namespace {

Size stepCount(const Matrix& cholesky, const std::vector<Real>& in, const std::vector<Real>& out) {
    const Size factors = cholesky.rows();
    QL_REQUIRE(!in.empty(), "sequence is empty");
    QL_REQUIRE(factors > 0 && cholesky.columns() >= factors && in.size() % factors == 0,
               "matrix dim does not match to randSequence size");
    QL_REQUIRE(out.size() >= in.size(), "output sequence is too short");
    return in.size() / factors;
}

QUARVEL_VECTORISED void addMultiple(Real weight, const Real* block, Size steps, Real* sum) {
    for (Size t = 0; t < steps; ++t)
        sum[t] += weight * block[t];
}

} // namespace

void convertToRndSequence2(const Matrix& cholesky, const std::vector<Real>& in,
                           std::vector<Real>& out) {
    if (cholesky.rows() == 1)
        return;
    const Size steps = stepCount(cholesky, in, out);
    std::copy_n(in.begin(), steps, out.begin());
    std::fill_n(out.begin() + steps, in.size() - steps, 0.0);
    for (Size p = 1; p < cholesky.rows(); ++p)
        for (Size k = 0; k <= p; ++k)
            if (cholesky[p][k] != 0.0)
                addMultiple(cholesky[p][k], &in[k * steps], steps, &out[p * steps]);
}

void convertToRndSequence(const Matrix& cholesky, const std::vector<Real>& in,
                          std::vector<Real>& out) {
    const Size factors = cholesky.rows();
    if (factors == 1)
        return;
    const Size steps = stepCount(cholesky, in, out);
    for (Size t = 0; t < steps; ++t)
        for (Size i = 0; i < factors; ++i)
            out[t * factors + i] =
                std::inner_product(cholesky[i], cholesky[i] + factors, &in[t * factors], 0.0);
}

} // namespace QuantLib
