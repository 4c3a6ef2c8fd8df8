#include "structured/mcstructuredswapengine.hpp"

#include "results/scenarioresultreader.hpp"
#include "structured/binding.hpp"
#include "structured/couponmc.hpp"
#include "structured/indexmc.hpp"
#include "structured/longstaffschwartz.hpp"
#include "time/evaluationdate.hpp"
#include "time/southkorea.hpp"
#include "time/timestamp.hpp"
#include "utilities/text.hpp"

#include <ctime>
#include <functional>
#include <optional>

namespace QuantLib {
namespace {

//! The rule for exercise is fitted on at most so many paths, the first of the file.
constexpr Size regressionSampleCap = 1000;

//! Values one leg path by path, and keeps its coupons' totals.
class LegValuation {
  public:
    LegValuation(const LegInfo& leg, Binding& binding) : binding_(binding) {
        for (const auto& flow : leg.coupons()) {
            auto* coupon = dynamic_cast<CouponMC*>(flow.get());
            QL_REQUIRE(coupon, "CouponMC class is required for mc simulation");
            if (Term* amount = coupon->bind(binding))
                live_.push_back({coupon, amount});
            else
                paid_.push_back(coupon);
        }
        tails_.assign(live_.size() + 1, 0.0);
    }

    //! The item holds the factor from the grid's start, which is rebased to a later date.
    void discountWith(const std::string& item, const TimeGridExt& grid) {
        item_.emplace(item);
        if (binding_.evaluationDate() > grid.refDate())
            base_ = binding_.term(*item_, binding_.moment(binding_.evaluationDate()));
        for (Payment& payment : live_)
            payment.discount = discount(payment.coupon->date());
    }

    Term* discount(const Date& date) const {
        Term* factor = binding_.term(*item_, binding_.moment(date));
        return base_ ? binding_.apply(std::divides<>(), factor, base_) : factor;
    }

    void add(const ScenarioPath& path) {
        for (Size i = live_.size(); i-- > 0;) {
            Payment& payment = live_[i];
            const Real amount = (*payment.amount)(path), pv = amount * (*payment.discount)(path);
            payment.totalAmount += amount;
            payment.totalPv += pv;
            tails_[i] = tails_[i + 1] + pv;
        }
        total_ += tails_.front();
    }

    //! Where the coupons start that are paid after the date.
    Size firstAfter(const Date& date) const {
        const auto isPaidBy = [&](const Payment& payment) {
            return payment.coupon->date() <= date;
        };
        return std::partition_point(live_.begin(), live_.end(), isPaidBy) - live_.begin();
    }

    //! The value of the coupons from that one on, on the path added last.
    Real valueFrom(Size first) const { return tails_[first]; }
    //! The sum of the leg's values on all paths.
    Real total() const { return total_; }

    Real accrued() const {
        Real sum = 0.0;
        for (const Payment& payment : live_)
            sum += payment.coupon->accruedAmount(binding_.evaluationDate());
        return sum;
    }

    void setCouponMeans(Real paths) const {
        for (CouponMC* coupon : paid_)
            coupon->setMeans(0.0, 0.0);
        for (const Payment& payment : live_)
            payment.coupon->setMeans(payment.totalAmount / paths, payment.totalPv / paths);
    }

  private:
    struct Payment {
        CouponMC* coupon;
        Term* amount;
        Term* discount = nullptr;
        Real totalAmount = 0.0, totalPv = 0.0;
    };

    Binding& binding_;
    std::vector<CouponMC*> paid_;
    std::vector<Payment> live_;
    std::optional<IndexMC> item_;
    Term* base_ = nullptr;
    std::vector<Real> tails_;
    Real total_ = 0.0;
};

//! Values the right to cancel for its holder, who pays one leg and is paid the other.
/*! Only the paths that the rule is fitted on are kept; the rest are decided as they are read. */
class OptionValuation {
  public:
    OptionValuation(const LegExerciseOption& option, const LegValuation& paid,
                    const LegValuation& received, const std::vector<std::string>& regressionNames,
                    Size paths, Binding& binding)
    : paid_(paid), received_(received), items_(regressionNames.begin(), regressionNames.end()) {
        for (const IndexMC& item : items_)
            binding.requireItems(item);
        for (const LegExerciseOption::Exercise& exercise : option.exercises())
            if (exercise.date > binding.evaluationDate())
                dates_.push_back(bound(exercise, binding));

        ExerciseChance blank;
        blank.regressors.resize(items_.size());
        current_.assign(dates_.size(), blank);
        sample_.assign(std::min(paths, regressionSampleCap), current_);
    }

    //! After both legs have added the path.
    void add(const ScenarioPath& path) {
        if (rule_) {
            observe(path, current_);
            total_ += rule_->gain(current_);
            return;
        }
        observe(path, sample_[path.number]);
        if (path.number + 1 == sample_.size()) {
            rule_.emplace(sample_);
            for (const ExerciseChances& chances : sample_)
                total_ += rule_->gain(chances);
        }
    }

    //! The sum of the holder's gains on all paths.
    Real total() const { return total_; }

  private:
    struct ExerciseDate {
        Size firstPaid, firstReceived; //!< of the coupons that it cancels
        Term* fee;
        Term* discount;
        Terms regressors;
    };

