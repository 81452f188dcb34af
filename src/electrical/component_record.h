// The record of one electrical component as the connection and component wizards edit it, and the
// connector device that it describes.
#pragma once

#include <string>

#include "host/routing/electrical/connectors.h"
#include "host/system/tag.h"

// What the buttons of an intermediate component leave for the wizard to do.
enum class ComponentPageAction { kNone = 0, kAdd = 1, kDelete = 2, kPrevious = 3, kNext = 4 };

struct ROUTE_conn_wiz_comp_s {
  std::string fabrication;   ///< the harness's name
  std::string comp_name;     ///< the name of the physical component assigned
  std::string part_name;     ///< the part that component is made from
  std::string unique_id;     ///< the device id
  std::string connector_id;  ///< the connector's name
  std::string pin_name;
  KXS::Routing::Electrical::ComponentType comp_type =
      KXS::Routing::Electrical::ComponentType::kConnector;
  ComponentPageAction page_action = ComponentPageAction::kNone;
  bool has_next_intermediate = false;
  bool has_previous_intermediate = false;
  bool has_next = false;      ///< a wizard over several devices: a later one exists
  bool has_previous = false;  ///< and an earlier one
  Tag comp_tag = kNullTag;    ///< the component, or group of linked ports, assigned
  bool edit = false;          ///< the record belongs to an Edit wizard
  Tag connector = kNullTag;   ///< the existing connector device; null for one to be made
};

/// The work part's harness of that name, made when there is none; null for a blank name.
Tag UI_ELEC_find_or_create_harness(const std::string& name);
/// The same, whatever the name.
Tag UI_ELEC_harness_named(const std::string& name);
/// The harness that holds the device directly, or null.
Tag UI_ELEC_ask_harness_of(Tag device);

/// Whether a connector device may be made from the record: it names a device id or a connector
/// id, and no connector with those ids is in the harness yet. Tells the user when both ids are
/// empty but a pin is named.
bool UI_ELEC_check_component_record(const ROUTE_conn_wiz_comp_s& record);
/// Makes the connector device that the record describes, in the harness of its name (made when
/// the work part has none), and with `assign` assigns it to the record's component. The new
/// device, also left in the record, or null when the record is refused.
Tag UI_ELEC_create_connector_from_record(ROUTE_conn_wiz_comp_s& record, bool assign);
/// Fills the record from a connector device; any other device leaves it as it is.
void UI_ELEC_fill_component_record(Tag device, ROUTE_conn_wiz_comp_s& record);

struct DeviceNames {
  std::string part_name;
  std::string component_name;
};
/// Empty for what is no connector, or where they are unset.
DeviceNames UI_ELEC_ask_device_names(Tag device);
