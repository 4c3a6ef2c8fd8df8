#include "expectations.hpp"
#include "results/scenarioresultreader.hpp"
#include "results/scenarioresultwriter.hpp"
#include "scratchdirectory.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <csignal>
#include <fstream>
#include <sstream>

using namespace QuantLib;
using namespace std::string_literals;
using Rows = ScenarioResultReader::Rows;
using Names = std::set<std::string>;

namespace {

//! No file can grow beyond the size while this lives, as if the disk were full.
class SizeLimit {
  public:
    explicit SizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

  private:
    rlimit before_ = {};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct ResultFile : testing::Test {
    ResultFile() {
        generation.models = {{"Rate", "HullWhite1F"}, {"RATE", "GBM"}};
        generation.calcs = {{"spot", "Calc", "spotrate", "Rate"}};
        generation.timeGrid = {{0.0, 0.5}, {Date(1, March, 2021), Date(1, September, 2021)}};
        generation.sampleNum = 2;
        generation.randomType = "Sobol";
        generation.seed = (1UL << 32) + 7;
    }

    //! The data are 0, 1, 2 and so on.
    void write(const std::string& name, Size valueCount = 12) const {
        ScenarioResultWriter writer(name, generation);
        writer.write_template();
        writer.write_data_start();
        writer.write_data(Array(valueCount, 0.0, 1.0));
        writer.end_write_data();
        writer.write_singlepath_custom_data("average_data", {{3, 4}, {5, 6}, {7, 8}});
        writer.write_array2d_data("analytic_data", {{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}, {2, 2});
        writer.write_input_json_data("input_json", "");
        writer.commit();
    }

    ScratchDirectory directory;
    std::string path = directory / "result.npz";
    GenerationDescription generation;
};

} // namespace

TEST(NpyHeader, IsPaddedToSixteenBytesAndNeverByNone) {
    EXPECT_EQ(create_npy_header({1000, 5, 61}),
              "\x93NUMPY\1\0\x46\0{'descr': '<f8', 'fortran_order': False, 'shape': "
              "(1000, 5, 61), }   \n"s);
    EXPECT_EQ(
        create_complex_npy_header(build_complex_descr({{"a", "i", 4}, {"bcdefg", "S", 20}}), {3}),
        "\x93NUMPY\1\0\x56\0{'descr': [('a', '<i4'),('bcdefg', '<S20')], 'fortran_order': "
        "False, 'shape': (3,), }\n"s);
    const std::string exact = create_npy_header({1000000, 5, 610});
    EXPECT_EQ(exact.substr(79), "}" + std::string(15, ' ') + '\n');
}

TEST(ZipRecords, AreExtendedOnlyWhereAValueNeedsIt) {
    for (const std::uint64_t value : {0xFFFFFFFEUL, 0xFFFFFFFFUL, 1UL << 40}) {
        const bool extended = value >= 0xFFFFFFFF;
        std::istringstream header(zip::localHeader({"a", 0, value}));
        EXPECT_EQ(header.str().size(), 31 + extended * 20);
        EXPECT_EQ(zip::readLocalHeader(header)->size, value);
        EXPECT_EQ(zip::directoryEntry({"a", value, 1}).size(), 47 + extended * 12);
        EXPECT_EQ(zip::endRecord({1, 47, value}).size(), 22 + extended * 76);
    }
}

TEST_F(ResultFile, EveryMemberCarriesItsChecksumAndStandsInTheDirectory) {
    write(path);
    const std::string bytes = pavUtil::fileLoad(path);
    std::istringstream in(bytes);
    std::string names, content, entries;
    while (const auto entry = zip::readLocalHeader(in)) {
        content = zip::readBytes(in, entry->size);
        EXPECT_EQ(entry->crc, crc32_z(0, (const Bytef*)content.data(), content.size()));
        entries += zip::directoryEntry(*entry);
        names += entry->name + ' ';
    }
    EXPECT_EQ(names, "gen_info.npy timegrid.npy models.npy data.npy average_data.npy "
                     "analytic_data.npy input_json.npy ");
    EXPECT_NE(content.find("[('contents', '<S0')],  'fortran_order'"), std::string::npos);
    const Size end = bytes.find("PK\1\2");
    EXPECT_EQ(bytes.substr(end), entries + zip::endRecord({7, entries.size(), end}));
}

TEST_F(ResultFile, AppendingGivesTheBytesOfOneWriting) {
    const std::string text(300'000, 'j'), whole = directory / "whole.npz";
    for (const std::string& name : {whole, path}) {
        ScenarioResultWriter writer(name, generation);
        writer.write_template();
        writer.write_input_json_data("input_json", text);
        if (name == path)
            writer.commit();
        writer.write_rnd_data_start("draws");
        writer.write_rnd_data(Array(4, 0.5));
        writer.end_write_rnd_data();
        writer.commit();
    }
    EXPECT_TRUE(pavUtil::fileLoad(path) == pavUtil::fileLoad(whole));
}

TEST_F(ResultFile, OnlyAWholeArchiveIsAppendedTo) {
    ScenarioResultWriter writer(path, generation);
    EXPECT_FAILS_WITH(writer.write_data_start(), "npz_load: Unable to open file " + path);
    EXPECT_TRUE(directory.names().empty());

    write(path);
    const std::string archive = pavUtil::fileLoad(path),
                      noDirectory = "npz_save: header read error while adding to existing zip";
    const std::string cases[][2] = {{std::string(21, '\0'), "parse_zip_footer: failed fread"},
                                    {std::string(22, '\0'), noDirectory},
                                    {archive.substr(1), noDirectory}};
    for (const auto& [content, message] : cases) {
        std::ofstream(path) << content;
        EXPECT_FAILS_WITH(writer.write_data_start(), message);
        EXPECT_EQ(pavUtil::fileLoad(path), content);
    }
}

TEST_F(ResultFile, TheDirectoryIsFoundBeyondFourGibibytes) {
    const std::uint64_t offset = 5UL << 30;
    std::fstream sparse(path, std::ios::in | std::ios::out | std::ios::trunc);
    sparse.seekp(offset + 47) << zip::endRecord({1, 47, offset});
    EXPECT_EQ(zip::parse_zip_footer(sparse).value().offset, offset);
}

TEST_F(ResultFile, IsReadBackByNameAndThroughAStream) {
    write(path);
    const ScenarioResultReader reader(path);
    EXPECT_EQ(reader.genInfo()[0], "0,Rate,HullWhite1F,model,Rate");
    EXPECT_EQ(reader.genInfo()[2], "2,spot,Calc,spotrate,Rate");
    EXPECT_EQ(reader.randomType(), "sobol");
    EXPECT_EQ(reader.seed(), 7);
    EXPECT_EQ(reader.location_map(), (std::map<std::string, Size>{{"rate", 1}, {"spot", 2}}));
    EXPECT_EQ(reader.getAssetCount("RATE"), 1);
    EXPECT_EQ(reader.getAssetCount("rate"), -1);
    EXPECT_EQ(reader.getSourceName("spot"), "Rate");
    EXPECT_EQ(reader.getSourceName("Spot"), "");

    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(reader.path(1, 1), (std::vector<Real>{8, 9}));
    EXPECT_EQ(reader.multiPath(1, in), (Rows{{6, 7}, {8, 9}, {10, 11}}));
    EXPECT_EQ(reader.multiPath_transpose(0, in), (Rows{{0, 2, 4}, {1, 3, 5}}));
    EXPECT_EQ(reader.analytic_multiPath(), (Rows{{1, 2}, {3, 4}}));
    EXPECT_EQ(reader.statistics_noArg(StaticCalcNoArgType::Mean)[2][1], 8);
    EXPECT_FAILS_WITH(reader.statistics_noArg(StaticCalcNoArgType(1)),
                      "unknown StaticCalcNoArgType (1)");

    generation.modelMomentMatch = true;
    write(path);
    EXPECT_FAILS_WITH(ScenarioResultReader(path).mean(), "moment match average data fail");
}

TEST_F(ResultFile, CutsDescriptionsButRefusesKeysThatAreTooLong) {
    const std::string fullName(200, 'n'), shortType(28, 't');
    generation.calcs = {{fullName, std::string(31, 'm'), shortType + "\xEA\xB0\x80", "s"}};
    generation.hashCode = std::string(256, 'h');
    write(path);
    EXPECT_EQ(ScenarioResultReader(path).genInfo()[2],
              "2," + fullName + ',' + std::string(30, 'm') + ',' + shortType + ",s");

    generation.calcs[0].name += 'n';
    EXPECT_FAILS_WITH(write(path), "name is longer than 200 bytes : " + fullName + 'n');
    generation.hashCode += 'h';
    EXPECT_FAILS_WITH(write(path), "hashCode is longer than 256 bytes");
    generation.sampleNum = 1UL << 31;
    EXPECT_FAILS_WITH(write(path), "too many scenarios or assets");
}

TEST_F(ResultFile, AFailedWriteLeavesTheEarlierFileAndNothingElse) {
    write(path);
    const std::string earlier = pavUtil::fileLoad(path),
                      failure = "npz_save: failed to write " + path;
    generation.seed = 1;
    EXPECT_FAILS_WITH(write(path, 11), failure);
    EXPECT_FAILS_WITH(write(path, 13), failure);
    for (const Size room : {Size(0), earlier.size() / 2, earlier.size() - 1})
        EXPECT_FAILS_WITH(SizeLimit limit(room); write(path), failure);
    EXPECT_EQ(pavUtil::fileLoad(path), earlier);
    EXPECT_EQ(directory.names(), Names{"result.npz"});
}

TEST_F(ResultFile, FollowsALinkAndKeepsThePermissions) {
    namespace fs = std::filesystem;
    const std::string link = directory / "link";
    fs::create_symlink("result.npz", link);
    write(link);
    fs::permissions(path, fs::perms(0662));
    generation.seed = 1;
    write(link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0662));
    EXPECT_EQ(ScenarioResultReader(path).seed(), 1);
}

TEST_F(ResultFile, ReplacesOnlyRegularFiles) {
    mkfifo((directory / "pipe").c_str(), 0600);
    std::filesystem::create_symlink("loop", directory / "loop");
    for (const std::string& name : {directory / "pipe", directory / "loop", directory / "", ""s})
        EXPECT_FAILS_WITH(write(name), "npz_load: Unable to open file " + name);
    EXPECT_FAILS_WITH(write(path + "\0/x"s), "npz_load: Unable to open file " + path + "\\0/x");
    EXPECT_FAILS_WITH(write(directory / "out/x"), "no directory exist - " + directory / "out");
    EXPECT_EQ(directory.names(), (Names{"loop", "pipe"}));
}
