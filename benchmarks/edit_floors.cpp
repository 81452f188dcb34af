/*
 * Does the work of three commands straight through the host's operations, without playing a
 * command's steps: replacing parts, measuring the way across a ladder, and copying a path and
 * removing the copy that lies on it. The cases use these as floors for their own times. Each
 * function returns a Work to be run later; the ladder and the path look up their nicknamed objects
 * while the Work is made, so that lookup is no part of it, whereas the parts to replace are asked
 * for on every run.
 */
#include "edit_floors.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/display/highlight.h"
#include "host/display/redraw.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/duplicates.h"
#include "host/routing/part_library.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"
#include "host/siblings/component_library.h"
#include "host/system/errors.h"
#include "host/system/modules.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "host/ui/selection_list.h"
#include "system/store.h"

namespace bench {
namespace {

constexpr int kLoadAsHostLibrary = 2;
// What the attributes of a placed part are described for.
constexpr char kPlacePartOperation[] = "PlacePart";

Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

// The loader returns an untyped pointer and the cast checks nothing, so the module's entry point
// has to hand out this very interface, not a pointer to some other type.
KXS::RovatComp::IComponentLibrary& component_library() {
  void* library = LDR_load_module("librovatcomp", "ROVATCOMP_init_module", kLoadAsHostLibrary);
  if (!library) ERROR_internal("the component library does not load");
  return *static_cast<KXS::RovatComp::IComponentLibrary*>(library);
}

// The part library's entry of `item`, as the user names it.
CharxMap library_entry(const std::string& item) {
  // Asks for matches from the view's start node with no criteria and takes the first entry whose
  // text equals the item. The entry is returned as a copy, since the list of matches lives only as
  // long as the loop.
  const AppView* view = ROUTE_ask_current_app_view();
  for (const CharxMap& entry :
       ROUTE_MatchCharxInPlib(ROUTE_ask_app_view_start_part_node(view), {})) {
    if (ROUTE_SetStringDataFromPart(entry) == item) return entry;
  }
  ERROR_internal("the part library has no " + item);
}

// The titles of the attributes that a placed part carries over from the part it replaces.
std::vector<std::string> carried_titles() {
  // The titles can be read only through an attribute holder, so one is made in the work part for
  // the purpose and destroyed once they are read; otherwise every run would leave an object
  // behind. Where there is no description the result is an empty list, and nothing is carried
  // over.
  const auto manager = unjournaled<VQOpen::Routing::RouteManager>();
  const Tag holder = manager.CreateAttributeHolder(CONTEXT_ask_work_part());
  unjournaled<VQOpen::Routing::AttributeHolder>().SetOperation(holder, kPlacePartOperation);
  auto titles =
      KXS::Routing::AttributeDepositories::GetRoutingAttributeDescriptionDepository(holder);
  om::destroy(holder);
  return titles.value_or(std::vector<std::string>{});
}

// What a part that replaces one with these characteristics is given: the chosen entry's, with the
// carried titles' values where the entry has none; and as the values applied, the view's part
// characteristics with the values that the old part has.
struct Replacement {
  CharxMap entry;
  CharxMap applied;
};

// The two maps treat the old part's values in opposite ways. If the chosen entry has GRADE 1 and
// the old part GRADE 2, entry keeps 1, because emplace does not overwrite, while an applied GRADE
// becomes 2. Titles that only the old part has reach entry if they are carried, but are not added
// to applied.
Replacement replacement_for(Tag part_occ, const CharxMap& chosen,
                            const std::vector<std::string>& carried, const CharxMap& view_charx) {
  const CharxMap own = ROUTE_AskAllCharx(part_occ, CharxOption::kResolved);
  Replacement replacement{chosen, view_charx};
  for (const std::string& title : carried) {
    if (const CharxValue* value = ROUTE_FindByTitleInCharx(own, title)) {
      replacement.entry.emplace(title, *value);
    }
  }
  for (auto& [title, value] : replacement.applied) {
    if (const CharxValue* found = ROUTE_FindByTitleInCharx(own, title)) value = *found;
  }
  return replacement;
}

// The segment's number in the graphics window, where a length report puts it.
void number_segment(Tag segment, int number) {
  // An interior segment shows no number, but the caller has already counted it: if the second of
  // three is interior, 1 and 3 are shown.
  if (!ES_ROUTE_is_segment_interior(segment)) show_number(segment, number);
}

}  // namespace

std::function<Work(int)> each_part_replaced(const std::string& item) {
  return [item](int) {
    return parts_replaced(item, [] {
      return ES_cycle_entities_by_type(RM_ask_current_part(), EntityType::kComponent);
    });
  };
}

// The parts come from a function because a run replaces the very occurrences that it lists, so
// tags kept from an earlier time could not be relied on.
Work parts_replaced(const std::string& item, std::function<Tags()> parts) {
  return undone([item, parts] {
    const CharxMap chosen = library_entry(item);
    const Tag new_part = ROUTE_LoadPartByCharx(chosen);
    const std::string name = ROUTE_SetCompNameFromPart(chosen, new_part);
    const std::vector<std::string> carried = carried_titles();
    const AppView* view = ROUTE_ask_current_app_view();
    CharxMap view_charx = ROUTE_AskAppViewPartRequiredCharx(view);
    // merge leaves titles that are already there alone, so a required characteristic wins over an
    // optional one of the same title.
    view_charx.merge(ROUTE_AskAppViewPartOptionalCharx(view));

    KXS::RovatComp::IComponentLibrary& library = component_library();
    for (const Tag old_occ : parts()) {
      // Read before the replacement, while the old occurrence is still in place, and then given to
      // each occurrence placed for it.
      const std::string reference_set =
          OCC_ask_instance_ref_set_name(OCC_ask_instance_of_part_occ(old_occ));
      const Replacement replacement = replacement_for(old_occ, chosen, carried, view_charx);
      // Filled by ReplacePart and declared anew for each part, so that the loop below handles only
      // what this replacement placed.
      TagSet placed;
      bool routing_placement = true;
      library.ReplacePart(LibraryKind::kReplacementPart, replacement.entry, old_occ, {},
                          replacement.applied, name, 0, routing_placement, placed, {});
      for (const Tag added : placed) {
        OCC_set_ref_set_used(added, reference_set);
        ROUTE_connect_part(added);
      }
    }
  });
}

Work first_way_across_ladder_measured(int rungs) {
  const Tag first = ROUTE_ask_object_in_work(nicknamed(formatted("rung0_%d", rungs)));
  const Tag last = ROUTE_ask_object_in_work(nicknamed(formatted("rung%d_%d", rungs - 1, rungs)));
  return [first, last] {
    std::vector<TagSet> ways = ROUTE_find_route_objects(
        {.start = first, .end = last, .kinds = RouteKinds::kSegments | RouteKinds::kComponents});
    ROUTE_filter_path_lists(ways);
    // A way is a set and says nothing of the order along the path, hence ROUTE_order_path below.
    const Tags way{ways.front().begin(), ways.front().end()};
    SEL_list_s selected;
    {
      // The inner block ends this series before the display is refreshed.
      const DisplaySeries series;
      for (const Tag object : way) {
        SEL_add_to_list(selected, object);
        DSS_HILT_highlight_object(object);
      }
    }

    DSS_refresh_display();
    const Tags ordered = ROUTE_order_path(way, first, last);
    const PathLength lengths = ROUTE_compute_path_length(ordered);
    int number = 0;
    for (const Tag object : ordered) {
      // Only segments advance the number; components on the way are passed over.
      if (KXS::Routing::IsSegment(object)) number_segment(object, ++number);
    }
    list_total("Path Length Report", "Total Path Length", lengths.total);

    const DisplaySeries series;
    for (const Tag object : way) DSS_HILT_unhighlight_object(object);
    SEL_free_list(selected);
  };
}

// Needs at least one copy, since set 1 is read below. Set 0 is the original and each further set
// is a copy of the one before, so copy n lies n x 100 along X.
Work copies_with_the_first_removed(int segments, int copies) {
  Tags path;
  for (int i = 1; i <= segments; ++i) {
    path.push_back(nicknamed(formatted("straight_%d.%d", segments, i)));
  }
  return undone([path, copies] {
    constexpr Vec3 kOneSegmentAlong{100, 0, 0};
    const Tag part = CONTEXT_ask_work_part();
    std::vector<Tags> sets{path};
    for (int copy = 0; copy < copies; ++copy) {
      Tags next = unjournaled<VQOpen::Routing::RouteManager>().TransformObjects(
          part, false, {}, sets.back(), kOneSegmentAlong, {}, true);
      // Null tags stand for no object and must not go on to the next copy or the search for
      // duplicates.
      std::erase(next, kNullTag);
      sets.push_back(std::move(next));
    }
    const ROUTE_part_duplicates_s found =
        ROUTE_find_part_duplicate_sets(kNullTag, sets, ROUTE_ask_length_tolerance());
    // The first copy is offered for removal when one of its segments lies on another.
    if (std::ranges::any_of(found.duplicates[1], KXS::Routing::IsSegment)) {
      const auto update = unjournaled<VQOpen::Update>();
      // One duplicate segment is enough to remove the whole first copy, including a segment that
      // lies on no other. The list only collects the objects; DoUpdate then deletes them under the
      // newest undo mark, so a mark has to exist by then.
      update.AddToDeleteList(sets[1]);
      update.DoUpdate(unjournaled<VQOpen::Session>().GetNewestUndoMark());
    }
  });
}

Work copy_with_duplicates_removed(int segments) {
  return copies_with_the_first_removed(segments, 1);
}

}  // namespace bench
