#include "results/scenarioresultreader.hpp"

#include "math/matrices.hpp"
#include "results/zip.hpp"
#include "time/dates.hpp"
#include "utilities/paths.hpp"
#include "utilities/text.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace QuantLib {
namespace {

using Row = ScenarioResultReader::Row;
using Rows = ScenarioResultReader::Rows;
using SharedRows = ScenarioResultReader::SharedRows;

// A slice needs one or two values of every row. Rows up to this long are cheaper to read whole,
// a block at a time, than to seek in.
constexpr Size longestRowInBlocks = 1024;
constexpr Size valuesInBlock = 32 * 1024UL;

enum class Buffering { Off, On };

//! The queries ask for just the bytes that they need, which a buffer would multiply.
std::ifstream opened(const std::string& filename, Buffering buffering = Buffering::Off) {
    std::ifstream in;
    if (buffering == Buffering::Off)
        in.rdbuf()->pubsetbuf(nullptr, 0);
    // A directory would open, and a pipe would wait for ever.
    std::error_code ignored;
    if (!sg_io::hasNul(filename) && std::filesystem::is_regular_file(filename, ignored))
        in.open(filename, std::ios::binary);
    if (!in.is_open())
        throw std::runtime_error(zip::openFailure(filename));
    return in;
}

void requireSound(bool condition, const std::string& filename) {
    QL_REQUIRE(condition, "result file is damaged : " << filename);
}

//! Empty unless the items make a grid of as many points.
TimeGridExt gridOf(const std::vector<timegrid_item>& items) try {
    std::vector<Time> times;
    std::vector<Date> dates;
    for (const timegrid_item& item : items) {
        times.push_back(item.time);
        dates.push_back(dateFromSerial(item.date));
    }
    TimeGridExt grid(times, std::move(dates));
    return grid.size() == items.size() ? grid : TimeGridExt();
} catch (const Error&) {
    return {};
}

//! The columns of a table that lies row by row.
Rows transposed(const Real* values, Size rows, Size columns) {
    Rows result(columns, Row(rows));
    for (Size i = 0; i < rows; ++i)
        for (Size j = 0; j < columns; ++j)
            result[j][i] = values[i * columns + j];
    return result;
}

} // namespace

//! One member of the archive. Nothing is allocated for it before the file is known to hold it.
class ScenarioResultReader::Member {
  public:
    //! The stream stands at the member's first byte.
    Member(zip::Entry entry, std::istream& in, std::uint64_t fileSize, const std::string& filename)
    : entry_(std::move(entry)), in_(in), filename_(filename), start_(std::streamoff(in.tellg())),
      available_(fileSize - std::min(start_, fileSize)) {}

    //! Without the ".npy".
    std::string name() const {
        return entry_.name.substr(0, std::max<Size>(entry_.name.size(), 4) - 4);
    }
    bool isFirst() const { return entry_.offset == 0; }
    std::uint64_t size() const { return entry_.size; }
    std::uint64_t start() const { return start_; }

    //! Moves to the first value and returns the length of the npy header.
    std::uint64_t skipHeader() {
        requireSound(entry_.stored, filename_);
        const std::optional<std::uint64_t> values = _get_data_start_position(in_);
        requireSound(values.has_value(), filename_);
        return headerSize_ = *values - start_;
    }

    //! How many items of that size follow the header; they must fill the member.
    std::uint64_t count(std::uint64_t itemSize) const {
        requireSound(headerSize_ <= size() && size() <= available_ &&
                         (size() - headerSize_) % itemSize == 0,
                     filename_);
        return (size() - headerSize_) / itemSize;
    }

    //! The next items, which count has shown to be there.
    template <class T>
    std::vector<T> next(Size count) {
        std::vector<T> items(count);
        zip::readBytes(in_, items.data(), count * sizeof(T));
        return items;
    }

    //! All of a member that must hold that many records.
    template <class Record>
    std::vector<Record> records(Size expected) {
        skipHeader();
        requireSound(count(sizeof(Record)) == expected, filename_);
        return next<Record>(expected);
    }

