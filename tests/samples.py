"""Valid and hostile arguments for every function, and the uses of what the functions return.

They are texts, evaluated in this module for each call: a call builds its arguments afresh, is
their only owner, and can be repeated from its report after `from samples import *`.
"""

from math import inf, nan

from quarvel import *
from _quarvel import *

TODAY = Date(2021, 3, 5)
RESULT_FILE = "../paths.npz"
NUMBERS = IntVector([1, 2, 3, 4])


def curve():
    return core_ZeroYieldCurveExt(
        TODAY, ["1Y", "2Y", "30Y"], [0.02, 0.025, 0.03], Interpolator1D.Linear,
        Extrapolator1D.SmithWilson, NullCalendar(), Actual365Fixed(), Unadjusted, Continuous)


def handle(linked=None):
    return YieldTermStructureHandle(curve() if linked is None else linked)


def ibor(linked=None):
    return core_IborIndex("ibor", Period("6M"), 0, KRWCurrency(), WeekendsOnly(), Following, False,
                          Actual365Fixed(), handle(linked))


def schedule():
    return Schedule(TODAY + 10, Period("2Y"), Period("6M"))


def fixed_leg():
    return FixedRateLeg(schedule(), Actual365Fixed(), [100.0], [0.03])


def floating_leg(index=None):
    return IborLeg([100.0], schedule(), ibor() if index is None else index, Actual365Fixed())


def bond():
    return FixedRateBond(1, 100.0, schedule(), [0.03], Actual365Fixed())


def swap(index=None):
    return core_VanillaSwapCCPExt(VanillaSwap.Payer, 100.0, TODAY + 367, Period("2Y"), 0.03,
                                  ibor() if index is None else index, 0.0, "default")


def swaption(underlying=None):
    return core_Swaption(swap() if underlying is None else underlying, TODAY + 364)


def option():
    return core_EuropeanOption(Option.Call, 100.0, 100.0, 0.03, 0.01, 0.2, TODAY + 365)


def bucket_engine(linked=None):
    return core_VanillaSwapExtPartialGreekEngine(
        curve() if linked is None else linked, [PeriodInterval("0D", "2Y")])


def priced(instrument, engine):
    instrument.setPricingEngine(engine)
    return instrument


def on_market(contract):
    contract._setPricingParams_GBMConst(100.0, 0.03, 0.01, 0.2)
    return contract


def constant(value):
    return core_DeterministicParameter([100.0], [value])


def model(name="rate", linked=None):
    return core_HullWhite1FModel(name, curve() if linked is None else linked, constant(0.1),
                                 constant(0.01))


def grid():
    return core_TimeEqualGrid(TODAY, 2, 2)


def rsg(dimension=4):
    return core_Rsg(11, dimension, 1, 0, False, "pseudo", "mersennetwister", "invnormal")


def generated(models, calcs=(), times=None, numbers=None, matched=False, file="generated.npz"):
    times = grid() if times is None else times
    if numbers is None:
        numbers = rsg((len(times) - 1) * sum(each.factors() for each in models))
    core_ScenarioGenerator2(models, calcs, IdentityMatrix(len(models)), times, numbers, file,
                            matched, "", "").generate()
    return core_ScenarioResult(file)


def write_result_file():
    generated([model(), core_GBMConstModel("df", 1.0, -0.03, 0.0, 0.01)], file=RESULT_FILE)


def payoff():
    return core_IndexPayoffMC("rate")


def condition():
    return core_RangeConditionMC(payoff(), 0.0, 0.03)


def coupon_mc(paid=None):
    return core_RateAccrualCouponMC(TODAY + 400, 100.0, payoff() if paid is None else paid,
                                    TODAY + 380, TODAY + 400, WeekendsOnly(), Actual365Fixed())


def leg_info(coupon=None, *exercise):
    return core_StructuredLegInfo([coupon_mc() if coupon is None else coupon], KRWCurrency(),
                                  *exercise)


def on_paths(structured):
    structured._setPricingParams_Scen("df", "df", ["rate"], RESULT_FILE)
    return structured


def structured_swap(leg):
    return on_paths(core_StructuredSwap(leg, leg_info()))


