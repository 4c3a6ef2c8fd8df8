#pragma once

#include "models/additionalresult.hpp"
#include "models/processes/gridprocess.hpp"
#include "models/processvalue.hpp"

#include <set>
#include <string>
#include <vector>

namespace scenariogenerator {

//! A named series of a model's debug report.
struct DebugPrintInfo {
    std::string name;
    std::vector<Real> values;
};

//! A stochastic model of a short rate or a price, with one or two random factors.
/*! A generation calls set_timeGrid, process_list and set_array once, then evolve_all for each
    scenario. */
class ProcessModel : public ProcessValue {
  public:
    using Processes = std::vector<ext::shared_ptr<QuantLib::StochasticProcess>>;
    using AdditionalResults = std::vector<ext::shared_ptr<AddtionalResultCalculation>>;

    std::string model_type() const override { return modelType_; }
    std::string source_name() const override { return ""; }
    std::string type() const override { return ""; }
    Size factors() const { return random_.size(); }

    Array analytic_path(const TimeGridExt& grid) const override;
    //! Fills `out`, which has the grid's size, with the expected values. All kinds are alike.
    virtual void analytic_value(Array& out, const TimeGridExt& grid, int kind) const;

    //! \name Simulation
    //@{
    //! Builds the process anew from the current parameters and curves, and presets it on the grid.
    //! Factor paths of an earlier scenario are dropped.
    void set_timeGrid(const TimeGridExt& grid);
    //! Appends the process. The index is that of the model's path, the location that of its first
    //! factor's block in the random vector.
    void process_list(Processes& processes, Size index, Size location);
    virtual void set_model_internal_random(const TimeGridExt&, Size /*seed*/) {}
    //! Simulates one scenario, into the current path and the model's own one of `paths`.
    void evolve_all(const TimeGridExt& grid, const std::vector<Real>& random, MultiPath& paths);
    //! Other layouts of the random numbers, which no model reads.
    void evolve_all(const TimeGridExt&, const std::vector<Real>&, const std::vector<Real>&,
                    const std::vector<Real>&, MultiPath&) {
        QL_FAIL("not implemented");
    }
    void evolve_all(const TimeGridExt&, const std::vector<std::vector<Real>>&, MultiPath&) {
        QL_FAIL("not implemented");
    }
    Real value(const MultiPath& paths, Size i) const { return paths[index_].at(i); }
    //! For each factor, the normal numbers of the current scenario by the point that they lead to.
    std::vector<Array>& random_arrays() { return random_; }
    //@}

    //! \name Moment matching
    /*! Factor 0 is the path itself; a model that matches its factors has them as 1 and 2. */
    //@{
    //! What momentmatching needs of the current scenario: the matched series, end to end.
    Array current_factor_arr() const;
    void accumulate_current_path_arr();
    void calculate_factor_aver_path_arr();
    const Array& accumulated_path_arr(Size factor) const { return matched(factor).sum; }
    const Array& aver_path_arr(Size factor) const { return matched(factor).average; }
    void set_aver_path_arr(Size factor, const Array& path);
    //! Shifts a row from current_factor_arr so that the mean over all scenarios is the analytic
    //! path, and makes it the current scenario.
    virtual void momentmatching(Array& row);
    //@}

    //! \name Additional results
    //@{
    Size addtional_value_num() const { return additionalResults_.size(); }
    void set_addtionalResult(const ext::shared_ptr<AddtionalResultCalculation>& result);
    void set_addtionalResults(const AdditionalResults& results);
    AdditionalResults get_addtionalResults() const { return additionalResults_; }
    AdditionalResults::value_type get_addtionalResult(Size i) const;
    std::vector<std::string> calculation_names() const;
    //! The grid is that of the paths, which keep no dates themselves.
    const Array& addtional_value(const MultiPath& paths, const TimeGridExt& grid, Size index);
    void addtional_value_thread_safe(const MultiPath& paths, const TimeGridExt& grid, Size index,
                                     Array& out) const;
    //@}

    //! \name Tests and debugging
    //@{
    //! Paths on a grid of equal steps, for which the model is prepared; none with two factors.
    std::vector<std::vector<Real>> test_generate(Size pathCount, Size years, Size stepsPerYear,
                                                 Size seed);
    void add_debug_print_list(const std::string& key) { debugPrintList_.insert(key); }
    virtual std::vector<DebugPrintInfo> debug_value_print(const TimeGridExt& grid) const;
    void test_info_set(const TimeGridExt& grid);
    void martingale_test_value_cumulate(Real x, Size i) { valueCumulate_.at(i) += x; }
    void martingale_test_additional_cumulate(const Array& values, Size i);
    const Array& value_cumulate() const { return valueCumulate_; }
    const std::vector<Array>& additional_cumulate() const { return additionalCumulate_; }
    //@}

    //! \name Left to models that keep results or parameters elsewhere
    //@{
    virtual void set_result_array_ptr(const ext::shared_ptr<Array>&,
                                      const std::vector<std::pair<std::string, Size>>&) {}
    virtual void save_calibrated_parameter(const std::string&) const {}
    //@}

  protected:
    ProcessModel(const std::string& name, std::string modelType, Size factors);

    //! A process on the current parameters and curves, to be preset on this grid.
    virtual ext::shared_ptr<QuantLib::GridProcess> newProcess(const TimeGridExt& grid) const = 0;
    //! Fills the current path from the random arrays.
    virtual void evolve_path(const TimeGridExt& grid);

    void prepare(const TimeGridExt& grid) override;
    //! Has moment matching accumulate, average and store a further series of the model.
    void match(Array& series) { matched_.push_back({&series, {}, {}}); }
    //! Appends those of the series whose names are on the debug print list.
    void appendListed(std::vector<DebugPrintInfo>& report,
                      const std::vector<DebugPrintInfo>& series) const;

    ext::shared_ptr<QuantLib::GridProcess> process_;
    std::vector<Array> random_;
    Array analyticPath_;
    Size index_ = 0;

  private:
    struct MatchedSeries {
        Array* current;
        Array sum, average;
        void reset(Size points) { *current = sum = average = Array(points, 0.0); }
    };
    const MatchedSeries& matched(Size factor) const { return matched_[matchedIndex(factor)]; }
    Size matchedIndex(Size factor) const { return factor < matched_.size() ? factor : 0; }
    bool isListed(const std::string& key) const { return debugPrintList_.count(key) != 0; }

    std::string modelType_;
    Size location_ = 0;

    std::vector<MatchedSeries> matched_;
    Size accumulateCount_ = 0;

    AdditionalResults additionalResults_;
    Array additionalValues_;

    std::set<std::string> debugPrintList_;
    Array valueCumulate_;
    std::vector<Array> additionalCumulate_;
};

//! The value as a model; fails if it is none.
ProcessModel& asProcessModel(const ext::shared_ptr<ProcessValue>& value);

} // namespace scenariogenerator
