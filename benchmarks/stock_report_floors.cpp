/*
 * Runs the host operations behind stock listings, design rule checks, routing levels, spool
 * delimiters, spool identifiers, bend reports and duplicate sets. The functions that need
 * nicknamed objects find them when they are called, after the model is built, and their closures
 * keep the tags. Two of the closures share one path: the stock in the work part and its segments
 * are highlighted, the segments gathered, and their stocks grouped by data and sorted by name.
 * Several results that nothing reads go through DoNotOptimize, so that the compiler keeps the work
 * that makes them.
 */
#include "stock_report_floors.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/display/highlight.h"
#include "host/display/redraw.h"
#include "host/display/temporary.h"
#include "host/geometry/frames.h"
#include "host/journal/characteristics.h"
#include "host/journal/journal.h"
#include "host/journal/object_list.h"
#include "host/journal/preferences.h"
#include "host/journal/route_manager.h"
#include "host/journal/runs.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/bends.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/design_rule_reason.h"
#include "host/routing/design_rules.h"
#include "host/routing/legacy_characteristics.h"
#include "host/routing/placement.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/routing/stock_components.h"
#include "host/system/tag_sets.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "host/ui/tree_list.h"
#include "host/undo/undo.h"
#include "system/store.h"

namespace bench {
namespace {

// Has to agree with the number of segments the model gives each path: a larger number here would
// look up nicknames that do not exist.
constexpr int kSegmentsPerSet = 20;
constexpr char kSpoolDelimiter[] = "SPOOL_DELIMITER";

// Radii that differ by less than this are one entry of the file's table.
struct ClearlyLess {
  // Two radii are one key when neither is clearly less: 10 and 10.00000000005 share an entry, 10
  // and 10.000000001 do not. std::map needs this sameness to be transitive, so distinct radii must
  // lie further apart than the margin.
  bool operator()(double a, double b) const { return a < b - 1e-10; }
};

Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

// Stocks that share the same data. A group gets its first stock right after it is made, so
// `stocks` is not empty once named_groups returns, and its first stock can stand for the rest.
struct Group {
  std::string name;
  Tags stocks;
};

// The stock on `segments`, grouped by its data and named by its part number, in order of name.
std::vector<Group> named_groups(const Tags& segments) {
  std::vector<Group> groups;
  std::unordered_map<Tag, std::size_t> group_of_data;
  for (const Tag segment : segments) {
    for (const Tag stock : ES_ROUTE_ask_segment_stock(segment)) {
      const Tag data = KXS::Routing::GetStockData(stock);
      // The index stored is the place the new group is about to take: the third new data gets 2
      // and its group is pushed at position 2. Data seen before keeps its index.
      const auto [at, added] = group_of_data.try_emplace(data, groups.size());
      if (added) groups.push_back({ROUTE_FindPartNumberInCharx(ROUTE_AskAllCharx(data)), {}});
      groups[at->second].stocks.push_back(stock);
    }
  }
  // Sorting moves the groups, so the indexes in `group_of_data` no longer hold after it and it has
  // to stay last. Groups of equal name come in no fixed order.
  std::ranges::sort(groups, {}, &Group::name);
  return groups;
}

// Selecting everything in the work part: its stock and their segments, highlighted. Gives the
// segments.
Tags all_selected() {
  Tags segments;
  for (const Tag stock : ES_cycle_entities_by_type(RM_ask_current_part(), EntityType::kStock)) {
    DSS_HILT_highlight_object(stock);
    for (const Tag segment : ROUTE_stock_ask_segments(stock)) {
      DSS_HILT_highlight_object(segment);
      segments.push_back(segment);
    }
  }
  return segments;
}

}  // namespace

Work stock_entries_named(int) {
  return [] {
    benchmark::DoNotOptimize(named_groups(all_selected()));
    DSS_ATTN_clear_all();
  };
}

Work all_stock_chosen(int) {
  return [] {
    const std::vector<Group> groups = named_groups(all_selected());
    std::vector<UF_EPLIB_part_lib_part_s> definitions;
    for (const Group& group : groups) {
      for (const Tag stock : group.stocks) {
        for (const Tag body : ROUTE_stock_ask_bodies(stock)) DSS_HILT_highlight_object(body);
      }
      definitions.push_back(KXS::Routing::Routing_CopyUStringCharxMapToLegacy(
          ROUTE_AskAllCharx(group.stocks.front())));
    }
    benchmark::DoNotOptimize(definitions);
    DSS_ATTN_clear_all();
  };
}

Work whole_part_checked(int) {
  return [] {
    const Tag part = CONTEXT_ask_work_part();
    KXS::Routing::DesignRuleManager::CleanupDesignRules(part);
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "Floor");
    benchmark::DoNotOptimize(unjournaled<VQOpen::Routing::RouteManager>().RunDesignRuleCheck(
        part, DesignRuleCheckMode::kInteractive, kReasonInteractiveCheck));
    UNDO_KX_delete_mark(mark);
  };
}

