// The routing model's piping labels and attribute passing.
#pragma once

#include <string>

#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"

/// Reads the label formats; false when the site gives none.
bool ROUTE_pip_lbl_init_formats();
/// A label for each object, whose lines reference the object's attributes that the formats name.
/// Answers the labels.
Tags ROUTE_pip_lbl_create(const Tags& objects);

// The routing preferences of attribute passing, in upper case.
struct PipingPassSettings {
  std::string component_attribute;  // a component that carries it passes nothing on
  std::string size_prefix;          // of nominal-size attributes
  std::string port_name_prefix;     // of piping port names
};
/// False, after telling the user of each missing preference, unless all three are set.
bool ROUTE_piping_pass_init_settings();
PipingPassSettings ROUTE_piping_pass_ask_settings();

/// The ports of a component, in their order.
Tags ROUTE_piping_pass_get_nodes(Tag component);
/// Writes the nominal sizes onto the component.
void ROUTE_piping_pass_manage_node_nominal_size(Tag component, const CharxMap& sizes);
/// Hands each object's nominal size on along its connections: through stock, into components,
/// and on through them, up to a component that carries the component attribute.
void ROUTE_pass_attributes_callback(const Tags& objects);
