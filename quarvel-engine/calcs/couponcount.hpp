#pragma once

#include "models/types.hpp"

namespace scenariogenerator {

//! The whole coupon periods up to the maturity; none unless both times are positive.
inline Size couponCount(Time maturity, Time couponPeriod) {
    if (maturity <= 0.0 || couponPeriod <= 0.0)
        return 0;
    // In floating point, seven months hold just under seven times one month.
    return Size(maturity / couponPeriod + 1e-9);
}

} // namespace scenariogenerator
