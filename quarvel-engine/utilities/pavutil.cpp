#include "utilities/pavutil.hpp"

#include "utilities/paths.hpp"

#include <ql/errors.hpp>

#include <algorithm>
#include <fstream>
#include <random>

namespace QuantLib::pavUtil {
namespace {

std::string contentOf(const std::string& path, const std::string& name) {
    QL_REQUIRE(file_exist(path) == 0, name << " file doesn't exist");
    return readEntireFile(path);
}

} // namespace

std::string random_string() {
    std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::random_device device("/dev/urandom");
    std::shuffle(alphabet.begin(), alphabet.end(), std::mt19937(device()));
    return alphabet.substr(0, 16);
}

std::string pavbinpath() {
    QL_FAIL("do not use this");
}

std::string pavbinpath_scenresult() {
    return pavbinpath();
}

std::string pavbinpath_scenresult(const std::string&, const std::string&) {
    return pavbinpath();
}

std::string pavbinpath_sceninputfile() {
    return pavbinpath();
}

std::string pavbinpath_userdata() {
    return pavbinpath();
}

std::string pavbinpath_settings() {
    return pavbinpath();
}

std::string timegrid_filename() {
    return "timegrid.txt";
}

int file_exist(const std::string& path) {
    return sg_io::file_exist(path);
}

std::string fileLoad(const std::string& path) {
    return contentOf(path, path);
}

std::string fileLoad(const std::string& directory, const std::string& name) {
    return contentOf(directory + '\\' + name, name);
}

void readEntireFile(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
}

bool readEntireFile(const std::string& path, std::string& text) {
    std::ifstream in(path);
    if (in.is_open())
        readEntireStream(in, text);
    return in.is_open();
}

std::string readEntireFile(const std::string& path) {
    std::string text;
    QL_REQUIRE(readEntireFile(path, text), "input file not found or cannot be opened: " << path);
    return text;
}

void readEntireStream(std::istream& in, std::string& text) {
    text = readEntireStream(in);
}

std::string readEntireStream(std::istream& in) {
    std::string text;
    for (char c = 0; in.get(c);)
        text += c;
    return text;
}

} // namespace QuantLib::pavUtil
