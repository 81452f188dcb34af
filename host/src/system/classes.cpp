// The class registry.
#include "host/system/classes.h"

#include <map>

namespace KXS::OM {
namespace {

// Never destroyed: it holds code of libraries that may be gone by then.
std::map<std::string_view, ClassDescription>& classes() {
  static auto& instance = *new std::map<std::string_view, ClassDescription>;
  return instance;
}

}  // namespace

ClassRegistrant::ClassRegistrant(ClassDescription description) {
  const std::string_view name = description.name;
  classes()[name] = std::move(description);
}

std::unique_ptr<NamedClassObject> CreateObject(std::string_view class_name) {
  const auto found = classes().find(class_name);
  return found != classes().end() && found->second.create ? found->second.create() : nullptr;
}

}  // namespace KXS::OM
