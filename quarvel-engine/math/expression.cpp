#include "math/expression.hpp"

#include <ql/errors.hpp>

// Left out are fused special cases and packages that we do not register: the language is the same,
// and this file compiles in a fraction of the time.
#define exprtk_disable_enhanced_features
#define exprtk_disable_superscalar_unroll
#define exprtk_disable_rtl_io
#define exprtk_disable_rtl_io_file
#define exprtk_disable_rtl_vecops
// Without this, a slice of a text can crash. The price is that s[1:] must be written s[1:s[] - 1].
#define exprtk_enable_range_runtime_checks
#include <mrpt/3rdparty/exprtk.hpp>

namespace QuantLib {
namespace {

using Parser = exprtk::parser<Real>;

//! Ends a loop that would keep the interpreter for ever.
class LoopLimit : public exprtk::loop_runtime_check {
  public:
    explicit LoopLimit(std::string text) : text_(std::move(text)) {
        loop_set = e_all_loops;
        max_loop_iterations = 10'000'000;
    }

    void handle_runtime_violation(const violation_context&) override {
        QL_FAIL("math expr loop exceeds " << max_loop_iterations << " iterations : " << text_);
    }

  private:
    std::string text_;
};

bool declaresVector(Parser& parser) {
    Parser::dependent_entity_collector::symbol_list_t symbols;
    parser.dec().symbols(symbols);
    return std::any_of(symbols.begin(), symbols.end(), [](const auto& symbol) {
        return symbol.second == Parser::e_st_local_vector;
    });
}

} // namespace

//! The formula refers to the other members by address, so none of them may move.
struct Expression::Compiled {
    std::vector<Real> arguments;
    LoopLimit loopLimit;
    exprtk::expression<Real> formula;
};

Expression::Expression(const std::string& text, const std::vector<std::string>& variables)
: compiled_(new Compiled{std::vector<Real>(variables.size(), 0.0), LoopLimit(text), {}}) {
    exprtk::symbol_table<Real> symbols;
    for (Size i = 0; i < variables.size(); ++i)
        symbols.add_variable(variables[i], compiled_->arguments[i]);
    symbols.add_constants();
    compiled_->formula.register_symbol_table(symbols);

    Parser parser;
    parser.dec().collect_variables() = true;
    parser.register_loop_runtime_check(compiled_->loopLimit);
    const std::string complaint = "math expr parsing error : " + text + "\n";
    QL_REQUIRE(parser.compile(text, compiled_->formula), complaint << parser.error());
    // exprtk checks no index into them.
    QL_REQUIRE(!declaresVector(parser), complaint << "local vectors are not supported");
}

Expression::~Expression() = default;

Real* Expression::arguments() {
    return compiled_->arguments.data();
}

Real Expression::value() {
    return compiled_->formula.value();
}

} // namespace QuantLib