Work levels_listed_and_ports_drawn(int) {
  // Kept between runs, hence mutable: the first run turns the ports off, the second on, so the
  // setting flips each time.
  return [shown = true]() mutable {
    std::set<std::string> levels{"0"};
    for (const EntityType type : {EntityType::kStock, EntityType::kComponent}) {
      for (const Tag object : ES_cycle_entities_by_type(RM_ask_current_part(), type)) {
        levels.insert(ROUTE_ask_object_tile(object));
      }
    }
    benchmark::DoNotOptimize(levels);
    shown = !shown;
    unjournaled<VQOpen::Preferences::RoutingPath>().SetDisplayPorts(shown);
    DSS_REGEN_regen_objects_in_set(
        RM_cycle_entities_by_type(RM_ask_current_part(), EntityType::kPort));
    static_cast<void>(
        unjournaled<VQOpen::Update>().DoUpdate(unjournaled<VQOpen::Session>().GetNewestUndoMark()));
  };
}

Work parts_on_a_new_level(int parts) {
  Tags valves;
  for (int i = 0; i < parts; ++i) valves.push_back(nicknamed(formatted("valve%d_%d", i, parts)));
  return undone([valves] {
    using namespace KXS::Routing;
    const CommonCharx common = ROUTE_AskCommonCharx(valves);
    benchmark::DoNotOptimize(common);
    for (const Tag valve : valves) benchmark::DoNotOptimize(ROUTE_ask_object_tile(valve));
    CharxMap values = common.required;
    // insert adds only names that are absent, so a characteristic both required and optional keeps
    // its required value.
    values.insert(common.optional.begin(), common.optional.end());
    for (const Tag valve : valves) {
      AttributesManager::SetAttribute(valve, values,
                                      AttributesManager::SourceCategory::kUserChoice);
      DesignRuleConcurrentObjectManager::LogObject(valve);
      ROUTE_set_object_tile(valve, "Deck");
    }
    // Every part is lifted before the first is put back, and the connections are rebuilt once,
    // after all are in place.
    for (const Tag valve : valves) ROUTE_lift_part_from_stock(valve);
    for (const Tag valve : valves) ROUTE_set_part_in_stock(valve);
    ROUTE_RebuildConnections();
  });
}

Work delimited_rows_assigned(int fittings) {
  const Tag run = nicknamed(formatted("fittings_%d", fittings));
  const Tag outlet =
      ROUTE_get_extracted_ports_of_part_occ(nicknamed(formatted("valve0_%d", fittings))).at(1);
  return [run, outlet] {
    const auto characteristics = unjournaled<VQOpen::Routing::ICharacteristic>();
    Tags delimited;
    // Filled both ways, port to occurrence and occurrence to port, so either can be the key. The
    // outlet has to belong to a member of the run, or partners.at throws below.
    std::unordered_map<Tag, Tag> partners;
    for (const Tag member : ROUTE_run_ask_member_items(run)) {
      bool has_delimiter = false;
      for (const Tag port : ROUTE_get_extracted_ports_of_part_occ(member)) {
        const Tag port_occ = ROUTE_get_port_occ_from_port(port);
        partners[port] = port_occ;
        partners[port_occ] = port;
        has_delimiter |= characteristics.GetIntegerCharacteristic(port, kSpoolDelimiter) == 1;
      }
      if (has_delimiter) delimited.push_back(member);
    }
    // Gives the first part's row.
    const auto rows_of_parts = [&delimited](const KXS::TL_tree_list& tree) {
      TreeItem first = nullptr;
      for (const Tag part : delimited) {
        const TreeItem row =
            add_row(tree, nullptr, PART_ask_name_of_occ_part(OCC_ask_prototype_of_occ(part)));
        if (!first) first = row;
      }
      return first;
    };
    Tag control = kNullTag;
    const KXS::TL_tree_list& tree = tree_of_one_column(control, "Item");
    const TreeItem first = rows_of_parts(tree);
    // `first` is the row of delimited.front(), because the rows are added in that order; at least
    // one member must have a delimiter for front() to be valid.
    for (const Tag port : ROUTE_get_extracted_ports_of_part_occ(delimited.front())) {
      add_row(tree, first, KXS::OM::UserObjectName(OCC_ask_prototype_of_occ(port)));
    }
    // Made and run at once, while the locals captured by reference are still alive. The delimiter
    // is set on the port and on its occurrence, then taken back before the rows are listed again.
    undone([&] {
      characteristics.SetCharacteristic(outlet, kSpoolDelimiter, CharxValue{1});
      characteristics.SetCharacteristic(partners.at(outlet), kSpoolDelimiter, CharxValue{1});
    })();
    rows_of_parts(tree_of_one_column(control, "Item"));
    MT_delete_tree_control(control);
  };
}

