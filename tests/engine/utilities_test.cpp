#include "expectations.hpp"
#include "scratchdirectory.hpp"
#include "utilities/convert.hpp"
#include "utilities/file.hpp"
#include "utilities/paths.hpp"
#include "utilities/pavutil.hpp"

#include <fstream>

using namespace QuantLib;

TEST(Convert, FallsBackForUnknownNames) {
    EXPECT_TRUE(Convert::stringToBoolean("t"));
    EXPECT_FALSE(Convert::stringToBoolean("yes"));
    EXPECT_FALSE(Convert::usingToBoolean("NoUse"));
    EXPECT_TRUE(Convert::usingToBoolean(""));
    EXPECT_EQ(Convert::stringToSobolDI("kuo3"), SobolRsg::Kuo3);
    EXPECT_EQ(Convert::stringToSobolDI("sobol"), SobolRsg::Jaeckel);
}

TEST(RandomName, HasSixteenDistinctCharacters) {
    const std::string name = pavUtil::random_string();
    EXPECT_EQ(std::set<char>(name.begin(), name.end()).size(), 16);
    EXPECT_NE(name, pavUtil::random_string());
}

TEST(Paths, SplitAtTheLastSeparatorOfEitherKind) {
    const std::string cases[][3] = {{"a/b\\c", "a/b", "c"},
                                    {"C:\\c", "C:/", "c"},
                                    {"/c", "", "c"},
                                    {"c", "", "c"},
                                    {"a/", "a", ""}};
    for (const auto& [path, directory, name] : cases) {
        EXPECT_EQ(sg_io::get_dir_from_filepath(path), directory);
        EXPECT_EQ(sg_io::get_filename_from_filepath(path), name);
    }
}

TEST(WholeFiles, AreReadOrReportedMissing) {
    const ScratchDirectory directory;
    const std::string path = directory / "a\\b", missing = directory / "missing";
    std::ofstream(path) << "one\n\nlast";
    EXPECT_EQ(pavUtil::fileLoad(directory / "a", "b"), "one\n\nlast");
    EXPECT_FALSE(sg_io::dir_exist(path));

    std::vector<std::string> lines{"stale"};
    pavUtil::readEntireFile(path, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "last"}));

    std::string text = "kept";
    EXPECT_FALSE(pavUtil::readEntireFile(missing, text));
    EXPECT_EQ(text, "kept");
    EXPECT_FAILS_WITH(pavUtil::fileLoad(missing, "b"), "b file doesn't exist");
    EXPECT_FAILS_WITH(pavUtil::readEntireFile(missing),
                      "input file not found or cannot be opened: " + missing);
}

TEST(TemporaryFile, HasNoNameAndGivesBackJustWhatWasWritten) {
    const ScratchDirectory directory;
    File file = File::temporary(directory / "t", "failed");
    EXPECT_TRUE(directory.names().empty());

    std::string text = "...";
    file.write("abc", 3);
    file.seek(0);
    file.read(text.data(), 3);
    EXPECT_EQ(text, "abc");
    EXPECT_FAILS_WITH(file.read(text.data(), 1), "failed");

    std::ofstream(directory / "t") << "another's";
    EXPECT_FAILS_WITH(File::temporary(directory / "t", "failed"), "failed");
    EXPECT_EQ(pavUtil::fileLoad(directory / "t"), "another's");
}