def helper(index=None, linked=None):
    return core_SwaptionHelper(
        Period("1Y"), Period("1Y"), QuoteHandle(SimpleQuote(0.2)),
        ibor() if index is None else index, Period("6M"), Actual365Fixed(), Actual365Fixed(),
        handle(linked))


def criteria():
    return EndCriteria(5, 3, 1e-4, 1e-4, 1e-4)


def calibrated(fitted, target, method=None):
    return core_ModelCalibrator().calibrate_model(
        fitted, CalibrationHelperVector([target] * 5), method or LevenbergMarquardt(), criteria())


class Parabola:
    """With a root for the solvers, and a minimum for the optimisers."""

    def __call__(self, *point):
        return sum(x * x for x in point) - 0.25

    def derivative(self, x):
        return 2 * x


def minimised(method=None, constraint=None, end=None):
    return Optimizer().solve(Parabola(), constraint or BoundaryConstraint(-2.0, 2.0),
                             method or Simplex(0.1), end or criteria(), Array([1.0, 1.0]))


def annealing(kind=GaussianSimulatedAnnealing, sampler=None, temperature=None):
    return kind(sampler or SamplerGaussian(1), ProbabilityBoltzmannDownhill(1),
                temperature or TemperatureExponential(1.0, 2))


# The valid value of each type. A class that is not here is built by its first constructor that
# takes arguments, and a sequence from its elements.
VALID = {
    "bool": "False",
    "Integer": "1",
    "Real": "0.03",
    "std::string": "'rate'",
    "PyObject": "Parabola()",
    "PySliceObject": "slice(0, 2)",
    "iterator": "self.begin()",
    "SwigPyIterator": "NUMBERS.begin() + 2",
    "Array": "Array([0.5, 1.0])",
    "Matrix": "[[1.0, 0.5], [0.5, 1.0]]",
    "MatrixRow": "Matrix(2, 2)[1]",
    "DefaultLexicographicalViewColumn": "LexicographicalView(Array(4), 2)[1]",
    "LexicographicalView": "LexicographicalView(Array(4), 2)",
    "Date": "TODAY + 10",
    "Period": "Period('6M')",
    "Calendar": "WeekendsOnly()",
    "DayCounter": "Actual365Fixed()",
    "Currency": "KRWCurrency()",
    "Settings": "Settings.instance()",
    "IndexManager": "IndexManager.instance()",
    "RealTimeSeries": "IndexManager.instance().getHistory('rate')",
    "Observable": "SimpleQuote(1.0).asObservable()",
    "Quote": "SimpleQuote(0.2)",
    "YieldTermStructure": "curve()",
    "YieldCurveExt": "curve()",
    "Extrapolation": "FlatExtrapolation('forward')",
    "BlackVolTermStructure": "core_BlackConstantVol(TODAY, 0.2, 'irskrw_krccp')",
    "Index": "ibor()",
    "InterestRateIndex": "ibor()",
    "core_IborIndex": "ibor()",
    "MarketConvension": "core_VanillaSwapMarketConvension(WeekendsOnly(), Actual365Fixed(), "
                        "Following, 1, Period('6M'), ibor(), 'default')",
    "Schedule": "schedule()",
    "CashFlow": "fixed_leg()[0]",
    "Coupon": "as_coupon(fixed_leg()[0])",
    "FloatingRateCoupon": "as_floating_rate_coupon(floating_leg()[0])",
    "Leg": "list(fixed_leg())",
    "Instrument": "option()",
    "PricingEngine": "DiscountingBondEngine(handle())",
    "Bond": "priced(bond(), DiscountingBondEngine(handle()))",
    "Swap": "swap()",
    "VanillaSwap": "priced(swap(), DiscountingSwapEngine(handle()))",
    "core_VanillaSwapExt": "priced(swap(), bucket_engine())",
    "core_Swaption": "priced(swaption(), core_BlackSwaptionEngine(curve(), 0.2))",
    "core_EuropeanOption": "option()",
    "core_AmericanOption": "on_market(core_AmericanOption(Option.Put, 100.0, TODAY + 365))",
    "core_BermudanOption": "on_market(core_BermudanOption(Option.Put, 100.0, [TODAY + 365]))",
    "core_TimeGrid": "grid()",
    "Parameter": "constant(0.1)",
    "ProcessValue": "model()",
    "core_ProcessValue": "model()",
    "core_ProcessModel": "model()",
    "IRsgWrapper": "rsg()",
    "IEvolverBase": "core_ScenarioGenerator([model()], [[1.0]], grid(), rsg(), False, 'a', False)",
    "core_ScenarioResult": "core_ScenarioResult(RESULT_FILE)",
    "PayoffMC": "payoff()",
    "core_PayoffMC": "payoff()",
    "ConditionMC": "condition()",
    "core_ConditionMC": "condition()",
    "core_CouponMC": "coupon_mc()",
    "LegExerciseOption": "core_StructuredLegExerciseOption([TODAY + 300], [TODAY + 310])",
    "LegInfo": "leg_info()",
    "Constraint": "BoundaryConstraint(-2.0, 2.0)",
    "EndCriteria": "criteria()",
    "OptimizationMethod": "Simplex(0.1)",
    "CalibrationHelper": "priced(helper(), core_BlackSwaptionEngine(curve(), 0.2))",
    "BlackCalibrationHelper": "priced(helper(), core_BlackSwaptionEngine(curve(), 0.2))",
    "core_SwaptionHelper": "helper()",
    "core_CapHelper": "None",
    # Python cannot build these with anything in them.
    "CashFlows": "None",
    "Option": "None",
    "boost::shared_ptr< Exercise >": "None",
    "boost::shared_ptr< IborIndex >": "None",
    "boost::shared_ptr< VanillaSwap >": "swaption().underlyingSwap()",
}
VALID["TimeSeries< Real >"] = VALID["RealTimeSeries"]
VALID["core_MarketConvension"] = VALID["MarketConvension"]
VALID["boost::shared_ptr< CalibrationHelper >"] = "helper()"
VALID["boost::shared_ptr< BlackCalibrationHelper >"] = "helper()"

