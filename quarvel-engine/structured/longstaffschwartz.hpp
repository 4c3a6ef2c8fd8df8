#pragma once

#include <ql/types.hpp>

#include <vector>

namespace QuantLib {

//! What one path shows at one exercise date.
/*! Values are the option holder's, discounted to the evaluation date. */
struct ExerciseChance {
    Real cancelled = 0.0; //!< of the coupons that exercise would cancel
    Real fee = 0.0;
    DiscountFactor discount = 1.0; //!< of the exercise date
    std::vector<Real> regressors;
};

//! A path's chances, in the order of their dates.
using ExerciseChances = std::vector<ExerciseChance>;

//! A rule for exercise, fitted backwards over the dates on the basis 1 and each regressor.
class LongstaffSchwartz {
  public:
    //! One path or more, all of one shape.
    explicit LongstaffSchwartz(const std::vector<ExerciseChances>& paths);

    //! What following the rule adds to the holder's value on the path, as realised.
    Real gain(const ExerciseChances& path) const;

  private:
    //! Estimates the value of going on, in the money of the exercise date.
    struct Fit {
        Real level = 0.0;
        std::vector<Real> centres, slopes;

        bool exercises(const ExerciseChance& chance) const;
    };

    static Fit fitted(const std::vector<ExerciseChances>& paths, Size date,
                      const std::vector<Real>& laterGains);

    std::vector<Fit> fits_;
};

} // namespace QuantLib
