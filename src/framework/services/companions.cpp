// Loads the three companion libraries.
#include "framework/services/companions.h"

#include "host/system/errors.h"
#include "host/system/text.h"

namespace {

constexpr int kLoadAsAddOn = 1;
constexpr int kLoadAsHostLibrary = 2;

struct Companion {
  const char* file;
  const char* entry_point;
  int load_mode;
  // Default text, whose `%s` takes the file name. A companion may replace it with a text that has
  // no placeholder.
  const char* failure = "Could not load the library %s!";
};

// The loader returns an untyped pointer that is cast unchecked, so `Interface` must match what the
// named entry point provides.
template <class Interface>
Interface& load(const Companion& companion) {
  void* loaded = LDR_load_module(companion.file, companion.entry_point, companion.load_mode);
  if (!loaded) ERROR_internal(formatted(companion.failure, companion.file));
  return *static_cast<Interface*>(loaded);
}

}  // namespace

KXS::RovatComp::IComponentLibrary& UI_ROUTE_ask_rovatcomp_functions() {
  // The static loads the library at the first call, and later calls return the same reference. If
  // loading throws, the static stays uninitialized and the next call tries again.
  static auto& library = load<KXS::RovatComp::IComponentLibrary>(
      {"librovatcomp", "ROVATCOMP_init_module", kLoadAsHostLibrary});
  return library;
}

KXS::Formboard::IFormboardLibrary& UI_ROUTE_ask_tavlacomp_functions() {
  static auto& library = load<KXS::Formboard::IFormboardLibrary>(
      {"libtavlacomp", "TAVLACOMP_init_module", kLoadAsHostLibrary});
  return library;
}

KXS::Varik::IConnectionLibrary& UI_ROUTE_ask_routevarikcomp_functions() {
  // Differs from the other two in its load mode and in bringing its own failure text.
  static auto& library = load<KXS::Varik::IConnectionLibrary>(
      {"routevarikcomp", "ROUTEVARIKDCOMP_init_module", kLoadAsAddOn,
       "Could not load the routevarikcomp library."});
  return library;
}