# Enumerations, by the end of their names: a valid value, and the largest one.
ENUMERATIONS = {
    "Interpolator1D::Type": (3, 16), "Frequency": (2, 13), "Month": (3, 12), "Weekday": (2, 7),
    "Rule": (1, 9), "Convention": (1, 7), "Type": (1, 4), "Compounding": (1, 4), "TimeUnit": (2, 8),
    "Method": (0, 3), "Scheme": (1, 2),
}

# Valid values that depend on the parameter: the first pattern found in "function.parameter" holds.
# Of several values, the first is the usual one.
VALID_BY_NAME = {
    "Integer": {
        r"Date.*\.y$": ["2021"],
        "serialNumber": ["44260"],
        "Exponential.dimension": ["2"],
        "dimension": ["4"],
        "sampleNum|maxEvaluations|maxIteration|evaluations|Steps": ["20"],
        "maxStationary": ["3"],
        r"\.j$|xSize|maxYear|nPerYear": ["2"],
        r"slice__\.i|skip|fixingDays": ["0"],
    },
    "Real": {
        "Helper.*targetValue": ["0.002"],
        "(Helper|swaption).strike": ["0.03"],
        "Swaption.*price": ["0.5"],
        "x0|strike$|[pP]rice$|nominal|faceAmount|redemption": ["100.0"],
        "barrier": ["120.0"],
        "Option.*targetValue|npv": ["5.0"],
        "Accuracy|accuracy|Epsilon|minVol": ["1e-6"],
        r"Grid_index": ["0.0"],
        r"\.t2?$|maturity|xMax|maxVol|upper|compound|\.b$": ["1.5"],
        r"solve\.guess|[vV]ol(atility)?$": ["0.2"],
    },
    "std::string": {
        r"new_Date\.str|ParseISO": ["'2021-03-05'"],
        "yyyymmdd": ["'20210305'"],
        "endPeriodStr": ["'2Y'"],
        "new_Period|period_str|tenor": ["'6M'"],
        "IMM": ["'H5'"],
        r"calendarParse|new_Calendar": ["'kr'"],
        "currencyParse": ["'krw'"],
        "dayCounterParse": ["'act365f'"],
        "frequencyParse": ["'annual'"],
        "compoundingParse": ["'simple'"],
        "ConventionParse": ["'following'"],
        "interpolator1DParse": ["'linear'"],
        "interpolator2DParse": ["'bilinear'"],
        "extrapolator1DParse": ["'flatforward'"],
        "builtin_familyName": ["'krwcd'"],
        "family_?[nN]ame": ["'irskrw_krccp'", "'default'", "'irsusd(testing)'"],
        "rateType": ["'forward'", "'spot'"],
        "frequency": ["'custom'", "'day'", "'week'", "'endofmonth'", "'firstofannual'"],
        "randomType": ["'pseudo'", "'sobol'", "'halton'", "'faure'"],
        "subType": ["'mersennetwister'", "'knuth'", "'ranlux3'", "'lecuyer'"],
        "TransformType": ["'invnormal'", "'uniform'", "'boxmullernormal'", "'centrallimitnormal'"],
        "parameterName2": ["'vol'"],
        "parameterName": ["'spot'", "'evaldate'", "'maturitydate'", "'maturitytime'"],
        "calculateMany.*operand": ["'+'", "'='"],
        "result(Name|Type)": ["'npv'", "'delta'", "'theta'"],
        "DatesCondition.*operand": ["'and'"],
        "operand": ["'<'"],
        "DatesFunction": ["'average'", "'minimum'"],
        "Unary.*func_type": ["'exp'", "'log'"],
        "func_": ["'min'"],
        "return_type": ["'return'", "'cumlogreturn'"],
        "output_type": ["'spot'", "'forward'", "'discount'"],
        r"\.expr": ["'2 * x1 + t'"],
        "Calc.name": ["'calc'"],
        "_discount": ["'df'"],
        "Result.fileName|scen_filename": ["RESULT_FILE", "'.'"],
        "filename": ["'generated.npz'", "'.'", "'absent/generated.npz'"],
    },
    "Date": {
        "[rR]ef(erence|_)?[dD]ate": ["TODAY"],
        "immDate": ["Date(2021, 3, 17)"],
        "exerciseDate": ["TODAY + 364"],
        r"[eE]ndDate|termination|maturity|payment|\.to$|\.d2$": ["TODAY + 728"],
    },
    "Period": {"[mM]aturity|endTenor|endPeriod|length|SwapIndex.tenor": ["Period('2Y')"]},
    "DoubleVector": {
        "discountFactors": ["[0.99, 0.98, 0.95]"],
        "calculatePath": ["[0.1, 0.2, 0.3, 0.4, 0.5]"],
        "Interpolation2D.x": ["[0.01, 0.04]"],
        "ArrayGrid": ["[i / 4 for i in range(11)]"],
        "strikes": ["[90.0, 110.0]"],
        "nominals": ["[100.0]"],
        "caps|floors": ["[]", "[0.03]"],
    },
    "DoubleVectorVector": {
        "RsgExternal": ["[[0.1, 0.2, 0.3, 0.4]] * 20"],
        "calculatePath": ["[[0.1, 0.2, 0.3, 0.4, 0.5]]"],
    },
    "StrVector": {
        "CCP.tenors_str": ["['1D', '3M', '2Y']"],
        "periods_str|tenors_str": ["['3M', '1Y', '2Y']"],
        "rateTypes": ["['cash', 'cash', 'swap']", "['cash', 'bond', 'bond']"],
        "parameterNames": ["['spot', 'vol', 'strike']"],
        "operands": ["['+', '+', '+']"],
    },
    "DateVector": {"": ["[TODAY + 10, TODAY + 182, TODAY + 364]"]},
    "PeriodVector": {"": ["[Period('3M'), Period('1Y'), Period('2Y')]"]},
    "PeriodIntervalVector": {"": ["[PeriodInterval('0D', '1Y'), PeriodInterval('1Y', '5Y')]"]},
    "Matrix": {"corr": ["[[1.0]]"], "blackVols": ["[[0.2] * 3] * 2"]},
    "core_ProcessValue": {"calculatePath": ["core_MinusOperCalc(model())"]},
    "OptimizationMethod": {"calibrate": ["LevenbergMarquardt()"]},
    "Leg": {"LegInfo": ["[coupon_mc()]"]},
    "ProcessValueVector": {
        "models": ["[model()]"],
        "calcs": ["[core_ConstantValueCalc('calc', 1.0)]"],
        "pv_arr": ["[model(), model('second'), model('third')]"],
    },
    "CalibrationHelperVector": {"helpers": ["CalibrationHelperVector([helper()] * 3)"]},
}
VALID["DoubleVector"] = "[0.02, 0.03, 0.04]"

