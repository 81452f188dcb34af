// The classes that a routing template names, so that a part made from it opens in the right
// routing application.
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/ui/file_new.h"

namespace KXS::RoutingUI {
namespace {

using Portavo::IFileNewTemplateAppUIInvoker;

// Each derived class supplies its application's name, and this base does the rest: it hands out
// the invoker interface when asked by name or by type, and leaves other requests to
// NamedClassObject.
class TemplateUIInvoker : public OM::NamedClassObject, public IFileNewTemplateAppUIInvoker {
 protected:
  explicit TemplateUIInvoker(std::string_view application) : application_{application} {}

 private:
  void* GetInterfaceByName(std::string_view name) override {
    // The result travels as a plain pointer, so it must already point to the interface's part of
    // the object. Returning `this` directly would skip that conversion, and with two base classes
    // the addresses can differ.
    return name == kInterfaceName ? invoker() : NamedClassObject::GetInterfaceByName(name);
  }
  void* GetInterfaceByTypeInfo(const std::type_info& type) override {
    return type == typeid(IFileNewTemplateAppUIInvoker)
               ? invoker()
               : NamedClassObject::GetInterfaceByTypeInfo(type);
  }
  OM::NamedClassObject& GetBaseOMObject() override { return *this; }

  void SetApplication() override {
    PART_set_last_application(Part::Context::GetActiveRootPart(), application_);
  }

  IFileNewTemplateAppUIInvoker* invoker() { return this; }

  // Does not own its text. The derived classes pass string literals, which last as long as the
  // program.
  std::string_view application_;
};

struct RoutingElectricalTemplateUIInvoker final : TemplateUIInvoker {
  RoutingElectricalTemplateUIInvoker() : TemplateUIInvoker{"KX_APP_ROUTE_ELEC"} {}
};

struct RoutingLogicalTemplateUIInvoker final : TemplateUIInvoker {
  RoutingLogicalTemplateUIInvoker() : TemplateUIInvoker{"KX_APP_ROUTE_LGCL"} {}
};

struct RoutingMechanicalTemplateUIInvoker final : TemplateUIInvoker {
  RoutingMechanicalTemplateUIInvoker() : TemplateUIInvoker{"KX_APP_ROUTE_MECH"} {}

  // The name passed in is ignored: a mechanical template asks for this one subset in every case.
  void SetSubset(std::string_view) override {
    UIFW_request_subset("KXS::AssyUI::Subset::MechanicalRoutingSubset");
  }
};

template <class Invoker>
OM::ClassRegistrant registrant(std::string_view name) {
  // The lambda captures nothing, so an invoker is built each time the function is called and none
  // exists beforehand.
  return OM::ClassRegistrant{
      {.name = name, .number = OM::kUnnumberedClass, .flags = OM::kTransientClass, .create = [] {
         return std::make_unique<Invoker>();
       }}};
}

// Built during static initialization. The strings must match what the templates name, so renaming
// a class here does not by itself call for changing its string.
const OM::ClassRegistrant kRegistrants[] = {
    registrant<RoutingElectricalTemplateUIInvoker>(
        "KXS::RoutingUI::RoutingElectricalTemplateUIInvoker"),
    registrant<RoutingLogicalTemplateUIInvoker>("KXS::RoutingUI::RoutingLogicalTemplateUIInvoker"),
    registrant<RoutingMechanicalTemplateUIInvoker>(
        "KXS::RoutingUI::RoutingMechanicalTemplateUIInvoker"),
};

}  // namespace
}  // namespace KXS::RoutingUI
