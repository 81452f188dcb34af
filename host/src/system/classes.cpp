// The class registry.
#include "host/system/classes.h"

#include <algorithm>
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

std::vector<std::string_view> AskClassChain(std::string_view class_name) {
  std::vector<std::string_view> chain;
  for (auto found = classes().find(class_name); found != classes().end();
       found = classes().find(found->second.base)) {
    if (std::ranges::find(chain, found->first) != chain.end()) break;  // a cycle
    chain.push_back(found->first);
  }
  return chain;
}

bool IsClassDerivedFrom(std::string_view class_name, std::string_view base) {
  const std::vector<std::string_view> chain = AskClassChain(class_name);
  return std::ranges::find(chain, base) != chain.end();
}

std::uint32_t AskClassNumber(std::string_view class_name) {
  const auto found = classes().find(class_name);
  return found != classes().end() ? found->second.number : kUnnumberedClass;
}

std::unique_ptr<NamedClassObject> CreateObject(std::string_view class_name) {
  const auto found = classes().find(class_name);
  return found != classes().end() && found->second.create ? found->second.create() : nullptr;
}

}  // namespace KXS::OM