// Works in two steps: the name is fixed here, and the run is looked up when the returned function
// is given a size, so "long" and 500 give long_500.
std::function<Work(int)> spool_ids_written(const std::string& name) {
  return [name](int size) {
    const Tag run = nicknamed(formatted("%s_%d", name, size));
    return undone([run] {
      const auto lists = unjournaled<VQOpen::ObjectList>();
      const auto update = unjournaled<VQOpen::Update>();
      std::vector<Tags> spools;
      for (const Tag list : unjournaled<VQOpen::Routing::Run>().GetSpools(run)) {
        spools.push_back(lists.GetObjects(list));
        lists.Release(list);
        update.AddToDeleteList(list);
      }
      static_cast<void>(update.DoUpdate(unjournaled<VQOpen::Session>().GetNewestUndoMark()));
      const auto characteristics = unjournaled<VQOpen::Routing::ICharacteristic>();
      int number = 0;
      for (const Tags& spool : spools) {
        // Numbers are padded to three digits and grow past them: SPL_001_A, SPL_012_A, SPL_1000_A.
        const std::string identifier = formatted("SPL_%03d_A", ++number);
        std::unordered_set<Tag> stocks;
        for (const Tag member : spool) {
          const Tag stock =
              KXS::Routing::IsSegment(member) ? ROUTE_ask_object_stock(member) : kNullTag;
          // Ten segments of one stock write its identifier once. The set starts empty for each
          // spool, so a stock that reaches into two spools ends with the later identifier.
          if (stock && stocks.insert(stock).second) {
            characteristics.SetCharacteristic(stock, "SPOOL_ID", CharxValue{identifier});
            ROUTE_stock_sync_component_attrs(stock);
          }
          if (OCC_is_part_occurrence(member)) {
            characteristics.SetCharacteristic(member, "SPOOL_ID", CharxValue{identifier});
          }
        }
      }
    });
  };
}

Work fif_lines(int bends) {
  return [tube = nicknamed(formatted("tube_%d", bends))] {
    const auto info = ROUTE_bend_report_get_segment_info(tube);
    for (const Tag body : ROUTE_stock_ask_bodies(info->stock)) DSS_HILT_highlight_object(body);
    DSS_REFRSH_refresh_display();
    const ROUTE_bend_report_xyz_s points = ROUTE_bend_report_generate_xyz_report(*info);
    const Transform wcs = WCS_ask_frame();
    // The end points get no number: five points are labelled 1, 2 and 3. Written as i + 1 < size,
    // the test also fails at once for no points, where size - 1 would wrap round.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      DSS_TEMP_display_text(wcs.point(points[i].position), formatted("%d", i));
    }
    // Maps a radius to its place in the table, counted in order of first appearance: radii 0, 10,
    // 10, 0 write two table lines, and the points then refer to 0, 1, 1, 0.
    std::map<double, std::size_t, ClearlyLess> radii;
    for (const BendPoint& point : points) {
      if (radii.try_emplace(point.radius, radii.size()).second) {
        listUIaddLine(formatted("%.8f", point.radius));
      }
    }
    for (const BendPoint& point : points) {
      const auto& [x, y, z] = point.position;
      listUIaddLine(formatted("%.6f %.6f %.6f X", x, y, z));
      listUIaddLine(formatted("%u 0 0", radii[point.radius]));
    }
    for (const Tag body : ROUTE_stock_ask_bodies(info->stock)) DSS_HILT_unhighlight_object(body);
  };
}

Work every_set_to_delete(int sets) {
  Tags segments;
  for (int set = 0; set < sets; ++set) {
    for (int i = 1; i <= kSegmentsPerSet; ++i) {
      segments.push_back(nicknamed(formatted("path%d_%d.%d", set, sets, i)));
    }
  }
  return [segments] {
    for (const Tag segment : segments) DSS_HILT_highlight_object(segment);
    KXS::OM::Set result;
    // The segments lose their highlight as they enter the set; the work ends with the flattened
    // set, and nothing is deleted here.
    for (const Tag segment : segments) {
      DSS_HILT_unhighlight_object(segment);
      result.insert(segment);
    }
    benchmark::DoNotOptimize(OM_flatten_tag_set(result));
  };
}

}  // namespace bench
