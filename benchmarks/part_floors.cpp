/*
 * Makes the floor work for replacing parts and stocks, qualifying a part and naming terminals. A
 * maker runs first and may look up tags by nickname or an entry in the stock library; the Work it
 * returns captures these by value and asks the current part for its other objects when it runs.
 * Bodies that change the model go through undone or parts_replaced, and a Work that asks for a
 * tree control deletes it at its end. Port rows, sorted names and the selection steps are helpers
 * shared between the works.
 */
#include "part_floors.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "edit_floors.h"
#include "host/display/highlight.h"
#include "host/display/redraw.h"
#include "host/display/temporary.h"
#include "host/geometry/update.h"
#include "host/journal/ports.h"
#include "host/journal/qualification.h"
#include "host/journal/stock.h"
#include "host/journal/update.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/part_library.h"
#include "host/routing/port_properties.h"
#include "host/routing/ports.h"
#include "host/routing/preferences.h"
#include "host/routing/stock_data.h"
#include "host/routing/terminal_arrays.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "host/ui/selection_list.h"
#include "host/ui/tree_list.h"
#include "system/store.h"

namespace bench {
namespace {

// A nickname that names nothing has to give kNullTag, as chosen_parts_replaced ends its search on
// that.
Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

// The current part is asked at each call, so a Work that calls this gets the objects present when
// it runs, not when it was made.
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
    // Tested before the kind, so that a stock's port gets no row under either Fitting or Multi.
    if (KXS::Routing::IsStockPort(port)) continue;
    if (!KXS::Routing::IsMultiPort(port)) {
      // Labelled by its tag: a port with tag 4711 shows as FITT_4711.
      add_row(tree, fitting, formatted("FITT_%u", port));
      continue;
    }
    const TreeItem row = add_row(tree, multi, KXS::OM::UserObjectName(port));
    // Just the virtual names become rows here; listed_names gives the placed ones as well.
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
  // Length is compared before the letters, so T2 comes before T10; plain string order would put
  // T10 first.
  std::ranges::sort(names, [](const std::string& first, const std::string& second) {
    return first.size() != second.size() ? first.size() < second.size() : first < second;
  });
  return names;
}

// What the dialog does as a row is selected and as the selection is taken off.
void select_and_highlight(SEL_list_s& selected, const Tags& objects) {
  // A named object lives to the end of the function, so the series spans the whole loop.
  const DisplaySeries series;
  // Room is made on top of what is already selected, since the objects are appended.
  selected.reserve(selected.size() + objects.size());
  for (const Tag object : objects) {
    SEL_add_to_list(selected, object);
    DSS_HILT_highlight_object(object);
  }
}

// Unhighlights the objects it is given, not those in the list, so callers must pass the same ones
// as to select_and_highlight.
void deselect_and_unhighlight(SEL_list_s& selected, const Tags& objects) {
  const DisplaySeries series;
  for (const Tag object : objects) DSS_HILT_unhighlight_object(object);
  SEL_free_list(selected);
}

}  // namespace

std::function<Work(int)> chosen_parts_replaced(const std::string& item) {
  return [item](int valves) {
    Tags chosen;
    // Counts k up from 0 until a nickname is missing: for 500 valves it takes chosen0_500,
    // chosen1_500 and so on. A gap ends the search, and with no chosen0_500 the list is empty.
    for (int k = 0; nicknamed(formatted("chosen%d_%d", k, valves)) != kNullTag; ++k) {
      chosen.push_back(nicknamed(formatted("chosen%d_%d", k, valves)));
    }
    return parts_replaced(item, [chosen] { return chosen; });
  };
}

std::function<Work(int)> every_stock_replaced(const std::string& item) {
  return [item](int) {
    // The entry is found as the Work is made, so a run does not search the library again.
    const KXS::Routing::ReuseNode* entry =
        KXS::Routing::ReuseLibraryDatabase::Get().GetStockRoot().FindByCharacteristic(
            charx_title::kPartNumber, item);
    if (!entry) ERROR_internal("the stock library has no " + item);
    // Held as a map of its own, so the Work keeps no pointer to the library's node.
    const CharxMap chosen = entry->GetCharacteristics();
    return undone([chosen] {
      using KXS::Routing::AttributesManager::SetAttribute;
      // Retrieved once inside the undone body and then shared by all the stocks.
      const Tag data = ROUTE_RetrieveStockData(chosen, ROUTE_ask_prefs_stock_anchor(),
                                               ROUTE_ask_prefs_stock_style());
      const CharxMap defined = ROUTE_AskAllCharx(data);
      const std::string level = ROUTE_ask_current_tile();
      const auto stocks = unjournaled<VQOpen::Routing::Stock>();
      for (const Tag stock : work_part_objects(EntityType::kStock)) {
        // Read before SetStockData, so that the titles compared below are those the stock had
        // before it was given the new data.
        const CharxMap own = ROUTE_AskAllCharx(stock);
        stocks.SetStockData(stock, data);
        for (const auto& [title, value] : defined) {
          const auto found = own.find(title);
          // The lookup goes by the map's own ordering; the second test asks for the exact spelling
          // too. Should the map take two spellings for one title, such a value is left alone.
          if (found != own.end() && found->first == title) SetAttribute(stock, title, value);
        }
        // Set after the loop, so the current tile wins over a routing level that the loop may have
        // copied from the stock data.
        SetAttribute(stock, charx_title::kRoutingLevel, level);
      }
      // One update serves all the stocks instead of one for each.
      UPDATE_do_update();
    });
  };
}

