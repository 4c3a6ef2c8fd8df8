// The series that are derived from models and from each other.

%{
#include "calcs/arithmetic.hpp"
#include "calcs/bondposition.hpp"
#include "calcs/deterministic.hpp"
#include "calcs/functions.hpp"
#include "calcs/fund.hpp"
#include "calcs/indexrates.hpp"
#include "calcs/mathexpr.hpp"
#include "calcs/overwrite.hpp"
#include "calcs/returns.hpp"
#include "calcs/shift.hpp"

using ProcessValueVector = scenariogenerator::ProcessValues;
%}

typedef std::vector<boost::shared_ptr<ProcessValue>> ProcessValueVector;

#define %source const boost::shared_ptr<ProcessValue>&
#define %curve const boost::shared_ptr<YieldTermStructure>&

// The Python class core_NAME, which has nothing of its own but constructors.
%define %calc_class(NAME, CONSTRUCTORS...)
%holder_subclass(core_##NAME, NAME##Ptr, ProcessValuePtr) {
  public:
    %extend { CONSTRUCTORS }
};
%enddef

// A constructor that holds the engine's calc NAME. Both lists come in parentheses.
%define %calc_form(NAME, PARAMETERS, ARGUMENTS)
NAME##Ptr PARAMETERS { return new NAME##Ptr(new scenariogenerator::NAME ARGUMENTS); }
%enddef

// A class with that one constructor.
%define %calc(NAME, PARAMETERS, ARGUMENTS)
%calc_class(NAME, %calc_form(NAME, PARAMETERS, ARGUMENTS))
%enddef

// Operators

%define %unary_operator_calc(NAME, SIGN)
%calc_class(NAME, NAME##Ptr(%source pv) { return new NAME##Ptr(SIGN pv); })
%enddef

%define %binary_operator_calc(NAME, SIGN)
%calc_class(NAME,
    NAME##Ptr(%source pv1, %source pv2) { return new NAME##Ptr(pv1 SIGN pv2); }
    NAME##Ptr(double v, %source pv) { return new NAME##Ptr(v SIGN pv); }
    NAME##Ptr(%source pv, double v) { return new NAME##Ptr(pv SIGN v); })
%enddef

%unary_operator_calc(PlusOperCalc, +)
%unary_operator_calc(MinusOperCalc, -)
%binary_operator_calc(AdditionOperCalc, +)
%binary_operator_calc(SubtractionOperCalc, -)
%binary_operator_calc(MultiplicationOperCalc, *)
%binary_operator_calc(DivisionOperCalc, /)

// Interest rates

%calc_class(SpotRateCalc,
    %calc_form(SpotRateCalc,
        (std::string name, %source pv, const Period& maturityTenor, Compounding compounding),
        (name, pv, maturityTenor, compounding))
    %calc_form(SpotRateCalc,
        (std::string name, %source pv, Real maturity_t, Compounding compounding),
        (name, pv, maturity_t, compounding)))

%calc_class(ForwardRateCalc,
    %calc_form(ForwardRateCalc,
        (std::string name, %source pv, const Period& startTenor, const Period& maturityTenor,
         Compounding compounding),
        (name, pv, startTenor, maturityTenor, compounding))
    %calc_form(ForwardRateCalc,
        (std::string name, %source pv, Real start_t, Real maturity_t, Compounding compounding),
        (name, pv, start_t, maturity_t, compounding)))

%calc(DiscountFactorCalc, (std::string name, %source pv), (name, pv))

%calc_class(DiscountBondCalc,
    %calc_form(DiscountBondCalc,
        (std::string name, %source pv, const Period& maturityTenor), (name, pv, maturityTenor))
    %calc_form(DiscountBondCalc,
        (std::string name, %source pv, Real maturity_t), (name, pv, maturity_t)))

%calc_class(DiscountBondReturnCalc,
    %calc_form(DiscountBondReturnCalc,
        (std::string name, %source pv, const Period& maturityTenor, bool isConstantMaturity),
        (name, pv, maturityTenor, isConstantMaturity))
    %calc_form(DiscountBondReturnCalc,
        (std::string name, %source pv, Real maturity_t, bool isConstantMaturity),
        (name, pv, maturity_t, isConstantMaturity)))

%define %index_rate_calc(NAME, KIND, INDEX)
%calc_class(NAME,
    NAME##Ptr(std::string name, %source pv, const KIND##Ptr& INDEX, Real fixing = Null<Real>()) {
        const auto index = held<KIND>(&INDEX);
        QL_REQUIRE(index, #INDEX " type is required");
        return new NAME##Ptr(new scenariogenerator::NAME(name, pv, index, fixing));
    })
%enddef

%index_rate_calc(LiborCalc, IborIndex, iborIndex)
%index_rate_calc(SwapRateCalc, SwapIndex, swapIndex)

// Functions of other series

%calc(IdentityWrapperCalc, (std::string name, %source pv), (name, pv))

%calc(LinearOperWrapperCalc,
    (std::string name, %source pv, Real multiple, Real spread), (name, pv, multiple, spread))

%calc(UnaryFunctionWrapperCalc,
    (std::string name, %source pv, std::string func_type), (name, pv, func_type))

%calc(BinaryFunctionWrapperCalc,
    (std::string name, %source pv1, %source pv2, std::string func_type),
    (name, pv1, pv2, func_type))

%calc(MultaryFunctionWrapperCalc,
    (std::string name, const ProcessValueVector& pv_arr, std::string func_type),
    (name, pv_arr, func_type))

%calc(MathExprFunctionWrapperCalc,
    (std::string name, const ProcessValueVector& pv_arr, std::string expr), (name, pv_arr, expr))

// The engine counts it in an int.
%typemap(check) Size start_pos {
    if ($1 > INT_MAX)
        SWIG_exception_fail(SWIG_OverflowError, %argument_text);
}
%calc(OverwriteWrapperCalc,
    (std::string name, %source pv, Size start_pos, std::vector<double> arr),
    (name, pv, int(start_pos), arr))

%feature("docstring") ReturnWrapperCalcPtr::ReturnWrapperCalcPtr "
        Parameters
        ----------
        name : string
        pv : ProcessValue - model or calc
        return_type : string ( return, logreturn, cumreturn, cumlogreturn )
"
%calc(ReturnWrapperCalc,
    (std::string name, %source pv, std::string return_type), (name, pv, return_type))

%calc(ShiftWrapperCalc,
    (std::string name, %source pv, int shift, double fill_value), (name, pv, shift, fill_value))

%calc(FundWrapperCalc,
    (std::string name, std::vector<double> weights, const ProcessValueVector& pv_arr),
    (name, weights, pv_arr))

%calc(FixedRateCMBondPositionCalc,
    (std::string name, %source pv, Real notional, Real fixedRate, const Period& couponTenor,
     const Period& maturity, %curve discountCurve),
    (name, pv, notional, fixedRate, couponTenor, maturity, discountCurve))

// Series without a source

%calc(ConstantValueCalc, (std::string name, Real v), (name, v))

%calc(ConstantArrayCalc, (std::string name, std::vector<double> values), (name, values))

%calc(YieldCurveValueCalc,
    (std::string name, %curve ts, std::string output_type, Compounding compounding),
    (name, ts, output_type, compounding))
