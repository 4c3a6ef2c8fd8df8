#pragma once

#include "calcs/wrappercalc.hpp"

namespace scenariogenerator {

//! The value of a position, with further outputs that are chosen by name.
class PositionCalc : public MultaryWrapperCalc {
  public:
    //! The code by which output_calc knows the output.
    virtual int get_output_map(const std::string& output) const = 0;
    virtual void output_calc(int code, const Array& path, const TimeGridExt& grid,
                             Array& out) const = 0;

  protected:
    using MultaryWrapperCalc::MultaryWrapperCalc;
};

//! A fixed-rate bond that never ages, on a curve whose zero rates move with the source.
/*! Each cash flow at time s is discounted by exp(-(z(s) + r - r(0)) s). The last is the notional
    and one whole coupon, also after a longer last period. */
class FixedRateCMBondPositionCalc : public PositionCalc {
  public:
    FixedRateCMBondPositionCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                                Real notional, Rate fixedRate, const Period& couponTenor,
                                const Period& maturity,
                                const ext::shared_ptr<YieldTermStructure>& discountCurve);

    std::string type() const override { return "fixedratecmbond"; }
    void calculate_path(const Paths& paths, const TimeGridExt&, Array& out) const override;
    Array test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt& grid) override;

    //! \name Duration and convexity have their codes, but are not computed
    //@{
    int get_output_map(const std::string& output) const override;
    void output_calc(int, const Array&, const TimeGridExt&, Array&) const override {}
    void calc_duration(const Array&, const TimeGridExt&, Array&) const {}
    void calc_convexity(const Array&, const TimeGridExt&, Array&) const {}
    //@}

  private:
    struct Flow {
        Time time;
        Real amount;
        Rate zeroRate;
    };

    void prepare(const TimeGridExt& grid) override;
    void readCurve();

    Real notional_;
    Rate fixedRate_;
    Time couponPeriod_, maturity_;
    Size flowCount_;
    ext::shared_ptr<YieldTermStructure> curve_;

    std::vector<Flow> flows_;
    mutable Array discounts_;
};

} // namespace scenariogenerator
