#pragma once

#include "curves/ratehelpers.hpp"
#include "curves/yieldcurve.hpp"

#include <string>
#include <vector>

namespace VizuzOzuViz {

//! Curves from market quotes whose kinds and methods are given by name.
class YieldCurveFactory {
    using Date = QuantLib::Date;
    using Periods = std::vector<QuantLib::Period>;
    using Quotes = std::vector<QuantLib::Real>;
    using Texts = std::vector<std::string>;
    using ExtrapolationPtr = QuantLib::ext::shared_ptr<QuantLib::Extrapolation>;
    using CurvePtr = QuantLib::ext::shared_ptr<QuantLib::YieldTermStructure>;
    using CurveExtPtr = QuantLib::ext::shared_ptr<QuantLib::YieldCurveExt>;

  public:
    //! \name Curves of fixed rates
    /*! Each gets a clone of the extrapolation, which can therefore serve several. */
    //@{
    static CurveExtPtr
    bootstrapping_generic(const Date& refDate, const Texts& tenors_str, const Texts& rateTypes,
                          const Quotes& quotes, QuantLib::Interpolator1D::Type interpolatorID,
                          const ExtrapolationPtr& extrapolation,
                          const QuantLib::ext::shared_ptr<QuantLib::MarketConvension>& mc);

    static CurveExtPtr bootstrapping_ccp(const Date& refDate, const Texts& tenors_str,
                                         const Texts& rateTypes, const Quotes& quotes,
                                         QuantLib::Interpolator1D::Type interpolatorID,
                                         const ExtrapolationPtr& extrapolation,
                                         const std::string& familyname, bool forSettlement);

    static CurveExtPtr bootstrapping_ccp(const Date& refDate, const Periods& tenors,
                                         const Texts& rateTypes, const Quotes& quotes,
                                         const std::string& interpolatorName,
                                         const ExtrapolationPtr& extrapolation,
                                         const std::string& familyname, bool forSettlement);
    //@}

    //! \name The library's curves, which follow their quotes
    /*! They only store the extrapolation, which may be empty, and set no evaluation date. */
    //@{
    static CurvePtr
    piecewise_yield_curve(const Date& referenceDate, const QuantLib::RateHelpers& helpers,
                          const std::string& traitsID, const std::string& interpolatorID,
                          const std::string& familyName, const ExtrapolationPtr& extrapolation);

    //! From cash and swap quotes.
    static CurvePtr piecewise_yield_curve2(const Date& referenceDate, const Periods& tenors,
                                           const Texts& rateTypes, const Quotes& quotes,
                                           const std::string& traitsID,
                                           const std::string& interpolatorID,
                                           const std::string& familyName,
                                           const ExtrapolationPtr& extrapolation);
    //@}
};

} // namespace VizuzOzuViz
