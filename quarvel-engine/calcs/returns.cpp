#include "calcs/returns.hpp"

#include "utilities/nametable.hpp"

namespace scenariogenerator {
namespace {

enum Since { LastPoint, FirstPoint };

Real simple(Real ratio) {
    return ratio - 1.0;
}

Real logarithmic(Real ratio) {
    return std::log(ratio);
}

template <Real (*fromRatio)(Real), Since since>
void returns(const Array& x, Array& out) {
    out.at(0) = 1.0;
    for (Size i = 1; i < out.size(); ++i)
        out[i] = fromRatio(x[i] / x[since == FirstPoint ? 0 : i - 1]);
}

void differences(const Array& x, Array& out) {
    out.at(0) = 0.0;
    for (Size i = 1; i < out.size(); ++i)
        out[i] = x[i] - x[i - 1];
}

const QuantLib::NameTable<ReturnWrapperCalc::Formula> formulas{
    {"return", returns<simple, LastPoint>},
    {"returns", returns<simple, LastPoint>},
    {"logreturn", returns<logarithmic, LastPoint>},
    {"logreturns", returns<logarithmic, LastPoint>},
    {"cumreturn", returns<simple, FirstPoint>},
    {"cumreturns", returns<simple, FirstPoint>},
    {"cumlogreturn", returns<logarithmic, FirstPoint>},
    {"cumlogreturns", returns<logarithmic, FirstPoint>},
    {"diff", differences},
};

} // namespace

ReturnWrapperCalc::ReturnWrapperCalc(std::string name, const boost::shared_ptr<ProcessValue>& pv,
                                     const std::string& return_type)
: UnaryWrapperCalc(std::move(name), pv),
  formula_(formulas.parse(return_type, "unknown return type : " + return_type,
                          "return, logreturn, cumreturn, cumlogreturn, diff")) {}

} // namespace scenariogenerator