    ExerciseDate bound(const LegExerciseOption::Exercise& exercise, Binding& binding) const {
        const Date& settlement = exercise.settlementDate;
        Term* fee = binding.constant(exercise.amount);
        if (exercise.amount != 0.0)
            fee = binding.apply(std::multiplies<>(), fee, paid_.discount(settlement));
        Terms regressors;
        for (const IndexMC& item : items_)
            regressors.push_back(binding.term(item, binding.moment(exercise.date)));
        return {paid_.firstAfter(settlement), received_.firstAfter(settlement), fee,
                paid_.discount(exercise.date), regressors};
    }

    void observe(const ScenarioPath& path, ExerciseChances& chances) const {
        for (Size i = 0; i < dates_.size(); ++i) {
            const ExerciseDate& date = dates_[i];
            ExerciseChance& chance = chances[i];
            chance.cancelled =
                received_.valueFrom(date.firstReceived) - paid_.valueFrom(date.firstPaid);
            chance.fee = (*date.fee)(path);
            chance.discount = (*date.discount)(path);
            for (Size j = 0; j < date.regressors.size(); ++j)
                chance.regressors[j] = (*date.regressors[j])(path);
        }
    }

    const LegValuation &paid_, &received_;
    std::vector<IndexMC> items_;
    std::vector<ExerciseDate> dates_;
    std::vector<ExerciseChances> sample_;
    ExerciseChances current_;
    std::optional<LongstaffSchwartz> rule_;
    Real total_ = 0.0;
};

void recordValue(std::map<std::string, boost::any>& named, const char* valueName,
                 const char* accruedName, const char* cleanName, Real value, Real accrued) {
    named[valueName] = value;
    named[accruedName] = accrued;
    named[cleanName] = value - accrued;
}

} // namespace

MCStructuredSwapEngine::MCStructuredSwapEngine(const std::string& payDiscount,
                                               const std::string& recDiscount,
                                               const std::vector<std::string>& regressionNames,
                                               std::string fileName)
: payDiscount_(lowerCased(payDiscount)), recDiscount_(lowerCased(recDiscount)),
  fileName_(std::move(fileName)), evaluationDate_(evaluationDate()) {
    QL_REQUIRE(!regressionNames.empty(), "regression_index_names is empty");
    for (const std::string& name : regressionNames)
        regressionNames_.push_back(lowerCased(name));
}

void MCStructuredSwapEngine::calculate() const {
    const std::clock_t start = std::clock();
    auto& named = results_.additionalResults;
    named["calculate_start_timestamp"] = timeStamp::currentDateTime();

    const LegInfo &payLeg = *arguments_.payLeg, &recLeg = *arguments_.recLeg;
    const Integer side = arguments_.exerciseSide;
    const ScenarioResultReader scenarios(fileName_);
    const Size paths = scenarios.simulNum();
    Binding binding(scenarios, evaluationDate_, SouthKoreaExt(SouthKoreaExt::KRX));

    LegValuation pay(payLeg, binding), rec(recLeg, binding);
    QL_REQUIRE(binding.hasItem(payDiscount_),
               "discount item for payLeg is not found - " << payDiscount_);
    QL_REQUIRE(binding.hasItem(recDiscount_),
               "discount item for recLeg is not found - " << recDiscount_);
    pay.discountWith(payDiscount_, scenarios.timeGrid());
    rec.discountWith(recDiscount_, scenarios.timeGrid());

    std::optional<OptionValuation> option;
    if (side < 0)
        option.emplace(*payLeg.option(), pay, rec, regressionNames_, paths, binding);
    else if (side > 0)
        option.emplace(*recLeg.option(), rec, pay, regressionNames_, paths, binding);

    QL_REQUIRE(evaluationDate_ >= scenarios.refDate(),
               "evaluationDate is before the scenario's reference date");
    QL_REQUIRE(paths > 0, "result file has no scenarios : " << fileName_);

    ScenarioPath path;
    scenarios.forEachScenario([&](const Real* values) {
        path.values = values;
        pay.add(path);
        rec.add(path);
        if (option)
            option->add(path);
        ++path.number;
    });

    const Real count = Real(paths), payValue = pay.total() / count, recValue = rec.total() / count;
    const Real optionValue = option ? -side * option->total() / count : 0.0;
    const Real payAccrued = pay.accrued(), recAccrued = rec.accrued();
    results_.value = recValue - payValue + optionValue;
    recordValue(named, "payleg_npv", "payleg_accrual", "payleg_clean", payValue, payAccrued);
    recordValue(named, "recleg_npv", "recleg_accrual", "recleg_clean", recValue, recAccrued);
    recordValue(named, "npv", "accrual", "npv_clean", results_.value, recAccrued - payAccrued);

    // The pay leg comes last: a coupon of both legs reports that one's discounting.
    rec.setCouponMeans(count);
    pay.setCouponMeans(count);

    if (option) {
        named["option"] = optionValue;
        named["regression_indexes"] = regressionNames_;
        named["regression_order"] = Size(1);
        named["regression_dim"] = regressionNames_.size();
        named["calculate_end_timestamp"] = timeStamp::currentDateTime();
        named["calculate_time"] = Real(std::clock() - start) / CLOCKS_PER_SEC;
    }
}

} // namespace QuantLib
