#pragma once

#include "termstructures/extrapolation.hpp"
#include "termstructures/shocks.hpp"

#include <ql/termstructures/yieldtermstructure.hpp>

#include <string>
#include <vector>

namespace QuantLib {

//! What our yield curves add to the library's: an extrapolation, shocks and their pillars.
/*! A mix-in. Holders and handles keep the library's YieldTermStructure; see extensionOf. */
class YieldTermStructureExt : public Shockable {
  public:
    virtual ~YieldTermStructureExt() = default;

    //! Empty until one is set.
    virtual const ext::shared_ptr<Extrapolation>& extrapolation() const { return extrapolation_; }
    //! Only stores it; a curve that consults its extrapolation fits it first.
    virtual void set_extrapolation(const ext::shared_ptr<Extrapolation>& extrapolation) {
        extrapolation_ = extrapolation;
    }

    //! Empty for a curve that has no pillars of its own.
    virtual std::vector<Date> pillarDates() const { return {}; }
    virtual std::vector<Time> pillarTimes() const { return {}; }
    virtual std::vector<Real> pillarValues() const { return {}; }

    virtual std::string json_serialize() const { return {}; }
    virtual ext::shared_ptr<YieldTermStructure>
    shocked_clone(const ext::shared_ptr<ShockTrait>&) const {
        QL_FAIL("not implemented");
    }

  private:
    ext::shared_ptr<Extrapolation> extrapolation_;
};

//! Empty, and so failing when used, for a plain curve of the library.
inline ext::shared_ptr<YieldTermStructureExt>
extensionOf(const ext::shared_ptr<YieldTermStructure>& curve) {
    return ext::dynamic_pointer_cast<YieldTermStructureExt>(curve);
}

//! A curve of the library with the mix-in as it is.
template <class Curve>
class Extended : public Curve, public YieldTermStructureExt {
  public:
    using Curve::Curve;
};

} // namespace QuantLib