    gen_info generation() {
        QL_REQUIRE(skipHeader() + sizeof(gen_info) == size(),
                   "gen_info is not valid. check version");
        const gen_info info = next<gen_info>(count(sizeof(gen_info))).front();
        requireSound(info.asset_num >= 1 && info.timegrid_num >= 1 && info.simul_num >= 0,
                     filename_);
        return info;
    }

    //! Moves to the next local header, or to the end of a file that is too short to have one.
    void leave() { in_.seekg(std::streamoff(start_ + std::min(size(), available_))); }

  private:
    zip::Entry entry_;
    std::istream& in_;
    const std::string& filename_;
    std::uint64_t start_, available_, headerSize_ = 0;
};

ScenarioResultReader::ScenarioResultReader(std::string filename) : filename_(std::move(filename)) {
    open();
}

void ScenarioResultReader::open() {
    std::ifstream in = opened(filename_, Buffering::On);
    const std::uint64_t fileSize = std::streamoff(in.seekg(0, std::ios::end).tellg());
    in.seekg(0);
    while (const std::optional<zip::Entry> entry = zip::readLocalHeader(in)) {
        Member member(*entry, in, fileSize, filename_);
        read(member);
        member.leave();
    }
    requireSound(!grid_.empty() && !assets_.empty() && dataPosition_, filename_);
}

void ScenarioResultReader::read(Member& member) {
    const std::string name = member.name();
    // Every other member is checked against its counts, so it comes first and only once.
    requireSound((name == "gen_info") == member.isFirst(), filename_);

    if (name == "gen_info") {
        info_ = member.generation();
    } else if (name == "timegrid") {
        grid_ = gridOf(member.records<timegrid_item>(timegridNum()));
        requireSound(!grid_.empty(), filename_);
    } else if (name == "models") {
        assets_ = member.records<model_item>(assetNum());
    } else if (name == "data") {
        dataPosition_ = member.start() + member.skipHeader();
        requireSound(member.count(timegridNum() * sizeof(Real)) == Size(simulNum()) * assetNum(),
                     filename_);
    } else if (name == "average_data") {
        average_ = read_singlepath_custom_data(member);
        hasAverages_ = true;
    } else if (name == "mm_average_data") {
        matchedAverage_ = read_singlepath_custom_data(member);
    } else if (name == "analytic_data") {
        analytic_ = read_singlepath_custom_data(member);
    }
}

Rows ScenarioResultReader::read_singlepath_custom_data(Member& member) const {
    member.skipHeader();
    Rows rows(member.count(timegridNum() * sizeof(Real)));
    for (Row& row : rows)
        row = member.next<Real>(timegridNum());
    return rows;
}

std::vector<std::string> ScenarioResultReader::genInfo() const {
    requireAverages();
    std::vector<std::string> lines;
    for (const model_item& asset : assets_)
        lines.push_back(std::to_string(asset.no) + ',' + asset.name.text() + ',' +
                        asset.model_type.text() + ',' + asset.output_type.text() + ',' +
                        asset.source.text());
    return lines;
}

std::vector<std::string> ScenarioResultReader::assetNames() const {
    std::vector<std::string> names;
    for (const model_item& asset : assets_)
        names.push_back(asset.name.text());
    return names;
}

int ScenarioResultReader::getAssetCount(const std::string& name) const {
    for (int i = 0; i < assetNum(); ++i)
        if (assets_[i].name.text() == name)
            return i;
    return -1;
}

std::string ScenarioResultReader::getSourceName(const std::string& name) const {
    const int asset = getAssetCount(name);
    return asset < 0 ? "" : assets_[asset].source.text();
}

std::map<std::string, Size> ScenarioResultReader::location_map() const {
    std::map<std::string, Size> locations;
    for (Size i = 0; i < assets_.size(); ++i)
        locations[lowerCased(assets_[i].name.text())] = i;
    return locations;
}

