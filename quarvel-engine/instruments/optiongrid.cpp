#include "instruments/optiongrid.hpp"

#include "time/dates.hpp"
#include "utilities/nametable.hpp"

#include <ql/settings.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace QuantLib {
namespace {

enum Input { Spot, Rf, Div, Vol, Strike, MaturityTime, MaturityDate, EvalDate, InputCount };
enum class Operand { Add, Subtract, Multiply, Divide, Replace };

//! The inputs of one point as plain numbers, dates as serial numbers.
using Inputs = std::array<Real, InputCount>;

//! One parameter of the run.
struct Move {
    Input input;
    Operand operand;

    void apply(Inputs& inputs, Real value) const {
        Real& x = inputs[input];
        switch (operand) {
        case Operand::Add:
            x += value;
            break;
        case Operand::Subtract:
            x -= value;
            break;
        case Operand::Multiply:
            x *= value;
            break;
        case Operand::Divide:
            x /= value;
            break;
        case Operand::Replace:
            x = value;
        }
    }
};

template <class T>
T named(const NameTable<T>& table, const std::string& name, const char* kind) {
    const std::optional<T> value = table.find(name);
    QL_REQUIRE(value, "unknown " << kind << " : " << name << "\n available - " << table.names());
    return *value;
}

OptionResult resultNamed(const std::string& name) {
    static const NameTable<OptionResult> results = {
        {"npv", OptionResult::NPV},       {"delta", OptionResult::Delta},
        {"gamma", OptionResult::Gamma},   {"vega", OptionResult::Vega},
        {"theta", OptionResult::Theta},   {"rho", OptionResult::Rho},
        {"divrho", OptionResult::DivRho}, {"payoff", OptionResult::Payoff}};
    return named(results, name, "result_name");
}

std::vector<Move> movesOf(const CalculateManyParameter& parameter) {
    static const NameTable<Input> inputs = {{"spot", Spot},
                                            {"rf", Rf},
                                            {"div", Div},
                                            {"vol", Vol},
                                            {"strike", Strike},
                                            {"maturitytime", MaturityTime},
                                            {"maturitydate", MaturityDate},
                                            {"evaldate", EvalDate}};
    static const NameTable<Operand> operands = {{"+", Operand::Add},
                                                {"-", Operand::Subtract},
                                                {"*", Operand::Multiply},
                                                {"/", Operand::Divide},
                                                {"=", Operand::Replace}};
    std::vector<Move> moves;
    for (Size p = 0; p < parameter.parameterNames.size(); ++p)
        moves.push_back({named(inputs, parameter.parameterNames[p], "parameter_name"),
                         named(operands, parameter.operands[p], "operand")});
    return moves;
}

void checkValues(const CalculateManyParameter& parameter, const std::vector<Move>& moves) {
    const auto& values = parameter.values;
    if (parameter.dimension == 2) {
        QL_REQUIRE(moves.size() == 2, "parameter names size must be 2");
        QL_REQUIRE(values.size() == 2, "column size must be 2");
    }
    QL_REQUIRE(values.size() >= moves.size(),
               "values size(" << values.size() << ") is less than parameterNames size("
                              << moves.size() << ")");
    for (Size p = 0; p < moves.size(); ++p) {
        const Size used = values[parameter.dimension == 1 ? 0 : p].size();
        QL_REQUIRE(values[p].size() >= used, "values[" << p << "] size(" << values[p].size()
                                                       << ") is less than values[0] size(" << used
                                                       << ")");
        QL_REQUIRE(moves[p].operand != Operand::Divide ||
                       std::count(values[p].begin(), values[p].begin() + used, 0.0) == 0,
                   "division by zero in parameter " << parameter.parameterNames[p]);
    }
}

//! Whether the maturity is given by its time; of time and date, the one named last decides.
bool maturityFollowsTime(const std::vector<Move>& moves) {
    const auto last = std::find_if(moves.rbegin(), moves.rend(), [](const Move& move) {
        return move.input == MaturityTime || move.input == MaturityDate;
    });
    return last != moves.rend() && last->input == MaturityTime;
}

Inputs inputsOf(const OptionPoint& point) {
    const auto maturity = Real(serialNumber(point.maturity));
    const auto today = Real(serialNumber(point.referenceDate));
    return {point.spot, point.rf, point.div, point.vol, point.strike, (maturity - today) / 365.0,
            maturity,   today};
}

Date dateOf(Real serial) {
    QL_REQUIRE(std::abs(serial) < 1e15,
               "Date's serial number (" << serial << ") outside allowed range");
    return dateFromSerial(BigInteger(serial));
}

} // namespace

Matrix
OneAssetOptionPortfolioCalculateMany::calculateMany(const Instrument& option,
                                                    const CalculateManyParameter& parameter) const {
    const std::vector<Move> moves = movesOf(parameter);
    const OptionResult result = resultNamed(parameter.resultName);
    checkValues(parameter, moves);

    const Option::arguments terms = termsOf(option);
    OptionPoint point(market(), terms);
    const Inputs base = inputsOf(point);
    const bool byTime = maturityFollowsTime(moves);
    const bool liveOnLastDay = Settings::instance().includeReferenceDateEvents();

    const auto resultOf = [&](const Inputs& x) {
        point.spot = x[Spot];
        point.rf = x[Rf];
        point.div = x[Div];
        point.vol = x[Vol];
        point.strike = x[Strike];
        if (result == OptionResult::Payoff)
            return point.payoff();

        const Real today = std::round(x[EvalDate]);
        const Real maturity =
            byTime ? today + std::round(365.0 * x[MaturityTime]) : std::round(x[MaturityDate]);
        if (maturity < today || (maturity == today && !liveOnLastDay))
            return 0.0;
        point.referenceDate = dateOf(today);
        point.maturity = dateOf(maturity);
        return resultAt(result, point, *terms.exercise);
    };

    const auto& values = parameter.values;
    const bool crossed = parameter.dimension == 2;
    Matrix results(values[0].size(), crossed ? values[1].size() : 1);
    for (Size i = 0; i < results.rows(); ++i) {
        for (Size j = 0; j < results.columns(); ++j) {
            Inputs inputs = base;
            for (Size p = 0; p < moves.size(); ++p)
                moves[p].apply(inputs, values[p][crossed && p == 1 ? j : i]);
            results[i][j] = resultOf(inputs);
        }
    }
    return results;
}

} // namespace QuantLib
