#include "results/scenarioresultwriter.hpp"

#include "time/dateparser.hpp"
#include "time/dates.hpp"
#include "utilities/paths.hpp"
#include "utilities/text.hpp"

#include <limits>

namespace QuantLib {
namespace {

constexpr const char* formatVersion = "1.1.0";
constexpr const char* tooMany = "too many scenarios or assets";

std::int32_t storedCount(Size count) {
    QL_REQUIRE(count <= Size(std::numeric_limits<std::int32_t>::max()), tooMany);
    return std::int32_t(count);
}

gen_info infoOf(const GenerationDescription& generation) {
    gen_info info = {};
    info.asset_num = storedCount(generation.models.size() + generation.calcs.size());
    info.model_num = storedCount(generation.models.size());
    info.calc_num = storedCount(generation.calcs.size());
    info.timegrid_num = storedCount(generation.timeGrid.size());
    info.simul_num = storedCount(generation.sampleNum);
    info.ref_date = DateParserExt::dateDB_yyyyMMdd(generation.timeGrid.refDate());
    info.random_type = lowerCased(generation.randomType);
    info.random_subtype = lowerCased(generation.randomSubtype);
    info.random_moment_match = generation.randomMomentMatch;
    info.model_moment_match = generation.modelMomentMatch;
    info.seed = std::int32_t(generation.seed);
    info.skip = std::int32_t(generation.skip);
    info.version = formatVersion;
    // The hash code and the names are keys, which must not be cut.
    QL_REQUIRE(generation.hashCode.size() <= info.hashcode.width,
               "hashCode is longer than 256 bytes");
    info.hashcode = generation.hashCode;
    return info;
}

std::vector<timegrid_item> pointsOf(const TimeGridExt& grid) {
    std::vector<timegrid_item> points(grid.size());
    for (Size i = 0; i < points.size(); ++i) {
        points[i].date = serialNumber(grid.date_at(i));
        points[i].date_str = DateParserExt::dateDB_yyyyMMdd(grid.date_at(i));
        points[i].dt = i == 0 ? 0.0 : grid.dt(i - 1);
        points[i].time = grid[i];
    }
    return points;
}

std::vector<model_item> assetsOf(const GenerationDescription& generation) {
    std::vector<model_item> assets;
    const auto add = [&assets](const GenerationDescription::Calc& series) {
        model_item item = {};
        QL_REQUIRE(series.name.size() <= item.name.width,
                   "name is longer than 200 bytes : " << series.name);
        item.no = std::int32_t(assets.size());
        item.name = series.name;
        item.model_type = series.modelType;
        item.output_type = series.outputType;
        item.source = series.source;
        assets.push_back(item);
    };
    for (const auto& model : generation.models)
        add({model.name, model.modelType, "model", model.name});
    for (const auto& calc : generation.calcs)
        add(calc);
    return assets;
}

std::string inExistingDirectory(std::string filename) {
    const std::string directory = sg_io::get_dir_from_filepath(filename);
    // A name with a NUL is left for the archive to refuse.
    QL_REQUIRE(sg_io::hasNul(filename) || sg_io::dir_exist(directory),
               "no directory exist - " << directory);
    return filename;
}

} // namespace

ScenarioResultWriter::ScenarioResultWriter(std::string filename,
                                           const GenerationDescription& generation)
: filename_(inExistingDirectory(std::move(filename))), info_(infoOf(generation)),
  points_(pointsOf(generation.timeGrid)), assets_(assetsOf(generation)) {}

void ScenarioResultWriter::write_template() {
    npz_complex_save("gen_info", build_complex_descr(gen_info::columns()), std::vector{info_}, "w");
    npz_complex_save("timegrid", build_complex_descr(timegrid_item::columns()), points_, "a");
    npz_complex_save("models", build_complex_descr(model_item::columns()), assets_, "a");
}

const npy_info& ScenarioResultWriter::write_data_start() {
    return startArray("data", {Size(info_.simul_num), assets_.size(), points_.size()});
}

void ScenarioResultWriter::write_data(const Real* values, Size count) {
    archive().append(values, count * sizeof(Real));
}

void ScenarioResultWriter::write_data(const Array& values, Size count) {
    QL_REQUIRE(count <= values.size(),
               "count (" << count << ") exceeds the number of values (" << values.size() << ")");
    write_data(values.begin(), count);
}

void ScenarioResultWriter::end_write_data() {
    archive().end();
}

const npy_info& ScenarioResultWriter::write_rnd_data_start(const std::string& name) {
    return startArray(name, {Size(info_.simul_num), Size(info_.model_num), points_.size() - 1});
}

void ScenarioResultWriter::write_singlepath_custom_data(const std::string& name, const Rows& rows) {
    write_array2d_data(name, rows, {rows.size(), points_.size()});
}

void ScenarioResultWriter::write_array2d_data(const std::string& name, const Rows& rows,
                                              std::pair<Size, Size> shape) {
    const auto [height, width] = shape;
    startArray(name, {height, width});
    // If values are missing, the archive refuses to end the member.
    for (Size i = 0; i < std::min(height, rows.size()); ++i)
        write_data(rows[i].data(), std::min(width, rows[i].size()));
    end_write_data();
}

void ScenarioResultWriter::write_input_json_data(const std::string& name, const std::string& text) {
    // Stored files have a second blank after this description.
    const std::string description = build_complex_descr({{"contents", "S", text.size()}}) + ' ';
    archive().save(name, create_complex_npy_header(description, {1}), text.data(), text.size());
}

void ScenarioResultWriter::commit() {
    archive().commit();
    archive_.reset();
}

const npy_info& ScenarioResultWriter::startArray(const std::string& name,
                                                 const std::vector<Size>& shape) {
    std::int64_t bytes = sizeof(Real);
    for (Size extent : shape)
        QL_REQUIRE(!__builtin_mul_overflow(bytes, extent, &bytes), tooMany);
    return archive().start(name, create_npy_header(shape), bytes);
}

ArchiveWriter& ScenarioResultWriter::archive() {
    return archive_ ? *archive_ : archive_.emplace(filename_, ArchiveWriter::Mode::Append);
}

} // namespace QuantLib
