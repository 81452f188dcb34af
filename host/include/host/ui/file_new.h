// File New: a template may name a class that prepares the new part for its application.
#pragma once

#include <string_view>

#include "host/system/classes.h"

namespace KXS::Portavo {

class IFileNewTemplateAppUIInvoker : public OM::IBaseOMInterface {
 public:
  static constexpr std::string_view kInterfaceName = "KXS::Portavo::IFileNewTemplateAppUIInvoker";

  /// Called once the new part is displayed.
  virtual void SetApplication() = 0;
  /// Called next when the new part is a workset. Asks for the template's kind of subset.
  virtual void SetSubset(std::string_view subset_class);
};

}  // namespace KXS::Portavo

/// Has the user create a subset of that class.
void UIFW_request_subset(std::string_view subset_class);