Work port_rows_and_unused_stock_data_deleted(int) {
  return undone([] {
    Tag control = kNullTag;
    add_port_rows(tree_of_one_column(control, "Routing Object"));
    Tags unused = work_part_objects(EntityType::kStockData);
    // Drops the stock data in use, which leaves the list of those to delete.
    std::erase_if(unused, ROUTE_is_stock_data_in_use);
    if (!unused.empty()) {
      UPDATE_log_entities_to_delete(unused);
      UPDATE_do_delete_no_update();
    }
    int free_sections = 0;
    // Counted after the deletion, so the question is put to a part that has lost its unused stock
    // data.
    for (const Tag section : work_part_objects(EntityType::kCrossSection)) {
      if (ROUTE_ask_stock_data_using(section).empty()) ++free_sections;
    }
    // Nothing else reads the count; this keeps the compiler from dropping it.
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
    // A set, so that each generated name is found without a walk through the whole list.
    const std::set<std::string> names{known.begin(), known.end()};
    std::vector<std::string> added;
    // Runs one past the terminal count: if plug_100 has T1 to T100, the loop tries T1 to T101 and
    // adds just T101.
    for (int number = 1; number <= terminals + 1; ++number) {
      std::string name = formatted("T%d", number);
      if (!names.contains(name)) added.push_back(std::move(name));
    }
    unjournaled<VQOpen::Routing::MultiPort>().AddVirtualTerminals(multi_port, added);
    benchmark::DoNotOptimize(listed_names(multi_port));
    MT_delete_tree_control(control);
  });
}

Work every_port_selected_and_deleted(int) {
  return undone([] {
    Tag control = kNullTag;
    const KXS::TL_tree_list& tree = tree_of_one_column(control, "Routing Object");
    const TreeItem ports = add_row(tree, nullptr, "Ports");
    const TreeItem fitting = add_row(tree, ports, "Fitting");
    // Every port is taken with no test of its kind, and all go under Fitting, unlike in
    // add_port_rows.
    const Tags all = work_part_objects(EntityType::kPort);
    std::vector<TreeItem> rows;
    for (const Tag port : all)
      rows.push_back(add_row(tree, fitting, KXS::OM::UserObjectName(port)));
    tree.Expand(ports, true);
    tree.Expand(fitting, true);
    SEL_list_s selected;
    select_and_highlight(selected, all);
    // The highlights come off while the ports still exist; the deletion follows.
    deselect_and_unhighlight(selected, all);
    UPDATE_log_entities_to_delete(all);
    UPDATE_do_update();
    // Rows go one by one after their ports; Ports and Fitting stay until the control is deleted.
    for (const TreeItem row : rows) tree.DeleteItem(row);
    MT_delete_tree_control(control);
  });
}

// Not wrapped in undone: it makes rows, highlights and a selection, and clears these itself.
Work built_in_path_selected(int) {
  return [] {
    Tag control = kNullTag;
    const KXS::TL_tree_list& tree = tree_of_one_column(control, "Routing Object");
    add_port_rows(tree);
    const TreeItem paths = add_row(tree, nullptr, "Built-in Paths");
    // The model must hold at least one path, and the first is taken.
    const Tag path = work_part_objects(EntityType::kPath).front();
    add_row(tree, paths, formatted("PATH_%u", path));
    const Tags curves = unjournaled<VQOpen::Routing::BuiltInPath>().GetCurves(path);
    SEL_list_s selected;
    select_and_highlight(selected, curves);
    deselect_and_unhighlight(selected, curves);
    MT_delete_tree_control(control);
  };
}

Work array_names_previewed(int size) {
  constexpr double kNameSize = 0.125;
  const Tag multi_port = nicknamed(formatted("plug_%d", size));
  const NamingField letters{.start = "A", .method = NamingMethod::kUpperLetters};
  const ROUTE_term_port_array_info_t info{
      .arrays = {nicknamed(formatted("pins_%d", size))},
      .initial_positions = {nicknamed(formatted("spot_%d", size))},
      .start_instances = {0},
      .naming = TerminalNaming::kColumnRow,
      .corner = NamingCorner::kTopLeft,
      .direction = NamingDirection::kVertical,
      .column = letters,
      .row = letters,
      .multi_port = multi_port};
  return undone([multi_port, info] {
    Tag control = kNullTag;
    add_port_rows(tree_of_one_column(control, "Routing Object"));
    benchmark::DoNotOptimize(listed_names(multi_port));
    // The virtual names alone are compared, as they are the ones that RemoveVirtualTerminals can
    // take off below.
    const std::vector<std::string> virtual_names =
        ROUTE_ask_multiport_virtual_terminals(multi_port);
    const std::set<std::string> names{virtual_names.begin(), virtual_names.end()};
    DSS_refresh_display();
    std::vector<std::string> taken;
    for (const ArrayTerminal& terminal : KXS::ROUTE_term_port_array::AskTerminals(info)) {
      if (names.contains(terminal.name)) taken.push_back(terminal.name);
      // A terminal without a position gets no text, though its name still counts as taken above.
      if (terminal.position) DSS_TEMP_display_text(*terminal.position, terminal.name, kNameSize);
    }
    // The names are gathered first and removed in one call, which is skipped when none matched.
    if (!taken.empty()) {
      unjournaled<VQOpen::Routing::MultiPort>().RemoveVirtualTerminals(multi_port, taken);
    }
    benchmark::DoNotOptimize(listed_names(multi_port));
    MT_delete_tree_control(control);
  });
}

}  // namespace bench
