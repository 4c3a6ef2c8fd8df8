#include "calcs/functions.hpp"

#include "math/exponentials.hpp"
#include "utilities/nametable.hpp"

#include <algorithm>
#include <functional>

namespace scenariogenerator {
namespace {

void takeLogarithms(Array& values) {
    for (Real& x : values)
        x = std::log(x);
}

template <class Better>
void choose(Array& values, const Array& rivals) {
    for (Size i = 0; i < values.size(); ++i)
        values[i] = Better()(rivals[i], values[i]) ? rivals[i] : values[i];
}

const QuantLib::NameTable<PathFunction> functions{{"log", takeLogarithms},
                                                  {"exp", QuantLib::exponentiate}};
const QuantLib::NameTable<PathChoice> choices{{"min", choose<std::less<>>},
                                              {"max", choose<std::greater<>>}};

} // namespace

UnaryFunctionWrapperCalc::UnaryFunctionWrapperCalc(std::string name,
                                                   const boost::shared_ptr<ProcessValue>& pv,
                                                   std::string func_type)
: UnaryWrapperCalc(std::move(name), pv), funcType_(std::move(func_type)),
  function_(functions.parse(funcType_, "unknown unary function type : " + funcType_)) {}

void UnaryFunctionWrapperCalc::calculate_path(const Array& path, const TimeGridExt&,
                                              Array& out) const {
    std::copy_n(path.begin(), out.size(), out.begin());
    function_(out);
}

BinaryFunctionWrapperCalc::BinaryFunctionWrapperCalc(std::string name,
                                                     const boost::shared_ptr<ProcessValue>& pv1,
                                                     const boost::shared_ptr<ProcessValue>& pv2,
                                                     std::string func_type)
: BinaryWrapperCalc(std::move(name), pv1, pv2), funcType_(std::move(func_type)),
  choose_(choices.parse(funcType_, "unknown binary function type : " + funcType_)) {}

void BinaryFunctionWrapperCalc::calculate_path(const Array& first, const Array& second,
                                               const TimeGridExt&, Array& out) const {
    std::copy_n(first.begin(), out.size(), out.begin());
    choose_(out, second);
}

MultaryFunctionWrapperCalc::MultaryFunctionWrapperCalc(std::string name,
                                                       const ProcessValues& pv_arr,
                                                       std::string func_type)
: MultaryWrapperCalc(std::move(name), pv_arr), funcType_(std::move(func_type)),
  choose_(choices.parse(funcType_, "unknown multary function type : " + funcType_)) {
    QL_REQUIRE(pv_arr.size() >= 2, "processvalue size must be greater than 2");
}

void MultaryFunctionWrapperCalc::calculate_path(const Paths& paths, const TimeGridExt&,
                                                Array& out) const {
    std::copy_n(paths[0]->begin(), out.size(), out.begin());
    for (Size k = 1; k < paths.size(); ++k)
        choose_(out, *paths[k]);
}

} // namespace scenariogenerator
