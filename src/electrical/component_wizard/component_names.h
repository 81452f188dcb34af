// The names that a run of a wizard offers on its component pages, collected from the work part
// on the first page shown and kept until the wizard lets them go.
#pragma once

#include <string>
#include <vector>

#include "host/system/tag.h"

struct ComponentNameLists {
  std::vector<std::string> harnesses;
  std::vector<std::string> device_ids;
  std::vector<std::string> connector_ids;
  std::vector<std::string> part_names;
  std::vector<std::string> component_names;
};

/// Each list holds each name once, in the order found: the harnesses, and the ids and names of
/// the routable devices, that the component list shows; then the names of the work part's
/// components.
const ComponentNameLists& route_conn_wiz_name_lists();

/// The names of the component's pins, each once; a single empty name when it has none.
std::vector<std::string> route_conn_wiz_pin_names(Tag component);

/// Drops each name that an earlier one repeats, keeping the order of the others.
void keep_first_of_each(std::vector<std::string>& names);
