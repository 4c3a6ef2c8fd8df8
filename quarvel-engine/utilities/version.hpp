#pragma once

#include <string>

namespace QuantLib {

inline std::string quarvelVersion() {
    return "0.8.21 - x86";
}

} // namespace QuantLib