WRONG_TYPES = ["None", "'text'", "-1", "1.5", "[]", "[None]", "[[1.0], []]", "USDCurrency()"]

HOSTILE = {
    "bool": ["True"],
    "Integer": ["0", "13", "2**31 - 1", "-2**31", "2**32 - 1", "2**63 - 1", "-2**63", "2**64 - 1",
                "2**64"],
    "Real": ["0.0", "-1.0", "nan", "inf", "-inf", "1e9", "1e308", "5e-324", "nullDouble()"],
    "std::string": ["''", "' '", r"'\0'", r"'\udc80'", "'é' * 300", "'%s%n'", "'0D'", "'-1Y'",
                    "'2147483647Y'", "'9' * 30 + 'D'"],
    "PyObject": ["lambda *x: 1 / 0", "lambda *x: None", "lambda *x: nan", "lambda *x: inf",
                 "lambda *x: 1.0", "lambda *x: -sum(x)"],
    "PySliceObject": ["slice(None, None, 0)", "slice(None, None, -1)", "slice(5, -9, -2)",
                      "slice(2, 1)", "slice(-2**70, 2**70, 2**70)", "slice('a', nan)"],
    "Date": ["Date()", "Date.minDate()", "Date.maxDate()", "TODAY + 0", "TODAY - 400"],
    "Period": ["Period()", "Period(0, Years)", "Period(-1, Months)", "Period(1, Days)",
               "Period(400, Years)", "Period(1, 4)", "Period(1, 99)", "Period(2**31 - 1, Days)",
               "Period(2**31 - 1, Years)", "Period(-2**31, Weeks)"],
    "Array": ["Array()", "Array(1)", "Array(3, 1.0)", "Array(2, nan)", "Array(2, inf)"],
    "Matrix": ["[[]]", "Matrix(0, 2)", "Matrix(2, 0)", "Matrix(2, 3)", "Matrix(1, 1, nan)",
               "Matrix(2, 2, nan)", "Matrix(2, 2, inf)", "Matrix(2, 2, -1.0)", "Matrix(2, 3, nan)"],
    "Calendar": ["JointCalendar(Japan(), China(), 7)"],
    "DayCounter": ["InterestRate().dayCounter()"],
    "Schedule": [f"Schedule({dates}, NullCalendar(), Following)" for dates in (
        "[]", "[TODAY]", "[TODAY] * 3", "[TODAY + 9, TODAY]", "[Date(), TODAY]",
        "[TODAY, Date.maxDate()]")],
    "core_TimeGrid": ["core_TimeArrayGrid(TODAY, [0.0] * 11)"],
    "Coupon": ["as_coupon(CashFlow())"],
    "FixedRateCoupon": ["as_fixed_rate_coupon(CashFlow())"],
    "FloatingRateCoupon": ["as_floating_rate_coupon(CashFlow())"],
    "core_SwaptionHelper": ["as_swaption_helper(None)"],
}

