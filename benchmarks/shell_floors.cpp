/*
 * Builds units of work that run the least host operations behind several routing commands: picking
 * and highlighting, listing stock lengths, opening editors, deleting spools with their joints, and
 * looking for connected ports. Where a function works on nicknamed objects, it looks them up when
 * it is called and the closure keeps their tags, so the model must exist before that call.
 * Whatever a closure takes from the work part is read anew on each run.
 */
#include "shell_floors.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <unordered_set>

#include "host/display/highlight.h"
#include "host/display/redraw.h"
#include "host/journal/journal.h"
#include "host/journal/update.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/part/interpart.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/mates.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/stock.h"
#include "host/routing/stock_definitions.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"
#include "host/ui/selection_list.h"
#include "system/store.h"

namespace bench {
namespace {

constexpr char kWeldingJointPart[] = "WeldingJointPart";
constexpr char kStandardPrompt[] = "Select routing objects";

Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

Tags work_part_objects(EntityType type) {
  return ES_cycle_entities_by_type(RM_ask_current_part(), type);
}

// The nicknamed segments `name`_N.1 to `name`_N.`last`.
Tags segments_named(const std::string& name, int size, int last) {
  Tags segments;
  segments.reserve(last);
  for (int i = 1; i <= last; ++i)
    segments.push_back(nicknamed(formatted("%s_%d.%d", name, size, i)));
  return segments;
}

// What a routing pick finds from `start`: all that is connected to it, of the kinds asked.
Tags routing_of(Tag start, RouteKinds kinds) {
  const std::vector<TagSet> found =
      ROUTE_find_route_objects({.method = RouteMethod::kRouting, .start = start, .kinds = kinds});
  // Only the first set is read; with nothing found the result is an empty list, and front() is not
  // called on an empty vector.
  return found.empty() ? Tags{} : Tags{found.front().begin(), found.front().end()};
}

void highlight_all(const Tags& objects, bool on) {
  const DisplaySeries series;
  for (const Tag object : objects) {
    on ? DSS_HILT_highlight_object(object) : DSS_HILT_unhighlight_object(object);
  }
}

// What the user preselected, taken as a command takes it: read, and the selection emptied.
Tags preselected(const Tags& objects) {
  PSCM_tags_selected(objects);
  // The list is taken before the selection is emptied; read afterwards, it would no longer hold
  // the picks.
  Tags taken = SEL_PSCM_ask_tags_in_persistent_list();
  PSCM_remove_all_objects();
  return taken;
}

}  // namespace

Work routing_highlighted_and_taken_back(int segments) {
  return [start = nicknamed(formatted("chain_%d.1", segments))] {
    const Tags routing = routing_of(start, RouteKinds::kSegments | RouteKinds::kComponents);
    highlight_all(routing, true);
    highlight_all(routing, false);
  };
}

Work each_segment_highlighted(int segments) {
  return [picked = segments_named("chain", segments, segments)] {
    SEL_list_s selection;
    for (const Tag segment : picked) {
      if (SEL_add_to_list(selection, SEL_initialize_selected_object(segment))) {
        SEL_highlight_single(segment);
      }
      mtPromptArea(kStandardPrompt);
    }
    // The entries name what to unhighlight, so this pass comes before the list is freed.
    for (const SEL_selected_object_s& entry : selection) SEL_unhighlight_single(entry.object);
    SEL_free_list(selection);
  };
}

Work each_specified_stock_length(int) {
  // The work part needs at least one stock here, since front() is not valid on an empty list.
  const Tag first = work_part_objects(EntityType::kStock).front();
  const StockDefinitions wanted{
      {.stock_kind = ROUTE_ask_stock_kind(first), .stock_data = KXS::Routing::GetStockData(first)}};
  return [wanted] {
    DSS_refresh_display();
    Tags stocks = work_part_objects(EntityType::kStock);
    std::erase_if(stocks, [&](Tag stock) { return !ROUTE_find_specified_stock(stock, wanted); });
    show_stock_lengths(std::move(stocks));
  };
}

Work reservation_segments_edited(int segments) {
  // Leaving out the last segment decides the path taken: for 100 segments, 1 to 99 are chosen, so
  // the reservation has a member that is not selected and the editor opens on the segments.
  return [chosen = segments_named("res", segments, segments - 1)] {
    const Tags taken = preselected(chosen);
    const std::unordered_set<Tag> selected{taken.begin(), taken.end()};
    TagSet seen;
    TagSet reservations;
    for (const Tag segment : taken) {
      const Tag reservation = ROUTE_ask_segment_spaceReservation(segment);
      // The null test comes first, so the null tag never enters `seen`; the insert then has the
      // members of each reservation checked once, however many of its segments were chosen.
      if (reservation == kNullTag || !seen.insert(reservation).second) continue;
      const Tags members = ROUTE_stock_ask_segments(reservation);
      if (std::ranges::all_of(members, [&](Tag member) { return selected.contains(member); })) {
        reservations.insert(reservation);
      }
    }
    if (reservations.size() == 1) {
      UIFW_edit_with_undo_command("KXS::RoutingUI::SpaceReservationUI", *reservations.begin());
    } else {
      UIFW_edit_with_undo_command("KXS::RoutingUI::SpaceReservationUI", {},
                                  TagSet{taken.begin(), taken.end()});
    }
  };
}

Work stock_of_segments_edited(int segments) {
  return [chosen = segments_named("pipe", segments, segments)] {
    TagSet stocks;
    // Segments that share a stock add it once, so a whole pipe of one stock leaves a set of size
    // one; with none or several, no editor opens.
    for (const Tag segment : preselected(chosen)) {
      for (const Tag stock : ROUTE_ask_segment_all_stocks(segment)) stocks.insert(stock);
    }
    if (stocks.size() == 1) UIFW_edit_with_undo_command("KXS::RoutingUI::StockUI", *stocks.begin());
  };
}

Work spools_and_joints_deleted(int components) {
  Tags spools;
  for (int k = 0; k < components; ++k) {
    spools.push_back(nicknamed(formatted("spool%d_%d", k, components)));
  }
  return undone([spools] {
    TagSet joints;
    for (const Tag spool : spools) {
      const Tag assembly = PART_ask_part_of_object(spool);
      for (const Tag xform : XFORM_ask_xforms_using_instance(OCC_ask_instance_of_part_occ(spool))) {
        const Tag joint_part = PART_ask_part_of_object(xform);
        if (!KXS::Attr::HasUserAttribute(joint_part, kWeldingJointPart)) continue;
        for (const Tag joint : OCC_ask_part_occs_of_part(joint_part)) {
          // The joint part can have occurrences in other assemblies; only those in the spool's own
          // are kept, and a joint reached from two spools is kept once.
          if (PART_ask_part_of_object(joint) == assembly) joints.insert(joint);
        }
      }
    }
    // The joints are all found before this point, because the search starts from the spools that
    // the first update deletes. They go in a second update of their own.
    const auto update = unjournaled<VQOpen::Update>();
    update.AddToDeleteList(spools);
    update.DoUpdate(kNoMark);
    update.AddToDeleteList(Tags{joints.begin(), joints.end()});
    update.DoUpdate(kNoMark);
  });
}

Work no_connected_port_found(int) {
  return [] {
    bool connected = false;
    for (const Tag component : work_part_objects(EntityType::kComponent)) {
      for (const Tag port : ROUTE_ask_object_ports(component)) {
        // Once a connected port is found the mating query is skipped, though the loops run on; in
        // a model with none connected, every port is asked.
        connected = connected || ROUTE_ask_port_mating_info(port).has_value();
      }
    }
    benchmark::DoNotOptimize(connected);
  };
}

Work routing_and_stock_highlighted(int segments) {
  return [start = nicknamed(formatted("lane_%d.1", segments))] {
    Tags shown = routing_of(start, RouteKinds::kSegments);
    // The count is fixed before bodies are appended to the same list, so the loop visits segments
    // only; an index also stays valid when push_back moves the storage.
    const std::size_t segment_count = shown.size();
    for (std::size_t i = 0; i < segment_count; ++i) {
      for (const Tag stock : ES_ROUTE_ask_segment_stock(shown[i])) {
        for (const Tag body : ROUTE_stock_ask_bodies(stock)) shown.push_back(body);
      }
    }
    highlight_all(shown, true);
    highlight_all(shown, false);
  };
}

}  // namespace bench
