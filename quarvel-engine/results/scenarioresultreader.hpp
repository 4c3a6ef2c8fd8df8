#pragma once

#include "results/records.hpp"
#include "time/timegrid.hpp"

#include <ql/math/matrix.hpp>

#include <boost/shared_array.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace QuantLib {

enum class StaticCalcNoArgType { Mean };

//! Reads a scenario result file; records.hpp lists its members.
/*! The description and the summary rows are checked and kept when the file is opened. The
    simulated values stay in the file, which each query opens anew. */
class ScenarioResultReader {
  public:
    using Row = std::vector<Real>;
    using Rows = std::vector<Row>;
    using SharedRows = std::vector<boost::shared_array<Real>>;

    explicit ScenarioResultReader(std::string filename);

    //! \name The generation
    //@{
    const std::string& filename() const { return filename_; }
    int assetNum() const { return info_.asset_num; }
    int calcNum() const { return info_.calc_num; }
    int simulNum() const { return info_.simul_num; }
    std::string randomType() const { return info_.random_type.text(); }
    std::string randomSubtype() const { return info_.random_subtype.text(); }
    int randomMomentMatch() const { return info_.random_moment_match; }
    int modelMomentMatch() const { return info_.model_moment_match; }
    int seed() const { return info_.seed; }
    int skip() const { return info_.skip; }
    std::string hashCode() const { return info_.hashcode.text(); }
    //@}

    //! \name The grid
    //@{
    const TimeGridExt& timeGrid() const { return grid_; }
    int timegridNum() const { return info_.timegrid_num; }
    Time maxTime() const { return grid_.back(); }
    Date refDate() const { return grid_.refDate(); }
    Date maxDate() const { return grid_.dates().back(); }
    //@}

    //! \name The assets: the models, then the calcs
    //@{
    //! "number,name,model type,output type,source" for each.
    std::vector<std::string> genInfo() const;
    std::vector<std::string> assetNames() const;
    //! The index of the first asset of exactly that name, or -1.
    int getAssetCount(const std::string& name) const;
    //! The source of the first asset of exactly that name, or the empty text.
    std::string getSourceName(const std::string& name) const;
    //! The indexes by lower-cased name; of two such names the later wins.
    std::map<std::string, Size> location_map() const;
    //@}

    //! \name Whole paths
    //! The forms with a stream spare a caller who walks all scenarios the opening of the file.
    //@{
    Row path(Size asset, Size scenario) const;
    //! One row a scenario.
    Rows assetPath(Size asset) const;
    //! One row an asset.
    Rows multiPath(Size scenario) const;
    Rows multiPath(Size scenario, std::istream& in) const;
    //! The same rows, end to end in one block.
    SharedRows multiPath_ptr(Size scenario) const;
    SharedRows multiPath_ptr(Size scenario, std::istream& in) const;
    //! One row a grid point.
    Rows multiPath_transpose(Size scenario, std::istream& in) const;
    //! Reads the file once, in order, and shows each scenario as its assets' rows end to end.
    void forEachScenario(const std::function<void(const Real*)>& visit) const;
    //@}

    //! \name Slices
    //! Linear in time between grid points; a date becomes a time by Actual/365.
    //@{
    //! One value an asset.
    Row multiPathTPos(Size scenario, Size t_pos) const;
    Row multiPathTPosInterpolateTime(Size scenario, Time t) const;
    Row multiPathTPosInterpolateDate(Size scenario, const Date& date) const;
    //! One row an asset, one value a scenario.
    Rows multiPathAllTPos(Size t_pos) const;
    Rows multiPathAllTPosInterpolateTime(Time t) const;
    Rows multiPathAllTPosInterpolateDate(const Date& date) const;
    //@}

    //! \name The stored summaries
    //@{
    const Rows& analytic_multiPath() const { return analytic_; }
    const Rows& average_multiPath() const { return average_; }
    const Rows& mm_average_multiPath() const { return matchedAverage_; }
    //! The average of the values in the file: assets by grid points.
    Matrix mean() const;
    Matrix statistics_noArg(StaticCalcNoArgType kind) const;
    //@}

  private:
    class Member;

    //! A place on the grid: so long after a point, and before the next.
    struct Moment {
        Size node;
        Time elapsed = 0.0;
    };

    void open();
    void read(Member& member);
    Rows read_singlepath_custom_data(Member& member) const;

    void requireAsset(Size asset) const;
    void requireScenario(Size scenario) const;
    void requireAverages() const;
    Moment momentOfNode(Size t_pos) const;
    Moment momentOfTime(Time t) const;
    Time timeOf(const Date& date) const;

    //! The data are one row of grid values for each scenario and asset, numbered through.
    void readValues(std::istream& in, Size row, Size node, Real* values, Size count) const;
    Row readRow(std::istream& in, Size scenario, Size asset) const;
    Rows copied(const SharedRows& shared) const;
    Row sliceOfRows(Size firstRow, Size rowCount, Moment moment) const;
    Row sliceOfScenario(Size scenario, Moment moment) const;
    Rows sliceOfAll(Moment moment) const;

    std::string filename_;
    gen_info info_ = {};
    std::vector<model_item> assets_;
    TimeGridExt grid_;
    std::optional<std::uint64_t> dataPosition_;
    Rows average_, matchedAverage_, analytic_;
    bool hasAverages_ = false;
};

} // namespace QuantLib
