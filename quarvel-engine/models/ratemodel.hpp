#pragma once

#include "models/processmodel.hpp"

#include <ql/pricingengine.hpp>

namespace scenariogenerator {

//! What a rate hook knows of its bond before any path: one value for each grid point.
/*! The bond costs exp(logA - B x - B2 y). Arrays that the hook or model does not need are empty. */
struct PreCalculatedValues_IRModel {
    Array logA_arr, B_arr, B2_arr;
    //! The accrual fraction of a Libor period.
    Array tau_arr;
    //! The short rate's volatility, for the returns of a one-factor model.
    Array sigma_arr;
};

//! A short-rate model, with the series that follow from its bond prices P(t, T).
/*! Each series has a preparation for a grid, a form that takes what was prepared and allocates
    nothing, and a direct form that does both. The path and the output have the grid's size. */
class IR_ProcessModel : public ProcessModel {
  public:
    using Record = PreCalculatedValues_IRModel;
    using Records = std::vector<Record>;

    //! What decides the accrual period of a Libor rate.
    struct LiborTerms {
        Period tenor;
        Calendar calendar;
        DayCounter dayCounter;
        BusinessDayConvention convention;
        bool endOfMonth;
    };

    //! The fixed leg of a swap, with times counted from its start; one accrual for each payment.
    struct SwapTerms {
        std::vector<Real> accruals;
        std::vector<Time> paymentTimes;
        Time swapLength;
    };

    virtual ext::shared_ptr<YieldTermStructure> model_yieldcurve() const;
    virtual ext::shared_ptr<QuantLib::PricingEngine> swaption_engine() const;

    //! \name The continuously compounded zero rate, -ln P(t, t + maturity) / maturity
    //@{
    Record preCalculatedValues_spot_calc(const TimeGridExt& grid, Time maturity) const;
    void spot_calc(const TimeGridExt& grid, const Array& path, Array& output, Time maturity,
                   const Record& record) const;
    void spot_calc(const TimeGridExt& grid, const Array& path, Array& output, Time maturity) const;
    //@}

    //! \name The continuously compounded forward rate from t + start to t + start + tenor
    //@{
    Records preCalculatedValues_forward_calc(const TimeGridExt& grid, Time start, Time tenor) const;
    void forward_calc(const TimeGridExt& grid, const Array& path, Array& output, Time start,
                      Time tenor, const Records& records) const;
    void forward_calc(const TimeGridExt& grid, const Array& path, Array& output, Time start,
                      Time tenor) const;
    //@}

    //! \name P(t, t + term)
    //@{
    Record preCalculatedValues_discountBond_calc(const TimeGridExt& grid, Time term) const;
    void discountBond_calc(const TimeGridExt& grid, const Array& path, Array& output, Time term,
                           const Record& record) const;
    void discountBond_calc(const TimeGridExt& grid, const Array& path, Array& output,
                           Time term) const;
    //@}

    //! \name The return over each step of the bond that matures at a fixed time; 0 after that
    //@{
    Record preCalculatedValues_discountBondReturn_calc(const TimeGridExt& grid,
                                                       Time maturity) const;
    void discountBondReturn_calc(const TimeGridExt& grid, const Array& path, Array& output,
                                 Time maturity, const Record& record) const;
    void discountBondReturn_calc(const TimeGridExt& grid, const Array& path, Array& output,
                                 Time maturity) const;
    //@}

    //! \name The return over each step of a bond whose time to maturity stays the tenor
    //@{
    Record preCalculatedValues_discountBondReturnConstMaturity_calc(const TimeGridExt& grid,
                                                                    Time tenor) const;
    void discountBondReturnConstMaturity_calc(const TimeGridExt& grid, const Array& path,
                                              Array& output, Time tenor,
                                              const Record& record) const;
    void discountBondReturnConstMaturity_calc(const TimeGridExt& grid, const Array& path,
                                              Array& output, Time tenor) const;
    //@}

    //! \name The fixings, then the simple rate over the tenor from each grid date
    //@{
    Record preCalculatedValues_libor_calc(const TimeGridExt& grid, const LiborTerms& terms) const;
    void libor_calc(const TimeGridExt& grid, const Array& path, Array& output, const Array& fixings,
                    const Record& record) const;
    void libor_calc(const TimeGridExt& grid, const Array& path, Array& output, const Array& fixings,
                    const LiborTerms& terms) const;
    //@}

    //! \name The fixings, then the par rate of the swap that starts at each point
    //@{
    Records preCalculatedValues_swap_calc(const TimeGridExt& grid, const SwapTerms& terms) const;
    void swap_calc(const TimeGridExt& grid, const Array& path, Array& output, const Array& fixings,
                   const SwapTerms& terms, const Records& records) const;
    void swap_calc(const TimeGridExt& grid, const Array& path, Array& output, const Array& fixings,
                   const SwapTerms& terms) const;
    //@}

  protected:
    using ProcessModel::ProcessModel;

    //! The logarithm of A for the bond from t to T.
    virtual Real logA(Time t, Time T) const = 0;

    //! The series of the current scenario if it has this size, and otherwise zeros.
    const Array& orZeros(const Array& series, Size size) const;
    [[noreturn]] void unsupported(const char* operation) const;

    //! The curve's zero rates, forwards and discount factors on the grid, under these three names.
    static std::vector<DebugPrintInfo>
    debug_value_print_termstructure(const YieldTermStructure& curve, const TimeGridExt& grid,
                                    QuantLib::Compounding compounding,
                                    const std::vector<std::string>& names);

  private:
    //! For each point i, the loadings of the bond with terms[i] to run.
    virtual Record loadings(const TimeGridExt& grid, const Array& terms) const = 0;
    //! -B x - B2 y in the current scenario.
    virtual void factorTerms(const Record& record, const Array& path, Array& output) const = 0;
    //! From point 1 on, how far the step's normal numbers move ln P down, for a step of one year.
    virtual void priceShocks(const Record& record, const Array& path, Array& output) const = 0;
    //! Whether the direct forms of Libor and swap rates are on offer.
    virtual bool hasDirectIndexRates() const { return true; }

    Record bonds(const TimeGridExt& grid, const Array& terms) const;
    void bondLogs(const Record& record, const Array& path, Array& output) const;
    void bondPrices(const Record& record, const Array& path, Array& output) const;
    void bondReturns(const Record& record, const TimeGridExt& grid, const Array& path,
                     Array& output) const;
    Array& scratch(Size size) const;

    mutable Array zeros_, scratch_;
};

} // namespace scenariogenerator
