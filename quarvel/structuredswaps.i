// Monte-Carlo coupons, their legs, and the swap that is priced on a scenario result file.

%{
#include "structured/floatingratecouponmc.hpp"
#include "structured/mcstructuredswapengine.hpp"
#include "structured/rateaccrualcouponmc.hpp"

using QuantLib::CouponMC;
using QuantLib::LegExerciseOption;
using QuantLib::LegInfo;
%}

%nodefaultctor CouponMCPtr;
%holder_subclass(core_CouponMC, CouponMCPtr, boost::shared_ptr<CashFlow>) {
  public:
    %extend {
        Real nominal() { return held<CouponMC>($self)->notional(); }
        %held_reader(CouponMC, Date, accrualStartDate)
        %held_reader(CouponMC, Date, accrualEndDate)
        %held_reader(CouponMC, Time, accrualPeriod)
        %held_reader(CouponMC, BigInteger, accrualDays)
        %held_reader(CouponMC, DayCounter, dayCounter, const)
        %held_reader(CouponMC, Real, accruedAmount)
        %held_reader(CouponMC, Real, pv, const)
        %held_reader(CouponMC, Real, discount, const)
    }
};

%holder_subclass(core_FloatingRateCouponMC, FloatingRateCouponMCPtr, CouponMCPtr) {
  public:
    %extend {
        FloatingRateCouponMCPtr(const Date& paymentDate, Real nominal, const Date& startDate,
                                const Date& endDate, Natural fixingDays,
                                const boost::shared_ptr<PayoffMC>& indexPayoffMC,
                                Calendar calendar, const DayCounter& dayCounter,
                                Real gearing = 1.0, Spread spread = 0.0, bool isInArrears = false) {
            return new FloatingRateCouponMCPtr(new QuantLib::FloatingRateCouponMC(
                paymentDate, nominal, startDate, endDate, fixingDays,
                asIndexPayoffMC(indexPayoffMC), calendar, dayCounter, gearing, spread,
                isInArrears));
        }
    }
};

%holder_subclass(core_RateAccrualCouponMC, RateAccrualCouponMCPtr, CouponMCPtr) {
  public:
    %extend {
        RateAccrualCouponMCPtr(const Date& paymentDate, Real nominal,
                               const boost::shared_ptr<PayoffMC>& payoffMC,
                               const Date& accrualStartDate, const Date& accrualEndDate,
                               Calendar calendar, const DayCounter& dayCounter,
                               Real accruedRate = Null<Real>()) {
            return new RateAccrualCouponMCPtr(
                new QuantLib::RateAccrualCouponMC(paymentDate, nominal, payoffMC, accrualStartDate,
                                                  accrualEndDate, calendar, dayCounter,
                                                  accruedRate));
        }
    }
};

%holder(LegExerciseOption)
class LegExerciseOption {};

%holder_subclass(core_StructuredLegExerciseOption, StructuredLegExerciseOptionPtr,
                 boost::shared_ptr<LegExerciseOption>) {
  public:
    %extend {
        StructuredLegExerciseOptionPtr(const std::vector<Date>& dates,
                                       const std::vector<Date>& settlementDates,
                                       const std::vector<Real>& amounts = std::vector<Real>()) {
            return new StructuredLegExerciseOptionPtr(
                new QuantLib::StructuredLegExerciseOption(dates, settlementDates, amounts));
        }
    }
};

%holder(LegInfo)
class LegInfo {};

%holder_subclass(core_VanillaLegInfo, VanillaLegInfoPtr, boost::shared_ptr<LegInfo>) {
  public:
    %extend {
        VanillaLegInfoPtr(const Leg& coupons, const Currency& currency) {
            return new VanillaLegInfoPtr(new QuantLib::VanillaLegInfo(coupons, currency));
        }
    }
};

%holder_subclass(core_StructuredLegInfo, StructuredLegInfoPtr, boost::shared_ptr<LegInfo>) {
  public:
    %extend {
        StructuredLegInfoPtr(const Leg& coupons, const Currency& currency,
                             const boost::shared_ptr<LegExerciseOption>& option =
                                 boost::shared_ptr<LegExerciseOption>()) {
            return new StructuredLegInfoPtr(
                new QuantLib::StructuredLegInfo(coupons, currency, option));
        }
    }
};

%holder_subclass(core_StructuredSwap, StructuredSwapPtr, boost::shared_ptr<Instrument>) {
  public:
    %extend {
        StructuredSwapPtr(const boost::shared_ptr<LegInfo>& payLegInfo,
                          const boost::shared_ptr<LegInfo>& recLegInfo) {
            return new StructuredSwapPtr(new QuantLib::StructuredSwap(payLegInfo, recLegInfo));
        }
        void _setPricingParams_Scen(std::string pay_discount, std::string rec_discount,
                                    std::vector<std::string> regression_index_names,
                                    std::string scen_filename) {
            (*$self)->setPricingEngine(boost::make_shared<QuantLib::MCStructuredSwapEngine>(
                pay_discount, rec_discount, regression_index_names, scen_filename));
        }
    }
};
