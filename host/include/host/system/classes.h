// The class registry: classes whose objects the host makes by name, and asks for interfaces.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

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
};

/// Define one at namespace scope.
struct ClassRegistrant {
  explicit ClassRegistrant(ClassDescription description);
};

/// Null when no class that can be made by name has that one.
std::unique_ptr<NamedClassObject> CreateObject(std::string_view class_name);

}  // namespace KXS::OM
