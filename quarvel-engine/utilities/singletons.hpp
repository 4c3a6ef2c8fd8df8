// Included ahead of every source file by the build.
//
// The library keeps each singleton in a static variable of an inline function. Under hidden
// visibility this module would get a second copy of each, and the library would never see our
// evaluation date or fixings. Declaring them visible leaves one of each in the process.
#pragma once

#define QUARVEL_SHARED __attribute__((visibility("default")))

namespace QuantLib {

template <class T, class Global>
class QUARVEL_SHARED Singleton;

class QUARVEL_SHARED ExchangeRateManager;
class QUARVEL_SHARED IborCoupon;
class QUARVEL_SHARED IndexManager;
class QUARVEL_SHARED Money;
class QUARVEL_SHARED ObservableSettings;
class QUARVEL_SHARED SeedGenerator;
class QUARVEL_SHARED Settings; // NOLINT(bugprone-forward-declaration-namespace): not Money's

} // namespace QuantLib

#undef QUARVEL_SHARED
