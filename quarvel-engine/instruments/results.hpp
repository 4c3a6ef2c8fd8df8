// The results of an option or a portfolio by name, at one point or over a grid.
#pragma once

#include "instruments/calculatemany.hpp"

#include <string>
#include <vector>

namespace VizuzOzuViz {

struct ResultsHelper {
    //! One value: npv, delta, gamma, vega, theta (per day), rho or divrho.
    static std::vector<double>
    results(const QuantLib::ext::shared_ptr<QuantLib::Instrument>& instrument,
            const std::string& resultType);
};

struct CalculationManyHelper {
    static QuantLib::Matrix
    calculate_many(const QuantLib::ext::shared_ptr<QuantLib::Instrument>& instrument,
                   const QuantLib::CalculateManyParameter& parameter);

    //! The first column.
    static std::vector<double>
    calculate_many_arr(const QuantLib::ext::shared_ptr<QuantLib::Instrument>& instrument,
                       const QuantLib::CalculateManyParameter& parameter);

    //! The rows.
    static std::vector<std::vector<double>>
    calculate_many_arr2d(const QuantLib::ext::shared_ptr<QuantLib::Instrument>& instrument,
                         const QuantLib::CalculateManyParameter& parameter);
};

} // namespace VizuzOzuViz
