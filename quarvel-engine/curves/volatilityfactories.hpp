// Black volatility structures, under explicit conventions or those of a market family.
#pragma once

#include "math/interpolationkinds.hpp"

#include <ql/math/matrix.hpp>
#include <ql/termstructures/volatility/equityfx/blackvoltermstructure.hpp>

#include <string>
#include <vector>

namespace QuantLib {

using BlackVolPtr = ext::shared_ptr<BlackVolTermStructure>;

BlackVolPtr MakeBlackConstantVol(const Date& referenceDate, Volatility volatility,
                                 const Calendar& cal, const DayCounter& dayCounter);
BlackVolPtr MakeBlackConstantVol(const Date& referenceDate, Volatility volatility,
                                 const std::string& family_name);

//! \name Curves
/*! With `monotone`, variances must not decrease. The last argument is not used. */
//@{
BlackVolPtr MakeBlackVarianceCurve(const Date& referenceDate, const std::vector<Date>& dates,
                                   const std::vector<Volatility>& volatilities,
                                   Interpolator1D::Type interpolatorID,
                                   const DayCounter& dayCounter, bool monotone = false,
                                   Real = Null<Real>());
BlackVolPtr MakeBlackVarianceCurve(const Date& referenceDate, const std::vector<Period>& tenors,
                                   const std::vector<Volatility>& volatilities,
                                   Interpolator1D::Type interpolatorID, const Calendar& cal,
                                   const DayCounter& dayCounter, BusinessDayConvention bdc,
                                   bool monotone = false, Real = Null<Real>());
BlackVolPtr MakeBlackVarianceCurve(const Date& referenceDate, const std::vector<Period>& tenors,
                                   const std::vector<Volatility>& volatilities,
                                   Interpolator1D::Type interpolatorID,
                                   const std::string& family_name, bool monotone = false,
                                   Real = Null<Real>());
BlackVolPtr MakeBlackVarianceCurve(const Date& referenceDate,
                                   const std::vector<std::string>& tenors,
                                   const std::vector<Volatility>& volatilities,
                                   Interpolator1D::Type interpolatorID,
                                   const std::string& family_name, bool monotone = false,
                                   Real = Null<Real>());
//@}

//! \name Surfaces
/*! The matrix has one row for each strike and one column for each date. */
//@{
BlackVolPtr MakeBlackVarianceSurface(const Date& referenceDate, const std::vector<Date>& dates,
                                     const std::vector<Real>& strikes, const Matrix& blackVols,
                                     const DayCounter& dayCounter,
                                     const Calendar& cal = Calendar());
BlackVolPtr MakeBlackVarianceSurface(const Date& referenceDate, const std::vector<Period>& tenors,
                                     const std::vector<Real>& strikes, const Matrix& blackVols,
                                     const Calendar& cal, const DayCounter& dayCounter,
                                     BusinessDayConvention bdc);
BlackVolPtr MakeBlackVarianceSurface(const Date& referenceDate, const std::vector<Period>& tenors,
                                     const std::vector<Real>& strikes, const Matrix& blackVols,
                                     const std::string& family_name);
BlackVolPtr MakeBlackVarianceSurface(const Date& referenceDate,
                                     const std::vector<std::string>& tenors,
                                     const std::vector<Real>& strikes, const Matrix& blackVols,
                                     const std::string& family_name);
//@}

} // namespace QuantLib
