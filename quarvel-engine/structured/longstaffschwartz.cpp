#include "structured/longstaffschwartz.hpp"

#include <ql/math/matrixutilities/svd.hpp>

#include <cmath>
#include <limits>
#include <numeric>

namespace QuantLib {
namespace {

Real gainOfExercise(const ExerciseChance& chance) {
    return -chance.cancelled - chance.fee;
}

//! Takes the mean off the values and returns it. Equal values leave exact zeros.
Real centre(Array& values) {
    const Real first = values.front();
    values -= first;
    const Real rest = std::accumulate(values.begin(), values.end(), 0.0) / Real(values.size());
    values -= rest;
    // The library's SVD never converges on a NaN.
    QL_REQUIRE(std::isfinite(Norm2(values)), "regression values must be finite");
    return first + rest;
}

//! A centred column's length; infinite, which zeroes it, where it varies by mere rounding.
Real scaleOf(const Array& column, Real centre) {
    const Real rounding = 16 * QL_EPSILON * std::abs(centre) * std::sqrt(Real(column.size()));
    const Real length = Norm2(column);
    return length > rounding ? length : std::numeric_limits<Real>::infinity();
}

} // namespace

LongstaffSchwartz::LongstaffSchwartz(const std::vector<ExerciseChances>& paths)
: fits_(paths.front().size()) {
    std::vector<Real> gains(paths.size(), 0.0);
    for (Size date = fits_.size(); date-- > 0;) {
        fits_[date] = fitted(paths, date, gains);
        for (Size i = 0; i < paths.size(); ++i)
            if (fits_[date].exercises(paths[i][date]))
                gains[i] = gainOfExercise(paths[i][date]);
    }
}

Real LongstaffSchwartz::gain(const ExerciseChances& path) const {
    for (Size date = 0; date < fits_.size(); ++date)
        if (fits_[date].exercises(path[date]))
            return gainOfExercise(path[date]);
    return 0.0;
}

LongstaffSchwartz::Fit LongstaffSchwartz::fitted(const std::vector<ExerciseChances>& paths,
                                                 Size date, const std::vector<Real>& laterGains) {
    const Size count = paths.size(), width = paths.front()[date].regressors.size();
    Fit fit;

    Array realised(count);
    for (Size i = 0; i < count; ++i)
        realised[i] = (paths[i][date].cancelled + laterGains[i]) / paths[i][date].discount;
    fit.level = centre(realised);

    // On centred columns of length 1, the SVD drops just those that are constant or redundant.
    Matrix design(count, width);
    Array column(count), lengths(width);
    for (Size j = 0; j < width; ++j) {
        for (Size i = 0; i < count; ++i)
            column[i] = paths[i][date].regressors[j];
        fit.centres.push_back(centre(column));
        lengths[j] = scaleOf(column, fit.centres[j]);
        column /= lengths[j];
        std::copy(column.begin(), column.end(), design.column_begin(j));
    }
    const Array slopes = SVD(design).solveFor(realised) / lengths;
    fit.slopes.assign(slopes.begin(), slopes.end());
    return fit;
}

bool LongstaffSchwartz::Fit::exercises(const ExerciseChance& chance) const {
    Real continuation = level;
    for (Size j = 0; j < slopes.size(); ++j)
        continuation += slopes[j] * (chance.regressors[j] - centres[j]);
    return -chance.fee / chance.discount > continuation;
}

} // namespace QuantLib
