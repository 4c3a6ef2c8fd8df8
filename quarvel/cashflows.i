// Single cash flows and coupons.

%{
#include "instruments/cashflowext.hpp"

#include <ql/cashflows/capflooredcoupon.hpp>
#include <ql/cashflows/couponpricer.hpp>
#include <ql/cashflows/fixedratecoupon.hpp>
#include <ql/cashflows/iborcoupon.hpp>
#include <ql/cashflows/simplecashflow.hpp>

using QuantLib::CappedFlooredCoupon;
using QuantLib::CashFlow;
using QuantLib::Coupon;
using QuantLib::FixedRateCoupon;
using QuantLib::FloatingRateCoupon;
using QuantLib::FloatingRateCouponPricer;
using QuantLib::Leg;
using QuantLib::Null;
%}

%observable_holder(CashFlow)
class CashFlow {
  public:
    Real amount() const;
    Date date() const;
};

%sequence_class(Leg, boost::shared_ptr<CashFlow>)
typedef std::vector<boost::shared_ptr<CashFlow> > Leg;

%holder_subclass(SimpleCashFlow, SimpleCashFlowPtr, boost::shared_ptr<CashFlow>) {
  public:
    %extend {
        SimpleCashFlowPtr(Real amount, const Date& date) {
            return new SimpleCashFlowPtr(new QuantLib::SimpleCashFlow(amount, date));
        }
    }
};

%nodefaultctor CouponPtr;
%holder_subclass(Coupon, CouponPtr, boost::shared_ptr<CashFlow>) {
  public:
    %extend {
        %held_reader(Coupon, Real, nominal)
        %held_reader(Coupon, Date, accrualStartDate)
        %held_reader(Coupon, Date, accrualEndDate)
        %held_reader(Coupon, Date, referencePeriodStart)
        %held_reader(Coupon, Date, referencePeriodEnd)
        %held_reader(Coupon, Date, exCouponDate)
        %held_reader(Coupon, Real, rate)
        %held_reader(Coupon, Time, accrualPeriod)
        %held_reader(Coupon, BigInteger, accrualDays)
        %held_reader(Coupon, DayCounter, dayCounter, const)
        Real accruedAmount(const Date& date) { return held<Coupon>($self)->accruedAmount(date); }
    }
};

%feature("kwargs") FixedRateCouponPtr::FixedRateCouponPtr;
%holder_subclass(FixedRateCoupon, FixedRateCouponPtr, CouponPtr) {
  public:
    %extend {
        FixedRateCouponPtr(const Date& paymentDate, Real nominal, Rate rate,
                           const DayCounter& dayCounter, const Date& startDate,
                           const Date& endDate, const Date& refPeriodStart = Date(),
                           const Date& refPeriodEnd = Date(), const Date& exCouponDate = Date()) {
            return new FixedRateCouponPtr(
                new FixedRateCoupon(paymentDate, nominal, rate, dayCounter, startDate, endDate,
                                    refPeriodStart, refPeriodEnd, exCouponDate));
        }
        %held_reader(FixedRateCoupon, InterestRate, interestRate)
    }
};

%holder(FloatingRateCouponPricer)
class FloatingRateCouponPricer {};

void setCouponPricer(const Leg&, const boost::shared_ptr<FloatingRateCouponPricer>&);

%nodefaultctor FloatingRateCouponPtr;
%holder_subclass(FloatingRateCoupon, FloatingRateCouponPtr, CouponPtr) {
  public:
    %extend {
        %held_reader(FloatingRateCoupon, Date, fixingDate)
        %held_reader(FloatingRateCoupon, Integer, fixingDays)
        %held_reader(FloatingRateCoupon, bool, isInArrears)
        %held_reader(FloatingRateCoupon, Real, gearing)
        %held_reader(FloatingRateCoupon, Rate, spread)
        Rate indexFixing() { return indexFixing(*held<FloatingRateCoupon>($self)); }
        %held_reader(FloatingRateCoupon, Rate, adjustedFixing)
        %held_reader(FloatingRateCoupon, Rate, convexityAdjustment)
        %held_reader(FloatingRateCoupon, InterestRateIndexPtr, index, const)
        Real price(const Handle<YieldTermStructure>& discountCurve) {
            return price(*held<FloatingRateCoupon>($self), discountCurve);
        }
        void setPricer(const boost::shared_ptr<FloatingRateCouponPricer>& p) {
            held<FloatingRateCoupon>($self)->setPricer(p);
        }
    }
};

%feature("kwargs") CappedFlooredCouponPtr::CappedFlooredCouponPtr;
%holder_subclass(CappedFlooredCoupon, CappedFlooredCouponPtr, FloatingRateCouponPtr) {
  public:
    %extend {
        CappedFlooredCouponPtr(const FloatingRateCouponPtr& underlying, Rate cap = Null<Rate>(),
                               Rate floor = Null<Rate>()) {
            const auto coupon = boost::make_shared<CappedFlooredCoupon>(
                held<FloatingRateCoupon>(&underlying), cap, floor);
            return new CappedFlooredCouponPtr(nested(coupon, {underlying}));
        }
        %held_reader(CappedFlooredCoupon, Rate, cap)
        %held_reader(CappedFlooredCoupon, Rate, floor)
        %held_reader(CappedFlooredCoupon, Rate, effectiveCap)
        %held_reader(CappedFlooredCoupon, Rate, effectiveFloor)
        %held_reader(CappedFlooredCoupon, bool, isCapped)
        %held_reader(CappedFlooredCoupon, bool, isFloored)
        void setPricer(const boost::shared_ptr<FloatingRateCouponPricer>& p) {
            held<CappedFlooredCoupon>($self)->setPricer(p);
        }
    }
};

%feature("kwargs") IborCouponPtr::IborCouponPtr;
%holder_subclass(IborCoupon, IborCouponPtr, FloatingRateCouponPtr) {
  public:
    %extend {
        IborCouponPtr(const Date& paymentDate, Real nominal, const Date& startDate,
                      const Date& endDate, Integer fixingDays, InterestRateIndexPtr& index,
                      Real gearing = 1.0, Spread spread = 0.0, const Date& refPeriodStart = Date(),
                      const Date& refPeriodEnd = Date(),
                      const DayCounter& dayCounter = DayCounter()) {
            return new IborCouponPtr(new QuantLib::IborCoupon(
                paymentDate, nominal, startDate, endDate, fixingDays, held<IborIndex>(&index),
                gearing, spread, refPeriodStart, refPeriodEnd, dayCounter));
        }
    }
};

// A cash flow of another kind gives an empty holder.
%define %cash_flow_cast(NAME, KIND)
%inline %{
KIND##Ptr NAME(const boost::shared_ptr<CashFlow>& cf) { return held<KIND>(&cf); }
%}
%enddef
%cash_flow_cast(as_coupon, Coupon)
%cash_flow_cast(as_fixed_rate_coupon, FixedRateCoupon)
%cash_flow_cast(as_floating_rate_coupon, FloatingRateCoupon)
