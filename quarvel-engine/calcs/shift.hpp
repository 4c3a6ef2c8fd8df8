#pragma once

#include "calcs/wrappercalc.hpp"

#include <ql/utilities/null.hpp>

namespace scenariogenerator {

//! The source's path, later by a number of steps, or earlier if that number is negative.
class ShiftWrapperCalc : public UnaryWrapperCalc {
  public:
    //! Without a fill value, the vacated points repeat what the source has at the first of them.
    ShiftWrapperCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv, int shift,
                     Real fill_value = QuantLib::Null<Real>())
    : UnaryWrapperCalc(std::move(name), pv), shift_(shift), fillValue_(fill_value) {}

    std::string type() const override { return "shift"; }
    void calculate_path(const Array& path, const TimeGridExt&, Array& out) const override;

  private:
    void prepare(const TimeGridExt& grid) override;
    //! The size of the shift, which must leave something of a path of so many points.
    Size stepsWithin(Size points) const;

    int shift_;
    Real fillValue_;
};

} // namespace scenariogenerator
