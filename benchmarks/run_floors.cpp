/*
 * Measures the run navigator's operations by driving the host's routing and tree calls directly.
 * Three of the four functions look up a run or routing by nickname, build its rows at once and
 * hand the remaining steps to undone as a closure; the search builds and deletes its whole tree
 * inside the closure. Items reach rows and attributes through shown_object and shown_objects,
 * which turn segments, components and ports into stocks and parts. The closures of those three
 * hold tags, row handles and a pointer to the tree, so model and tree must still exist whenever
 * the work runs.
 */
#include "run_floors.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "host/geometry/update.h"
#include "host/journal/display_manager.h"
#include "host/journal/journal.h"
#include "host/journal/object_list.h"
#include "host/journal/runs.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/characteristics.h"
#include "host/routing/corners.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/regular_expressions.h"
#include "host/system/text.h"
#include "host/ui/persistent_selection.h"
#include "host/ui/tree_list.h"
#include "system/store.h"

namespace bench {
namespace {

namespace attributes = KXS::Routing::AttributesManager;

constexpr char kItemTitle[] = "Item";
constexpr char kRunPositionTitle[] = "Run Position";
constexpr int kRunPositionWidth = 100;
constexpr char kFromRow[] = "From";
constexpr char kToRow[] = "To";
constexpr unsigned kHiddenBox = 1;  // the check box of a row whose objects are all hidden
constexpr std::size_t kRelatedObjectsShown = 2;

Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

// The stock that a segment shows, or the part that a component is; none for another item.
Tag shown_object(Tag item) {
  if (KXS::Routing::IsSegment(item)) {
    // A segment with several stocks is represented by its first one alone; add_shown_of_run, in
    // contrast, goes through all of them.
    const Tags stocks = ES_ROUTE_ask_segment_stock(item);
    return stocks.empty() ? kNullTag : stocks.front();
  }
  if (OCC_is_part_occurrence(item)) return item;
  // An extracted port stands for the part occurrence it belongs to, so a component reached through
  // a port and the component itself give the same tag and count as one object.
  if (ROUTE_ask_port_is_extracted(item)) {
    const Tag occurrence = ROUTE_get_port_occ_from_port(item);
    return occurrence ? OCC_ask_part_occurrence(occurrence) : kNullTag;
  }
  return kNullTag;
}

// Each stock or part of the items once, in their order.
Tags shown_objects(const Tags& items) {
  Tags shown;
  std::unordered_set<Tag> met;
  for (const Tag item : items) {
    // Items that show A, nothing, B and A again give A, B: the null is dropped before the set is
    // asked, and insert reports false for the second A.
    const Tag object = shown_object(item);
    if (object && met.insert(object).second) shown.push_back(object);
  }
  return shown;
}

// An object without an identifier gets empty text, so it still has a row.
std::string item_text(Tag object) { return ROUTE_run_ask_item_ref_id(object).value_or(""); }

// A stock comes in selected when one of its bodies is selected in the graphics window.
bool is_selected_stock(Tag stock) {
  const Tags bodies = ROUTE_stock_ask_bodies(stock);
  return std::ranges::any_of(bodies, [](Tag body) { return PSCM_is_on_list(true, body); });
}

// A tree that the work keeps for as long as the case's model: the case's undo takes it away.
const KXS::TL_tree_list& new_tree() {
  // The control's tag is dropped here, so no caller can delete this tree by it, as
  // run_rows_searched does with its own.
  Tag control = kNullTag;
  const KXS::TL_tree_list& tree = tree_of_one_column(control, kItemTitle);
  tree.SetOptions({.mask = TreeListOptions::kAll, .multiple_selection = true});
  return tree;
}

// A row offered to expand, whose children are made when it first is.
TreeItem add_closed_row(const KXS::TL_tree_list& tree, TreeItem parent, const std::string& text) {
  const TreeItem row = add_row(tree, parent, text);
  tree.SetItemHasChildren(row, true);
  return row;
}

// Asks for the first child afresh after each deletion, so no handle of a deleted row is used to
// find the next; a row without children is left as it is.
void delete_children(const KXS::TL_tree_list& tree, TreeItem parent) {
  while (const TreeItem child = tree.AskFirstChild(parent)) tree.DeleteItem(child);
}

// The expanded run's rows: its From and To rows, closed, and between them `middle`.
template <typename Middle>
void rebuild_run_rows(const KXS::TL_tree_list& tree, TreeItem run_row, Middle middle) {
  // The old rows go first, or they would stay beside the new ones; the run's own row is kept, so
  // its handle stays usable for the next rebuild.
  delete_children(tree, run_row);
  add_closed_row(tree, run_row, kFromRow);
  middle();
  add_closed_row(tree, run_row, kToRow);
}

void add_member_rows(const KXS::TL_tree_list& tree, TreeItem run_row, const Tags& members) {
  for (const Tag object : members) add_row(tree, run_row, item_text(object));
}

// Its spools, each of the stocks and parts that bear its identifier; the host's lists of them are
// deleted again.
std::vector<Tags> spools_of(Tag run) {
  const auto lists = unjournaled<VQOpen::ObjectList>();
  std::vector<Tags> spools;
  const Tags found = unjournaled<VQOpen::Routing::Run>().GetSpools(run);
  // The contents are copied out before the lists are logged for deletion, so the result does not
  // depend on them afterwards.
  for (const Tag list : found) spools.push_back(shown_objects(lists.GetObjects(list)));
  UPDATE_log_entities_to_delete(found);
  UPDATE_do_update();
  return spools;
}

// What stands for a run in the graphics window: each member segment's stock, by its bodies and
// first related objects, with the segment's corner, the segment and its ends.
void add_shown_of_run(Tag run, std::unordered_set<Tag>& met, Tags& shown) {
  // The set belongs to the caller and spans several runs, so an object shared by two runs or two
  // segments is listed once; null tags, such as a missing end, are skipped.
  const auto add = [&](Tag object) {
    if (object && met.insert(object).second) shown.push_back(object);
  };
  for (const Tag member : ROUTE_run_ask_member_items(run)) {
    if (!KXS::Routing::IsSegment(member)) continue;
    for (const Tag stock : ES_ROUTE_ask_segment_stock(member)) {
      // Asked inside the stock loop, so a segment without stock adds no corner, only its ends and
      // itself; with a second stock the same corner is dropped as already met.
      if (const auto corner = ROUTE_ask_tag_corner_info(member)) {
        add(corner->corner);
        add(corner->rcp);
      }
      for (const Tag body : ROUTE_stock_ask_bodies(stock)) add(body);
      const Tags related = ROUTE_stock_ask_related_objects(stock);
      // The smaller of the two counts bounds the index: five related objects add the first two,
      // one adds itself, none adds nothing.
      for (std::size_t k = 0; k < std::min(related.size(), kRelatedObjectsShown); ++k) {
        add(related[k]);
      }
    }
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(member);
    add(ends.start);
    add(ends.end);
    add(member);
  }
}

}  // namespace

Work run_rows_searched(const std::string& searched) {
  return [searched] {
    Tag control = kNullTag;
    const KXS::TL_tree_list& tree = tree_of_one_column(control, kItemTitle);
    tree.SetOptions({.mask = TreeListOptions::kAll, .multiple_selection = true});
    const auto pattern = REXP_compile(to_upper(searched), true);
    int found = 0;
    for (const Tag run : ROUTE_run_ask_runs_in_part(CONTEXT_ask_work_part())) {
      const TreeItem run_row = add_row(tree, nullptr, KXS::Routing::GetRunId(run));
      for (const Tag stock : shown_objects(ROUTE_run_ask_member_items(run))) {
        const std::string text = item_text(stock);
        const TreeItem row = add_row(tree, run_row, text);
        if (is_selected_stock(stock)) tree.Select(row, true);
        // Pattern and text are both put in upper case before matching, so the case of the searched
        // text makes no difference.
        found += REXP_match_i(*pattern, to_upper(text)) ? 1 : 0;
      }
      add_row(tree, run_row, kFromRow);
      add_row(tree, run_row, kToRow);
    }
    // The count has no other use, so this keeps the compiler from discarding the matching that is
    // being measured.
    benchmark::DoNotOptimize(found);
    MT_delete_tree_control(control);
  };
}

Work run_positions_written(const std::string& run_name) {
  const Tag run = nicknamed(run_name);
  const KXS::TL_tree_list& tree = new_tree();
  const TreeItem run_row = add_row(tree, nullptr, KXS::Routing::GetRunId(run));
  std::unordered_map<Tag, TreeItem> rows;
  for (const Tag object : shown_objects(ROUTE_run_ask_member_items(run))) {
    rows.emplace(object, add_row(tree, run_row, item_text(object)));
  }
  add_closed_row(tree, run_row, kFromRow);
  add_closed_row(tree, run_row, kToRow);
  // The tree is captured by its address, because capturing the reference by value would copy the
  // tree object.
  return undone([run, shown_tree = &tree, rows = std::move(rows)] {
    const KXS::TL_tree_list& tree = *shown_tree;
    const int column =
        tree.InsertColumn(tree.AskColumnCount() - 1, kRunPositionTitle, kRunPositionWidth);
    // The title carries the run's identifier, so positions in runs with different identifiers are
    // kept apart on an object they share.
    const std::string title = charx_title::kRunPositionPrefix + KXS::Routing::GetRunId(run);
    // The run must have at least one From item and one To item, since front is taken without a
    // test.
    const Tag from = ROUTE_run_ask_from_items(run).front();
    const Tag to = ROUTE_run_ask_to_items(run).front();
    int position = 0;
    const auto write = [&](Tag object) {
      attributes::SetAttribute(object, title, CharxValue{position},
                               attributes::SourceCategory::kRouting, true);
      // An object that had no row when the tree was built, such as an end outside the run's
      // members, gets the attribute but no cell.
      if (const auto row = rows.find(object); row != rows.end()) {
        tree.SetText({row->second, column}, std::to_string(position));
      }
      ++position;
    };
    write(shown_object(from));
    // Duplicates are dropped after ordering, so a stock takes the place of its first segment:
    // segments on A, A and B give A position 1 and B position 2, after the start's 0, and the end
    // then gets 3.
    for (const Tag object :
         shown_objects(ROUTE_order_path(ROUTE_run_ask_member_items(run), from, to))) {
      write(object);
    }
    write(shown_object(to));
  });
}

Work spools_written_and_removed(const std::string& run_name) {
  const Tag run = nicknamed(run_name);
  const KXS::TL_tree_list& tree = new_tree();
  const TreeItem run_row = add_row(tree, nullptr, KXS::Routing::GetRunId(run));
  const Tags members = shown_objects(ROUTE_run_ask_member_items(run));
  add_member_rows(tree, run_row, members);
  add_closed_row(tree, run_row, kFromRow);
  add_closed_row(tree, run_row, kToRow);
  return undone([run, shown_tree = &tree, run_row] {
    const KXS::TL_tree_list& tree = *shown_tree;
    const std::vector<Tags> spools = spools_of(run);
    std::vector<std::string> identifiers;
    for (const Tags& spool : spools) {
      // The number is taken before the new identifier is added, so the first spool is SPL_001_A
      // and the second SPL_002_A.
      identifiers.push_back(formatted("SPL_%03d_A", static_cast<int>(identifiers.size()) + 1));
      for (const Tag object : spool) {
        attributes::SetAttribute(object, charx_title::kSpoolId, CharxValue{identifiers.back()});
      }
    }
    rebuild_run_rows(tree, run_row, [&] {
      for (const std::string& identifier : identifiers) add_closed_row(tree, run_row, identifier);
    });
    // Uses the spools gathered at the start, so the attribute is removed from exactly the objects
    // it was written to.
    for (const Tags& spool : spools) {
      for (const Tag object : spool) attributes::RemoveAttribute(object, charx_title::kSpoolId);
    }
    rebuild_run_rows(tree, run_row, [&] {
      add_member_rows(tree, run_row, shown_objects(ROUTE_run_ask_member_items(run)));
    });
  });
}

Work routing_runs_blanked(const std::string& routing_name) {
  const Tag routing = nicknamed(routing_name);
  const KXS::TL_tree_list& tree = new_tree();
  // The routing's row goes in first, so that front gives the parent for each run's row and the
  // last loop marks it along with them.
  std::vector<TreeItem> rows{add_row(tree, nullptr, ROUTE_ask_routing_name(routing))};
  for (const Tag run : ROUTE_ask_routing_runs(routing)) {
    rows.push_back(add_closed_row(tree, rows.front(), KXS::Routing::GetRunId(run)));
    tree.Select(rows.back(), true);
  }
  return undone([routing, shown_tree = &tree, rows = std::move(rows)] {
    const KXS::TL_tree_list& tree = *shown_tree;
    std::unordered_set<Tag> met;
    Tags shown;
    for (const Tag run : ROUTE_ask_routing_runs(routing)) add_shown_of_run(run, met, shown);
    // One call takes the objects of all the runs together, which is why they are gathered first.
    unjournaled<VQOpen::DisplayManager>().BlankObjects(shown);
    for (const TreeItem row : rows) tree.SetStateImage(row, kHiddenBox);
  });
}

}  // namespace bench
