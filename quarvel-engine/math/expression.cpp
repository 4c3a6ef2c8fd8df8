#include "math/expression.hpp"

#include "utilities/text.hpp"

#include <ql/errors.hpp>

// Left out are fused special cases and packages that we do not register: the language is the same,
// and this file compiles in a fraction of the time.
#define exprtk_disable_enhanced_features
#define exprtk_disable_superscalar_unroll
#define exprtk_disable_rtl_io
#define exprtk_disable_rtl_io_file
#define exprtk_disable_rtl_vecops
// Without this, a slice of a text can crash.
#define exprtk_enable_range_runtime_checks
#include <mrpt/3rdparty/exprtk.hpp>

// exprtk's own check also runs while it parses, when no size is known, and then refuses s[1:].
template <>
bool exprtk::details::range_pack<QuantLib::Real>::range_runtime_check(std::size_t r0,
                                                                      std::size_t r1,
                                                                      std::size_t size) const {
    const bool sizeIsKnown = size != std::numeric_limits<std::size_t>::max();
    QL_REQUIRE(!sizeIsKnown || std::max(r0, r1) < size,
               "math expr range error : outside a text of length " << size);
    return r0 <= r1;
}

namespace QuantLib {
namespace {

//! Ends a loop that would keep the interpreter for ever.
class LoopLimit : public exprtk::loop_runtime_check {
  public:
    LoopLimit(std::string text, Size rounds) : text_(std::move(text)) {
        loop_set = e_all_loops;
        max_loop_iterations = rounds;
    }

    void handle_runtime_violation(const violation_context&) override {
        QL_FAIL("math expr loop exceeds " << max_loop_iterations << " iterations : " << text_);
    }

  private:
    std::string text_;
};

//! Refuses, from the tokens alone, what would crash the parser or the formula.
void requireSupported(const std::string& text, const std::string& complaint) {
    using exprtk::lexer::token;
    exprtk::lexer::generator tokens;
    tokens.process(text);
    const auto isWord = [&](Size i, const char* word) {
        return tokens[i].type == token::e_symbol && lowerCased(tokens[i].value) == word;
    };

    Size branches = 0;
    for (Size i = 0; i + 2 < tokens.size(); ++i) {
        // No index into a vector is checked, and parsing one already fills up to 16 GB.
        QL_REQUIRE(!isWord(i, "var") || tokens[i + 2].type != token::e_lsqrbracket,
                   complaint << "local vectors are not supported");
        // The parser limits every other recursion. A few thousand of these overflow the stack.
        branches += isWord(i, "else") && isWord(i + 1, "if");
        QL_REQUIRE(branches <= 1000, complaint << "more than 1000 'else if' are not supported");
    }
}

} // namespace

//! The formula refers to the other members by address, so none of them may move.
struct Expression::Compiled {
    std::vector<Real> arguments;
    LoopLimit loopLimit;
    exprtk::expression<Real> formula;
};

Expression::Expression(const std::string& text, const std::vector<std::string>& variables,
                       Size loopLimit)
: compiled_(
      new Compiled{std::vector<Real>(variables.size(), 0.0), LoopLimit(text, loopLimit), {}}) {
    exprtk::symbol_table<Real> symbols;
    for (Size i = 0; i < variables.size(); ++i)
        symbols.add_variable(variables[i], compiled_->arguments[i]);
    symbols.add_constants();
    compiled_->formula.register_symbol_table(symbols);

    const std::string complaint = "math expr parsing error : " + text + "\n";
    requireSupported(text, complaint);

    exprtk::parser<Real> parser;
    parser.register_loop_runtime_check(compiled_->loopLimit);
    QL_REQUIRE(parser.compile(text, compiled_->formula), complaint << parser.error());
}

Expression::~Expression() = default;

Real* Expression::arguments() {
    return compiled_->arguments.data();
}

Real Expression::value() {
    return compiled_->formula.value();
}

} // namespace QuantLib
