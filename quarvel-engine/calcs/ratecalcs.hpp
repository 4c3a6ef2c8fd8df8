// Series that follow from a short-rate model's path. Horizons count from each grid point.
#pragma once

#include "calcs/wrappercalc.hpp"
#include "models/ratemodel.hpp"

namespace scenariogenerator {

using QuantLib::Compounding;

//! The rate that grows 1 to the compound factor in t years; Compounded means yearly.
Rate convert_rate(Real compound, Compounding compounding, Time t);

//! A calc whose source is a rate model, and whose formula uses what was prepared for the grid.
class RateCalc : public UnaryWrapperCalc {
  public:
    //! Needs no preparation.
    Array test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt& grid) override;

  protected:
    RateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv);

    const IR_ProcessModel& model() const { return static_cast<IR_ProcessModel&>(*base_pv()); }

  private:
    void prepare(const TimeGridExt& grid) final;

    //! Keeps the model's coefficients for the grid.
    virtual void precalculate(const TimeGridExt& grid) = 0;
    //! As calculate_path, without those coefficients. Both arrays have the grid's size.
    virtual void calculateDirectly(const Array& path, const TimeGridExt& grid,
                                   Array& out) const = 0;
};

//! The zero rate for a fixed time to maturity.
class SpotRateCalc : public RateCalc {
  public:
    SpotRateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv, Time maturity_t,
                 Compounding compounding)
    : RateCalc(std::move(name), pv), maturity_(maturity_t), compounding_(compounding) {}
    SpotRateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                 const Period& maturityTenor, Compounding compounding);

    std::string type() const override { return "spotrate"; }
    void calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const override;

  private:
    void precalculate(const TimeGridExt& grid) override;
    void calculateDirectly(const Array& path, const TimeGridExt& grid, Array& out) const override;

    Time maturity_;
    Compounding compounding_;
    IR_ProcessModel::Record record_;
};

//! The forward rate for a fixed start. The second horizon is the length of its period.
class ForwardRateCalc : public RateCalc {
  public:
    ForwardRateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv, Time start_t,
                    Time maturity_t, Compounding compounding)
    : RateCalc(std::move(name), pv), start_(start_t), tenor_(maturity_t),
      compounding_(compounding) {}
    //! A period of length zero asks for the instantaneous rate.
    ForwardRateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                    const Period& startTenor, const Period& maturityTenor, Compounding compounding);

    std::string type() const override { return "forwardrate"; }
    void calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const override;

  private:
    void precalculate(const TimeGridExt& grid) override;
    void calculateDirectly(const Array& path, const TimeGridExt& grid, Array& out) const override;

    Time start_, tenor_;
    Compounding compounding_;
    IR_ProcessModel::Records records_;
};

//! The price of a zero-coupon bond with a fixed time to maturity.
class DiscountBondCalc : public RateCalc {
  public:
    DiscountBondCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv, Time maturity_t)
    : RateCalc(std::move(name), pv), maturity_(maturity_t) {}
    DiscountBondCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                     const Period& maturityTenor);

    std::string type() const override { return "discountbond"; }
    void calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const override;

  private:
    void precalculate(const TimeGridExt& grid) override;
    void calculateDirectly(const Array& path, const TimeGridExt& grid, Array& out) const override;

    Time maturity_;
    IR_ProcessModel::Record record_;
};

//! A zero-coupon bond's return over each step. Unless constant, its maturity counts from time 0.
class DiscountBondReturnCalc : public RateCalc {
  public:
    DiscountBondReturnCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                           Time maturity_t, bool isConstantMaturity)
    : RateCalc(std::move(name), pv), maturity_(maturity_t), isConstant_(isConstantMaturity) {}
    DiscountBondReturnCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                           const Period& maturityTenor, bool isConstantMaturity);

    std::string type() const override { return "discountbondreturn"; }
    void calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const override;

  private:
    void precalculate(const TimeGridExt& grid) override;
    void calculateDirectly(const Array& path, const TimeGridExt& grid, Array& out) const override;

    Time maturity_;
    bool isConstant_;
    IR_ProcessModel::Record record_;
};

//! exp(-sum of r dt) from time 0, with the rate at the start of each step.
class DiscountFactorCalc : public RateCalc {
  public:
    DiscountFactorCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv)
    : RateCalc(std::move(name), pv) {}

    std::string type() const override { return "discountfactor"; }
    void calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const override;

  private:
    void precalculate(const TimeGridExt&) override {}
    void calculateDirectly(const Array& path, const TimeGridExt& grid, Array& out) const override {
        calculate_path(path, grid, out);
    }
};

} // namespace scenariogenerator
