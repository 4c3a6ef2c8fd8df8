#include "instruments/results.hpp"

#include "instruments/instrumentstate.hpp"
#include "instruments/portfolio.hpp"
#include "math/matrices.hpp"
#include "utilities/nametable.hpp"

#include <ql/instruments/oneassetoption.hpp>

using namespace QuantLib;

namespace VizuzOzuViz {
namespace {

Real optionResult(const OneAssetOption& option, const std::string& resultType) {
    using Reader = Real (OneAssetOption::*)() const;
    static const NameTable<Reader> readers = {
        {"npv", &OneAssetOption::NPV},           {"delta", &OneAssetOption::delta},
        {"gamma", &OneAssetOption::gamma},       {"vega", &OneAssetOption::vega},
        {"theta", &OneAssetOption::thetaPerDay}, {"rho", &OneAssetOption::rho},
        {"divrho", &OneAssetOption::dividendRho}};
    const std::optional<Reader> reader = readers.find(resultType);
    QL_REQUIRE(reader,
               "unknown resultType :" << resultType << "\n available - " << readers.names());
    applyExpiry(option);
    return (option.**reader)();
}

} // namespace

std::vector<double> ResultsHelper::results(const ext::shared_ptr<Instrument>& instrument,
                                           const std::string& resultType) {
    if (const auto portfolio = ext::dynamic_pointer_cast<PortfolioInstrument>(instrument))
        return portfolio->get_results(resultType);
    const auto option = ext::dynamic_pointer_cast<OneAssetOption>(instrument);
    QL_REQUIRE(option, "not support results : " << resultType);
    return {optionResult(*option, resultType)};
}

Matrix CalculationManyHelper::calculate_many(const ext::shared_ptr<Instrument>& instrument,
                                             const CalculateManyParameter& parameter) {
    if (const auto portfolio = ext::dynamic_pointer_cast<PortfolioInstrument>(instrument))
        return portfolio->calculate_many(parameter);
    const auto engine = ext::dynamic_pointer_cast<PortfolioCalculateMany>(engineOf(*instrument));
    QL_REQUIRE(engine, "not support instrument");
    return engine->calculateMany(*instrument, parameter);
}

std::vector<double>
CalculationManyHelper::calculate_many_arr(const ext::shared_ptr<Instrument>& instrument,
                                          const CalculateManyParameter& parameter) {
    const Matrix results = calculate_many(instrument, parameter);
    std::vector<double> column(results.rows());
    for (Size i = 0; i < column.size(); ++i)
        column[i] = results[i][0];
    return column;
}

std::vector<std::vector<double>>
CalculationManyHelper::calculate_many_arr2d(const ext::shared_ptr<Instrument>& instrument,
                                            const CalculateManyParameter& parameter) {
    return rowsOf(calculate_many(instrument, parameter));
}

} // namespace VizuzOzuViz