# What is done with an object, `it`, of each class besides calling its methods. What these return is
# used in its turn.
USES = {
    "YieldTermStructure": [
        "model(linked=it)", "priced(swap(ibor(it)), DiscountingSwapEngine(handle(it)))",
        "priced(swap(), bucket_engine(it))",
        "core_ZeroSpreadedTermStructure(it, 0.01, Compounded, Annual).discount(50.0, True)",
    ],
    "BlackVolTermStructure": ["core_GBMModel('stock', 100.0, curve(), curve(), it)"],
    "Extrapolation": ["core_BootstrapCurve(TODAY, ['1Y'], ['cash'], [0.02], 3, it, "
                      f"{VALID['MarketConvension']}).discount(50.0, True)"],
    "MarketConvension": [
        "core_BootstrapCurve(TODAY, ['3M', '1Y'], ['cash', 'swap'], [0.02] * 2, 3, "
        "FlatExtrapolation('spot'), it).discount(1.0)",
        "core_BootstrapCurve(TODAY, ['3M', '1Y'], ['cash', 'bond'], [0.02] * 2, 3, "
        "FlatExtrapolation('spot'), it).discount(1.0)",
        "core_VanillaSwapExt(1, 100.0, TODAY + 10, Period('2Y'), 0.03, 0.0, it)",
    ],
    "core_IborIndex": ["swap(it)", "floating_leg(it)", "core_LiborCalc('calc', model(), it)",
                       "calibrated(model(), helper(it))"],
    "core_SwapIndex": ["CmsLeg([100.0], schedule(), it)", "core_SwapRateCalc('calc', model(), it)"],
    "Schedule": ["FixedRateBond(1, 100.0, it, [0.03], Actual365Fixed())"],
    "CashFlow": ["Swap([it], [it])", "structured_swap(leg_info(it))"],
    "Instrument": ["Portfolio([1.0], [it]).NPV()"],
    "Bond": ["priced(it, DiscountingBondEngine(handle()))"],
    "Swap": ["priced(it, DiscountingSwapEngine(handle()))"],
    "core_VanillaSwapExt": ["priced(it, bucket_engine())", "swaption(it)"],
    "core_Swaption": ["priced(it, core_BlackSwaptionEngine(curve(), 0.2))"],
    "core_EuropeanOption": ["on_market(it)"],
    "core_AmericanOption": ["on_market(it).NPV()"],
    "core_BermudanOption": ["on_market(it).NPV()"],
    "core_BarrierOption": ["on_market(it)"],
    "core_StructuredSwap": ["on_paths(it)"],
    "PricingEngine": [f"priced({instrument}(), it).NPV()"
                      for instrument in ("bond", "swap", "swaption")],
    "core_TimeGrid": ["generated([model()], times=it)"],
    "Parameter": ["core_HullWhite1FModel('rate', curve(), it, it)",
                  "core_BK1FModel('rate', curve(), it, constant(0.1))",
                  "core_BK1FModel('rate', curve(), constant(0.1), it)"],
    "core_ProcessValue": ["generated([model(), model('second'), model('third')], [it])"],
    "core_ProcessModel": [
        "generated([it], [core_SpotRateCalc('calc', it, 1.0, Compounded)], matched=True)",
        "generated([it])", "calibrated(it, helper())",
    ],
    "IRsgWrapper": ["it.reset()", "generated([model()], numbers=it)",
                    "core_RsgLatinHs(it, 4, 'invnormal').nextSequence()"],
    "IEvolverBase": ["it.generate()"],
    "PayoffMC": ["structured_swap(leg_info(coupon_mc(it)))"],
    "ConditionMC": ["core_ConditionPayoffMC(it, payoff(), payoff())"],
    "LegExerciseOption": ["leg_info(None, it)"],
    "LegInfo": ["structured_swap(it)"],
    "Constraint": ["minimised(constraint=it)", "minimised(DifferentialEvolution(), it)"],
    "EndCriteria": ["minimised(end=it)"],
    "OptimizationMethod": ["minimised(it)", "calibrated(model(), helper(), it)"],
    "SamplerGaussian": ["annealing(sampler=it)"],
    "SamplerLogNormal": ["annealing(LogNormalSimulatedAnnealing, it)"],
    "SamplerMirrorGaussian": ["annealing(MirrorGaussianSimulatedAnnealing, it)"],
    "TemperatureExponential": ["annealing(temperature=it)"],
    "CalibrationHelper": ["calibrated(model(), it)"],
}

# Patterns of the calls that fail whatever they are given.
NEVER_SUCCEED = [
    r"^Date\('.*', '", "^Instrument_errorEstimate", "^EndCriteria___call__",
    r"^core_(American|Bermudan|Barrier)Option_(theta|strikeSensitivity)\(",
    r"^core_(Swaption\(|CapHelper).*None", "^SwigPyIterator_(decr|previous|__isub__|__sub__)",
    "^(SwaptionVolatilityStructure|FloatingRateCouponPricer)___deref__",
]

# Patterns of the parameters for which a huge number is a valid request for a huge amount of work.
WORKLOADS = ["Rsg.skip"]
