#include "part_floors.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "edit_floors.h"
#include "host/geometry/update.h"
#include "host/journal/ports.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/routing/port_properties.h"
#include "host/routing/ports.h"
#include "host/routing/stock_data.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "host/ui/tree_list.h"
#include "system/store.h"

namespace bench {
namespace {

Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

Tags work_part_objects(EntityType type) {
  return ES_cycle_entities_by_type(RM_ask_current_part(), type);
}

// The rows that Qualify Part shows of the part's ports, which are not the stocks': their kinds,
// each port under its kind and each multi-port's names below it.
void add_port_rows(const KXS::TL_tree_list& tree) {
  const TreeItem ports = add_row(tree, nullptr, "Ports");
  const TreeItem fitting = add_row(tree, ports, "Fitting");
  add_row(tree, ports, "Fixture");
  const TreeItem multi = add_row(tree, ports, "Multi");
  for (const Tag port : RM_cycle_entities_by_type(RM_ask_current_part(), EntityType::kPort)) {
    if (KXS::Routing::IsStockPort(port)) continue;
    if (!KXS::Routing::IsMultiPort(port)) {
      add_row(tree, fitting, formatted("FITT_%u", port));
      continue;
    }
    const TreeItem row = add_row(tree, multi, KXS::OM::UserObjectName(port));
    for (const std::string& name : ROUTE_ask_multiport_virtual_terminals(port)) {
      add_row(tree, row, name);
    }
  }
  tree.Expand(ports, true);
}

// A multi-port's names as a list shows them: placed and virtual, shorter numbers first, which
// for one prefix is the order of their numbers.
std::vector<std::string> listed_names(Tag multi_port) {
  std::vector<std::string> names;
  for (const Tag terminal : ROUTE_ask_multiport_terminals(multi_port)) {
    names.push_back(ROUTE_ask_terminal_name(terminal));
  }
  for (std::string& name : ROUTE_ask_multiport_virtual_terminals(multi_port)) {
    names.push_back(std::move(name));
  }
  std::ranges::sort(names, [](const std::string& first, const std::string& second) {
    return first.size() != second.size() ? first.size() < second.size() : first < second;
  });
  return names;
}

}  // namespace

std::function<Work(int)> chosen_parts_replaced(const std::string& item) {
  return [item](int valves) {
    Tags chosen;
    for (int k = 0; nicknamed(formatted("chosen%d_%d", k, valves)) != kNullTag; ++k) {
      chosen.push_back(nicknamed(formatted("chosen%d_%d", k, valves)));
    }
    return parts_replaced(item, [chosen] { return chosen; });
  };
}

Work port_rows_and_unused_stock_data_deleted(int) {
  return undone([] {
    Tag control = kNullTag;
    add_port_rows(tree_of_one_column(control, "Routing Object"));
    Tags unused = work_part_objects(EntityType::kStockData);
    std::erase_if(unused, ROUTE_is_stock_data_in_use);
    if (!unused.empty()) {
      UPDATE_log_entities_to_delete(unused);
      UPDATE_do_delete_no_update();
    }
    int free_sections = 0;
    for (const Tag section : work_part_objects(EntityType::kCrossSection)) {
      if (ROUTE_ask_stock_data_using(section).empty()) ++free_sections;
    }
    benchmark::DoNotOptimize(free_sections);
    MT_delete_tree_control(control);
  });
}

Work rows_and_missing_names_added(int terminals) {
  const Tag multi_port = nicknamed(formatted("plug_%d", terminals));
  return undone([multi_port, terminals] {
    Tag control = kNullTag;
    add_port_rows(tree_of_one_column(control, "Routing Object"));
    benchmark::DoNotOptimize(listed_names(multi_port));
    const std::vector<std::string> known = listed_names(multi_port);
    const std::set<std::string> names{known.begin(), known.end()};
    std::vector<std::string> added;
    for (int number = 1; number <= terminals + 1; ++number) {
      std::string name = formatted("T%d", number);
      if (!names.contains(name)) added.push_back(std::move(name));
    }
    unjournaled<VQOpen::Routing::MultiPort>().AddVirtualTerminals(multi_port, added);
    benchmark::DoNotOptimize(listed_names(multi_port));
    MT_delete_tree_control(control);
  });
}

}  // namespace bench