Row ScenarioResultReader::path(Size asset, Size scenario) const {
    requireAsset(asset);
    requireScenario(scenario);
    requireAverages();
    std::ifstream in = opened(filename_);
    return readRow(in, scenario, asset);
}

Rows ScenarioResultReader::assetPath(Size asset) const {
    requireAsset(asset);
    requireAverages();
    std::ifstream in = opened(filename_);
    Rows rows(simulNum());
    for (Size scenario = 0; scenario < rows.size(); ++scenario)
        rows[scenario] = readRow(in, scenario, asset);
    return rows;
}

Rows ScenarioResultReader::multiPath(Size scenario) const {
    return copied(multiPath_ptr(scenario));
}

Rows ScenarioResultReader::multiPath(Size scenario, std::istream& in) const {
    return copied(multiPath_ptr(scenario, in));
}

SharedRows ScenarioResultReader::multiPath_ptr(Size scenario) const {
    // A wrong request is reported ahead of a missing file.
    requireScenario(scenario);
    requireAverages();
    std::ifstream in = opened(filename_);
    return multiPath_ptr(scenario, in);
}

SharedRows ScenarioResultReader::multiPath_ptr(Size scenario, std::istream& in) const {
    requireScenario(scenario);
    requireAverages();
    // One allocation and one read; the rows own the block together.
    const Size count = assets_.size() * grid_.size();
    const boost::shared_array<Real> block(new Real[count]);
    readValues(in, scenario * assets_.size(), 0, block.get(), count);

    SharedRows rows;
    rows.reserve(assets_.size());
    for (Size asset = 0; asset < assets_.size(); ++asset)
        rows.emplace_back(block, block.get() + asset * grid_.size());
    return rows;
}

Rows ScenarioResultReader::multiPath_transpose(Size scenario, std::istream& in) const {
    return transposed(multiPath_ptr(scenario, in).front().get(), assets_.size(), grid_.size());
}

void ScenarioResultReader::forEachScenario(const std::function<void(const Real*)>& visit) const {
    requireAverages();
    const Size length = assets_.size() * grid_.size(), total = simulNum();
    const Size scenariosInBlock = std::max<Size>(valuesInBlock / length, 1);

    std::ifstream in = opened(filename_);
    Row block;
    for (Size first = 0; first < total; first += scenariosInBlock) {
        block.resize(std::min(scenariosInBlock, total - first) * length);
        readValues(in, first * assets_.size(), 0, block.data(), block.size());
        for (Size start = 0; start < block.size(); start += length)
            visit(&block[start]);
    }
}

Row ScenarioResultReader::multiPathTPos(Size scenario, Size t_pos) const {
    requireScenario(scenario);
    return sliceOfScenario(scenario, momentOfNode(t_pos));
}

Row ScenarioResultReader::multiPathTPosInterpolateTime(Size scenario, Time t) const {
    const Moment moment = momentOfTime(t);
    requireScenario(scenario);
    return sliceOfScenario(scenario, moment);
}

Row ScenarioResultReader::multiPathTPosInterpolateDate(Size scenario, const Date& date) const {
    return multiPathTPosInterpolateTime(scenario, timeOf(date));
}

Rows ScenarioResultReader::multiPathAllTPos(Size t_pos) const {
    return sliceOfAll(momentOfNode(t_pos));
}

Rows ScenarioResultReader::multiPathAllTPosInterpolateTime(Time t) const {
    return sliceOfAll(momentOfTime(t));
}

Rows ScenarioResultReader::multiPathAllTPosInterpolateDate(const Date& date) const {
    return multiPathAllTPosInterpolateTime(timeOf(date));
}

Matrix ScenarioResultReader::mean() const {
    const bool matched = modelMomentMatch() != 0;
    const Rows& rows = matched ? matchedAverage_ : average_;
    QL_REQUIRE(rows.size() == assets_.size(),
               (matched ? "moment match average data" : "average data") << " fail");
    requireAverages();
    return MatrixFactory::from_2dvector(rows);
}

Matrix ScenarioResultReader::statistics_noArg(StaticCalcNoArgType kind) const {
    QL_REQUIRE(kind == StaticCalcNoArgType::Mean,
               "unknown StaticCalcNoArgType (" << int(kind) << ")");
    return mean();
}

