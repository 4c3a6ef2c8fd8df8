#include "time/timestamp.hpp"

#include <ctime>

namespace QuantLib::timeStamp {

std::string currentDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[80];
    return {text, std::strftime(text, sizeof text, "%Y%m%d.%X", &local)};
}

std::string empty_currentDateTime() {
    return "0000-00-00.00:00:00";
}

} // namespace QuantLib::timeStamp
