#include "host/system/modules.h"

#include <dlfcn.h>

#include <map>

#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/modules.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

using TwoNames = std::pair<std::string, std::string>;

struct Registry {
  void* library = nullptr;
  std::map<TwoNames, std::function<void*()>> modules;  // by file and entry point
  std::map<TwoNames, void*> interfaces;                // by library and type
  std::map<std::string, std::any, std::less<>> functions;
};

Registry& registry() {
  static Registry& instance = *new Registry;  // holds what it is given for the life of the process
  return instance;
}

}  // namespace

namespace host {

void load_library(const std::string& file) {
  registry().library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!registry().library) ERROR_raise(ErrorCode::kFileNotFound, dlerror());
}

void* library_symbol(const std::string& name) {
  return dlsym(registry().library ? registry().library : RTLD_DEFAULT, name.c_str());
}

BuiltInModule::BuiltInModule(std::string file, std::string entry_point,
                             std::function<void*()> initialize) {
  registry().modules[{std::move(file), std::move(entry_point)}] = std::move(initialize);
}

std::any find_named_function(std::string_view name) {
  const auto found = registry().functions.find(name);
  return found != registry().functions.end() ? found->second : std::any{};
}

}  // namespace host

void* LDR_load_module(std::string_view file, std::string_view entry_point, int mode) {
  host::record(formatted("load %s %s mode %d", file, entry_point, mode));
  const auto module = registry().modules.find(TwoNames{file, entry_point});
  if (module == registry().modules.end() || host::scripted_failure(file) != ErrorCode::kOk) {
    return nullptr;
  }
  return module->second();
}

namespace KXS::System {

void LibraryCallbackRegistrant::Register(std::string_view library, std::string_view type,
                                         void* implementation) {
  registry().interfaces[TwoNames{library, type}] = implementation;
}

void* LibraryCallbackRegistrant::GetInterfaceInternal(std::string_view library,
                                                      std::string_view type) {
  const auto found = registry().interfaces.find(TwoNames{library, type});
  return found != registry().interfaces.end() ? found->second : nullptr;
}

}  // namespace KXS::System

void FTABLE_register_function(std::string_view name, std::any function) {
  registry().functions[std::string{name}] = std::move(function);
}
