#include "curves/marketcurverate.hpp"

#include "utilities/nametable.hpp"

namespace QuantLib {

MarketCurveRate::Type MarketCurveRate::parse(const std::string& text) {
    static const NameTable<Type> types{{"Cash", Cash}, {"Swap", Swap}, {"Bond", Bond}};
    const std::optional<Type> type = types.find(text);
    QL_REQUIRE(type, "unknown type : " << text);
    return *type;
}

} // namespace QuantLib
