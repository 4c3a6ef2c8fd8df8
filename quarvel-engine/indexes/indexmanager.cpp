#include "indexes/indexmanager.hpp"

#include "utilities/text.hpp"

namespace QuantLib {

IndexManagerExt& IndexManagerExt::instance() {
    static IndexManagerExt manager;
    return manager;
}

Real IndexManagerExt::getIndex(const std::string& name, const Date& date) const {
    return IndexManager::instance().getHistory(name)[date];
}

ext::shared_ptr<YieldTermStructure> IndexManagerExt::getCurve(const std::string& name,
                                                              const Date& date) {
    const CurveHistory& history = getCurveHistory(name);
    const auto found = history.find(date);
    return found == history.end() ? nullptr : found->second;
}

const IndexManagerExt::CurveHistory& IndexManagerExt::getCurveHistory(const std::string& name) {
    return curves_[upperCased(name)];
}

void IndexManagerExt::setCurveHistory(const std::string& name, const CurveHistory& history) {
    curves_[upperCased(name)] = history;
}

void addFixings(Index& index, const std::vector<Date>& dates, const std::vector<Real>& fixings) {
    QL_REQUIRE(fixings.size() >= dates.size(),
               "fixings size (" << fixings.size() << ") is less than fixing dates size ("
                                << dates.size() << ")");
    index.addFixings(dates.begin(), dates.end(), fixings.begin());
}

} // namespace QuantLib
