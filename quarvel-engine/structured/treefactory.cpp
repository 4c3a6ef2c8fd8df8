#include "structured/treefactory.hpp"

#include "structured/datenodes.hpp"

#include <initializer_list>

namespace QuantLib {
namespace {

//! The classes of one family by name. Unlike a NameTable, it minds the letter case.
template <class Base, class... Argument>
struct Family {
    using Maker = ext::shared_ptr<Base> (*)(const Argument&...);

    struct Entry {
        Maker maker;
        const char* name;
        const char* alias = name;
    };

    template <class Node>
    static ext::shared_ptr<Base> make(const Argument&... arguments) {
        return ext::make_shared<Node>(arguments...);
    }

    static Maker chosen(const std::string& name, const char* what,
                        std::initializer_list<Entry> table) {
        std::string available;
        for (const Entry& entry : table) {
            if (name == entry.name || name == entry.alias)
                return entry.maker;
            available.append(available.empty() ? "" : ", ").append(entry.name);
        }
        QL_FAIL("unknown " << what << " - " << name << " availables are [" << available << "]");
    }
};

} // namespace

SharedPayoff MakeDatesFunctionPayoffMC(const SharedPayoff& po, const std::vector<Date>& dates,
                                       const std::string& func_name) {
    using F = Family<PayoffMC, SharedPayoff, std::vector<Date>>;
    return F::chosen(func_name, "func_name for DatesFunctionPayoffMC",
                     {{F::make<MinimumDatesPayoffMC>, "minimum"},
                      {F::make<MaximumDatesPayoffMC>, "maximum"},
                      {F::make<AverageDatesPayoffMC>, "average"}})(po, dates);
}

SharedPayoff MakeBetweenDatesFunctionPayoffMC(const SharedPayoff& po, const Date& startDate,
                                              const Date& endDate, const std::string& func_name) {
    using F = Family<PayoffMC, SharedPayoff, Date, Date>;
    return F::chosen(func_name, "func_name for BetweenDatesFunctionPayoffMC",
                     {{F::make<MinimumBetweenDatesPayoffMC>, "minimum"},
                      {F::make<MaximumBetweenDatesPayoffMC>, "maximum"},
                      {F::make<AverageBetweenDatesPayoffMC>, "average"}})(po, startDate, endDate);
}

SharedPayoff MakeBinaryFunctionPayoffMC(const SharedPayoff& po1, const SharedPayoff& po2,
                                        const std::string& func_name) {
    using F = Family<PayoffMC, SharedPayoff, SharedPayoff>;
    return F::chosen(func_name, "func_name for BinaryFunctionPayoffMC",
                     {{F::make<MinPayoffMC>, "min"}, {F::make<MaxPayoffMC>, "max"}})(po1, po2);
}

SharedCondition MakeDatesConditionMC(const SharedCondition& condition,
                                     const std::vector<Date>& dates, const std::string& operand) {
    using F = Family<ConditionMC, SharedCondition, std::vector<Date>>;
    return F::chosen(operand, "operand for DatesCondition",
                     {{F::make<ANDDatesConditionMC>, "&&", "and"},
                      {F::make<ORDatesConditionMC>, "||", "or"}})(condition, dates);
}

SharedCondition MakeRelationalConditionMC(const SharedPayoff& po1, const std::string& operand,
                                          const SharedPayoff& po2) {
    using F = Family<ConditionMC, SharedPayoff, SharedPayoff>;
    return F::chosen(operand, "operand for RelationalCondition",
                     {{F::make<LessThanConditionMC>, "<", "lt"},
                      {F::make<LessThanEqualConditionMC>, "<=", "le"},
                      {F::make<EqualConditionMC>, "==", "eq"},
                      {F::make<NotEqualConditionMC>, "!=", "ne"},
                      {F::make<GreaterThanConditionMC>, ">", "gt"},
                      {F::make<GreaterThanEqualConditionMC>, ">=", "ge"}})(po1, po2);
}

} // namespace QuantLib
