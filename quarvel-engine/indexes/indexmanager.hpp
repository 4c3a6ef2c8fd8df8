#pragma once

#include <ql/index.hpp>
#include <ql/termstructures/yieldtermstructure.hpp>

#include <map>
#include <string>
#include <vector>

namespace QuantLib {

//! The companion of the library's fixing store, with a series of curves for each name.
/*! Names are read in any letter case, and asking about an unknown one enters it. */
class IndexManagerExt {
  public:
    // The library's TimeSeries has no null value for a pointer.
    using CurveHistory = std::map<Date, ext::shared_ptr<YieldTermStructure>>;

    static IndexManagerExt& instance();

    //! The fixing at exactly that date, or the null real.
    Real getIndex(const std::string& name, const Date& date) const;
    //! The curve at exactly that date, or an empty pointer.
    ext::shared_ptr<YieldTermStructure> getCurve(const std::string& name, const Date& date);

    const CurveHistory& getCurveHistory(const std::string& name);
    void setCurveHistory(const std::string& name, const CurveHistory& history);

  private:
    IndexManagerExt() = default;

    std::map<std::string, CurveHistory> curves_;
};

//! Stores a fixing for each date, without overwriting; further values are ignored.
void addFixings(Index& index, const std::vector<Date>& dates, const std::vector<Real>& fixings);

} // namespace QuantLib
