#include "expectations.hpp"
#include "indexes/indexmanager.hpp"
#include "indexes/krwcd.hpp"
#include "indexes/marketconvension.hpp"
#include "indexes/namedindex.hpp"
#include "termstructures/flatforward.hpp"

#include <ql/currencies/asia.hpp>

using namespace QuantLib;

namespace {

const Date day(5, March, 2021);

class Indexes : public testing::Test {
  protected:
    Indexes() { IndexManager::instance().clearHistories(); }
    ~Indexes() override { IndexManager::instance().clearHistories(); }

    const ext::shared_ptr<YieldTermStructure> curve =
        ext::make_shared<FlatForwardExt>(day, NullCalendar(), 0.02, Actual365Fixed());
};

NamedIborIndex named(const std::string& name) {
    return NamedIborIndex(name, "nofamily", 3 * Months, 1, KRWCurrency(), NullCalendar(), Following,
                          false, Actual365Fixed());
}

} // namespace

TEST_F(Indexes, AGivenNameIsTheOnlyKeyOfTheFixings) {
    named("myIndex").addFixing(day, 0.01);
    EXPECT_EQ(named("MYINDEX").fixing(day), 0.01);
    EXPECT_EQ(IndexManager::instance().histories(), std::vector<std::string>{"MYINDEX"});
    EXPECT_EQ(IndexManagerExt::instance().getIndex("myindex", day), 0.01);
    EXPECT_EQ(IndexManagerExt::instance().getIndex("myindex", day + 1), Null<Real>());
}

TEST_F(Indexes, CurvesAreStoredByNameAndExactDate) {
    IndexManagerExt& store = IndexManagerExt::instance();
    IndexManagerExt::CurveHistory history;
    history[day] = curve;
    store.setCurveHistory("won", history);
    EXPECT_EQ(store.getCurve("WON", day), curve);
    EXPECT_EQ(store.getCurve("won", day + 1), nullptr);
    store.setCurveHistory("won", {});
}

TEST_F(Indexes, CertificatesOfDepositRunForWeeksAtLeast) {
    EXPECT_EQ(KrwCD(7 * Days).tenor().units(), Weeks);
    EXPECT_FAILS_WITH(KrwCD(1 * Days),
                      "for daily tenors (1D) dedicated DailyTenor constructor must be used");
}

TEST_F(Indexes, ARelinkableCloneHasItsOwnCurve) {
    const auto index = MakeIborIndexExt("krwcd", "3M");
    RelinkableHandle<YieldTermStructure> handle;
    const auto clone = index->clone_rh(handle);
    handle.linkTo(curve);
    EXPECT_EQ(*clone->forwardingTermStructure(), curve);
    EXPECT_TRUE(index->forwardingTermStructure().empty());
}
