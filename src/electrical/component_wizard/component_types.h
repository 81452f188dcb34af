// The component types that a component page offers, which depend on the wizard and the record.
#pragma once

#include <string>
#include <vector>

#include "electrical/component_record.h"
#include "electrical/connection_wizard_pages.h"

class ComponentTypes {
 public:
  explicit ComponentTypes(std::vector<KXS::Routing::Electrical::ComponentType> types)
      : types_{std::move(types)} {}

  std::vector<std::string> labels() const;
  /// A type that the list does not offer is shown as its first.
  int index_of(KXS::Routing::Electrical::ComponentType type) const;
  KXS::Routing::Electrical::ComponentType type_at(int index) const;

 private:
  std::vector<KXS::Routing::Electrical::ComponentType> types_;
};

/// Editing a device offers only Device, editing anything else all but Device; the connection
/// wizards and the making of a component offer all four.
ComponentTypes component_types_for(ComponentPageMode mode, const ROUTE_conn_wiz_comp_s& record);

/// "Connector", "Splice", "Device" or "Other".
std::string component_type_name(KXS::Routing::Electrical::ComponentType type);
