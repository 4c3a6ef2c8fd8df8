#include "calcs/returns.hpp"

#include "utilities/nametable.hpp"

#include <cmath>

namespace scenariogenerator {
namespace {

enum Since { LastPoint, FirstPoint };

Real lessOne(Real ratio) {
    return ratio - 1.0;
}

template <Real (*fromRatio)(Real), Since since>
struct RatioReturnImpl : ReturnWrapperCalc::IReturnImpl {
    void impl_calc(const Array& x, const TimeGridExt&, Array& out) const override {
        out.at(0) = 1.0;
        for (Size i = 1; i < out.size(); ++i)
            out[i] = fromRatio(x[i] / x[since == FirstPoint ? 0 : i - 1]);
    }
};
using ReturnImpl = RatioReturnImpl<lessOne, LastPoint>;
using LogReturnImpl = RatioReturnImpl<std::log, LastPoint>;
using CumReturnImpl = RatioReturnImpl<lessOne, FirstPoint>;
using CumLogReturnImpl = RatioReturnImpl<std::log, FirstPoint>;

struct DifferenceReturnImpl : ReturnWrapperCalc::IReturnImpl {
    void impl_calc(const Array& x, const TimeGridExt&, Array& out) const override {
        out.at(0) = 0.0;
        for (Size i = 1; i < out.size(); ++i)
            out[i] = x[i] - x[i - 1];
    }
};

} // namespace

void ReturnWrapperCalc::initialize() {
    using ext::make_shared;
    const QuantLib::NameTable<ext::shared_ptr<IReturnImpl>> kinds{
        {"return", make_shared<ReturnImpl>()},
        {"returns", make_shared<ReturnImpl>()},
        {"logreturn", make_shared<LogReturnImpl>()},
        {"logreturns", make_shared<LogReturnImpl>()},
        {"cumreturn", make_shared<CumReturnImpl>()},
        {"cumreturns", make_shared<CumReturnImpl>()},
        {"cumlogreturn", make_shared<CumLogReturnImpl>()},
        {"cumlogreturns", make_shared<CumLogReturnImpl>()},
        {"diff", make_shared<DifferenceReturnImpl>()},
    };
    impl_ = kinds.parse(returnType_, "unknown return type : " + returnType_,
                        "return, logreturn, cumreturn, cumlogreturn, diff");
}

} // namespace scenariogenerator
