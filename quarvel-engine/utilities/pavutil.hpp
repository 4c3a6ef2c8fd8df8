// Random names, and whole files as text.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace QuantLib::pavUtil {

//! Sixteen distinct letters and digits, from the system's random device.
std::string random_string();

//! Withdrawn with the installation folder: these always fail.
std::string pavbinpath();
std::string pavbinpath_scenresult();
std::string pavbinpath_scenresult(const std::string&, const std::string&);
std::string pavbinpath_sceninputfile();
std::string pavbinpath_userdata();
std::string pavbinpath_settings();

std::string timegrid_filename();

//! As the C library answers: 0 if the path exists, -1 if not.
int file_exist(const std::string& path);

//! Fails if the path does not exist.
std::string fileLoad(const std::string& path);
//! As above; a backslash joins the two.
std::string fileLoad(const std::string& directory, const std::string& name);

//! No lines if the file does not open.
void readEntireFile(const std::string& path, std::vector<std::string>& lines);
//! False, and the text as it was, if the file does not open.
bool readEntireFile(const std::string& path, std::string& text);
//! Fails if the file does not open.
std::string readEntireFile(const std::string& path);

void readEntireStream(std::istream& in, std::string& text);
std::string readEntireStream(std::istream& in);

} // namespace QuantLib::pavUtil
