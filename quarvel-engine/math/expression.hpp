#pragma once

#include <ql/types.hpp>

#include <memory>
#include <string>
#include <vector>

namespace QuantLib {

//! A user's formula in named variables and pi, epsilon and inf, compiled once.
class Expression {
  public:
    //! A loop that runs longer than the limit, by default some seconds, is taken to be endless.
    Expression(const std::string& text, const std::vector<std::string>& variables,
               Size loopLimit = 1'000'000'000);
    ~Expression();

    //! The values of the variables, in their order. The formula may assign to them.
    Real* arguments();
    //! Fails if the formula loops without end.
    Real value();

  private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

} // namespace QuantLib