void ScenarioResultReader::requireAsset(Size asset) const {
    QL_REQUIRE(asset < assets_.size(),
               "asset is not exist - assetCount must be smaller than asset_num");
}

void ScenarioResultReader::requireScenario(Size scenario) const {
    QL_REQUIRE(scenario < Size(simulNum()),
               "scenario is not exist - scenCount must be smaller than simul_num");
}

void ScenarioResultReader::requireAverages() const {
    QL_REQUIRE(hasAverages_, "result file error. check libarary version");
}

ScenarioResultReader::Moment ScenarioResultReader::momentOfNode(Size t_pos) const {
    QL_REQUIRE(t_pos < grid_.size(),
               "t_pos is not exist - t_pos must be smaller than timegrid_num");
    requireAverages();
    return {t_pos};
}

ScenarioResultReader::Moment ScenarioResultReader::momentOfTime(Time t) const {
    QL_REQUIRE(t >= 0.0, "t must be positive");
    QL_REQUIRE(t <= maxTime(),
               "t must be smaller than or equal to scenario maxTime(" << maxTime() << ")");
    requireAverages();
    const Size node = std::upper_bound(grid_.begin(), grid_.end(), t) - grid_.begin() - 1;
    return {node, t - grid_[node]};
}

Time ScenarioResultReader::timeOf(const Date& date) const {
    QL_REQUIRE(date >= refDate(), "date must be greater than or equal to refDate");
    QL_REQUIRE(date <= maxDate(), "date must be smaller than or equal to scenario maxDate("
                                      << isoDate(maxDate()) << ")");
    // Grids are timed by Actual/Actual, so leap days carry the last dates past the last time.
    return std::min(Real(date - refDate()) / 365.0, maxTime());
}

void ScenarioResultReader::readValues(std::istream& in, Size row, Size node, Real* values,
                                      Size count) const {
    in.seekg(std::streamoff(*dataPosition_ + (row * grid_.size() + node) * sizeof(Real)));
    zip::readBytes(in, values, count * sizeof(Real));
}

Row ScenarioResultReader::readRow(std::istream& in, Size scenario, Size asset) const {
    Row values(grid_.size());
    readValues(in, scenario * assets_.size() + asset, 0, values.data(), values.size());
    return values;
}

Rows ScenarioResultReader::copied(const SharedRows& shared) const {
    Rows rows;
    for (const auto& row : shared)
        rows.emplace_back(row.get(), row.get() + grid_.size());
    return rows;
}

Row ScenarioResultReader::sliceOfRows(Size firstRow, Size rowCount, Moment moment) const {
    const auto [node, elapsed] = moment;
    const bool between = elapsed > 0.0;
    const Size length = grid_.size();
    const Size rowsInBlock = length <= longestRowInBlocks ? valuesInBlock / length : 1;

    std::ifstream in = opened(filename_);
    Row slice(rowCount), block;
    for (Size first = 0; first < rowCount; first += rowsInBlock) {
        // A block runs from the node in its first row to the last value needed of its last.
        const Size rows = std::min(rowsInBlock, rowCount - first);
        block.resize((rows - 1) * length + (between ? 2 : 1));
        readValues(in, firstRow + first, node, block.data(), block.size());
        for (Size i = 0; i < rows; ++i) {
            const Real* value = &block[i * length];
            slice[first + i] =
                between ? value[0] + (value[1] - value[0]) * elapsed / grid_.dt(node) : value[0];
        }
    }
    return slice;
}

Row ScenarioResultReader::sliceOfScenario(Size scenario, Moment moment) const {
    return sliceOfRows(scenario * assets_.size(), assets_.size(), moment);
}

Rows ScenarioResultReader::sliceOfAll(Moment moment) const {
    const Row slice = sliceOfRows(0, simulNum() * assets_.size(), moment);
    return transposed(slice.data(), simulNum(), assets_.size());
}

} // namespace QuantLib
