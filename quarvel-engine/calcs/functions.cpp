#include "calcs/functions.hpp"

#include "utilities/nametable.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace scenariogenerator {
namespace {

using ext::make_shared;
using QuantLib::NameTable;

template <Real (*function)(Real)>
struct UnaryFunctionImpl : UnaryFunctionWrapperCalc::IFunctionImpl {
    void impl_calc(const Array& x, const TimeGridExt&, Array& out) const override {
        std::transform(x.begin(), x.begin() + out.size(), out.begin(), function);
    }
};
using LogUnaryFunctionImpl = UnaryFunctionImpl<std::log>;
using ExpUnaryFunctionImpl = UnaryFunctionImpl<std::exp>;

//! The second value where it is better; a tie or a NaN gives the first.
template <class Better>
void choose(const Array& x1, const Array& x2, Array& out) {
    for (Size i = 0; i < out.size(); ++i)
        out[i] = Better()(x2[i], x1[i]) ? x2[i] : x1[i];
}

template <class Better>
struct BinaryFunctionImpl : BinaryFunctionWrapperCalc::IFunctionImpl {
    void impl_calc(const Array& x1, const Array& x2, const TimeGridExt&,
                   Array& out) const override {
        choose<Better>(x1, x2, out);
    }
};
using MinBinaryFunctionImpl = BinaryFunctionImpl<std::less<>>;
using MaxBinaryFunctionImpl = BinaryFunctionImpl<std::greater<>>;

template <class Better>
struct MultaryFunctionImpl : MultaryFunctionWrapperCalc::IFunctionImpl {
    void impl_calc(const WrapperCalc::Paths& paths, const TimeGridExt&, Array& out) const override {
        std::copy_n(paths[0]->begin(), out.size(), out.begin());
        for (Size k = 1; k < paths.size(); ++k)
            choose<Better>(out, *paths[k], out);
    }
};
using MinMultaryFunctionImpl = MultaryFunctionImpl<std::less<>>;
using MaxMultaryFunctionImpl = MultaryFunctionImpl<std::greater<>>;

} // namespace

void UnaryFunctionWrapperCalc::initialize() {
    const NameTable<ext::shared_ptr<IFunctionImpl>> functions{
        {"log", make_shared<LogUnaryFunctionImpl>()}, {"exp", make_shared<ExpUnaryFunctionImpl>()}};
    impl_ = functions.parse(funcType_, "unknown unary function type : " + funcType_);
}

void BinaryFunctionWrapperCalc::initialize() {
    const NameTable<ext::shared_ptr<IFunctionImpl>> functions{
        {"min", make_shared<MinBinaryFunctionImpl>()},
        {"max", make_shared<MaxBinaryFunctionImpl>()}};
    impl_ = functions.parse(funcType_, "unknown binary function type : " + funcType_);
}

void MultaryFunctionWrapperCalc::initialize() {
    const NameTable<ext::shared_ptr<IFunctionImpl>> functions{
        {"min", make_shared<MinMultaryFunctionImpl>()},
        {"max", make_shared<MaxMultaryFunctionImpl>()}};
    impl_ = functions.parse(funcType_, "unknown multary function type : " + funcType_);
}

} // namespace scenariogenerator
