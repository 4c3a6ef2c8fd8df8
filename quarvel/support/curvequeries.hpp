#pragma once

#include "termstructures/curvefunctions.hpp"

//! Stands in for a curve's holder or handle, and answers with our functions in the library's place.
class CurveQueries {
  public:
    using Curve = QuantLib::YieldTermStructure;

    explicit CurveQueries(const boost::shared_ptr<Curve>& holder) : curve_(*holder) {}
    explicit CurveQueries(const QuantLib::Handle<Curve>& handle) : CurveQueries(*handle) {}

    const CurveQueries* operator->() const { return this; }

    template <class... Arguments>
    auto discount(const Arguments&... arguments) const {
        return QuantLib::discount(curve_, arguments...);
    }
    template <class... Arguments>
    auto zeroRate(const Arguments&... arguments) const {
        return QuantLib::zeroRate(curve_, arguments...);
    }
    template <class... Arguments>
    auto forwardRate(const Arguments&... arguments) const {
        return QuantLib::forwardRate(curve_, arguments...);
    }

  private:
    const Curve& curve_;
};
