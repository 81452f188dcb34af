// The class registry: classes whose objects the host makes by name, and asks for interfaces.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace KXS::OM {

class NamedClassObject {
 public:
  virtual ~NamedClassObject() = default;

  // Both answer null for an interface that the object lacks.
  virtual void* GetInterfaceByName(std::string_view) { return nullptr; }
  virtual void* GetInterfaceByTypeInfo(const std::type_info&) { return nullptr; }
};

class IBaseOMInterface {
 public:
  virtual ~IBaseOMInterface() = default;
  virtual NamedClassObject& GetBaseOMObject() = 0;
};

/// The number of a class that part files never mention.
inline constexpr std::uint32_t kUnnumberedClass = 0x80000000;
/// The flag of a class whose objects are never saved.
inline constexpr int kTransientClass = 4096;

struct ClassDescription {
  std::string_view name;
  std::uint32_t number = kUnnumberedClass;
  int flags = 0;
  std::function<std::unique_ptr<NamedClassObject>()> create;  ///< none for a class of the store
  std::string_view base;  ///< empty for a class that derives from none
};

/// Define one at namespace scope.
struct ClassRegistrant {
  explicit ClassRegistrant(ClassDescription description);
};

/// The class itself first, then its base, its base's base and so on: as far as they are
/// registered. Empty for a class that is not.
std::vector<std::string_view> AskClassChain(std::string_view class_name);
/// Whether the class is `base` or derives from it.
bool IsClassDerivedFrom(std::string_view class_name, std::string_view base);
/// kUnnumberedClass for a class that is not registered.
std::uint32_t AskClassNumber(std::string_view class_name);

/// Null when no class that can be made by name has that one.
std::unique_ptr<NamedClassObject> CreateObject(std::string_view class_name);

}  // namespace KXS::OM
