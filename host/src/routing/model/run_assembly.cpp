// What Assemble asks of the runs model: the parts below an assembly that hold runs, the objects
// that a run's items stand for, and the deletion of a run with its items.
#include "host/routing/run_assembly.h"

#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "routing/model/run.h"

namespace {

// The order matters: GetAllRunItemObjects lists its results by it.
constexpr RunItemKind kAllKinds[] = {RunItemKind::kFrom, RunItemKind::kTo, RunItemKind::kMember,
                                     RunItemKind::kStub};

// A part that is not loaded has no tag from the first call, so the instance is asked for its child
// instead.
Tag part_of_part_occ(Tag part_occ) {
  const Tag loaded = OCC_ask_part_of_part_occ_tol(part_occ);
  return loaded ? loaded : OCC_ask_child_of_instance(OCC_ask_instance_of_part_occ(part_occ));
}

// With `deep`, the other segments of each stock are added too, but their own stocks are not
// followed further.
void add_stock_of(Tag segment, bool deep, std::set<Tag>& referenced) {
  for (const Tag stock : ES_ROUTE_ask_segment_stock(segment)) {
    referenced.insert(stock);
    if (!deep) continue;
    for (const Tag other : ROUTE_stock_ask_segments(stock)) referenced.insert(other);
  }
}

}  // namespace

namespace KXS::Routing {

ChildrenPartsWithRuns GetChildrenPartsWithRuns(Tag part) {
  ChildrenPartsWithRuns found;
  OCC_apply_to_part_occ_tree(OCC_ask_root_of_occ_part(part), [&](Tag part_occ) {
    // The root stands for `part` itself, which is not one of its children.
    if (OCC_is_root_part_occ(part_occ)) return true;
    const Tag child = part_of_part_occ(part_occ);
    // Parts that are not fully loaded are only noted; they are not asked for runs.
    if (PART_ask_load_state(child) != LoadState::kFull) {
      found.not_fully_loaded.insert(child);
    } else if (!ROUTE_run_ask_runs_in_part(child).empty()) {
      found.with_runs.insert(child);
    }
    return true;
  });
  return found;
}

// An object with several items is listed once, at its earliest kind: one that is both a start and
// a member appears among the starts.
Tags GetAllRunItemObjects(Tag run) {
  Tags items;
  std::set<Tag> seen;
  for (const RunItemKind kind : kAllKinds) {
    for (const Tag item : host::users_of<host::RunItem>(run)) {
      const auto& stored = om::read<host::RunItem>(item);
      if (stored.kind == kind && seen.insert(stored.member).second) items.push_back(stored.member);
    }
  }
  return items;
}

// Adds to `referenced` without clearing it, so results can be gathered over several calls.
void GetReferencedItemsOfRunItems(std::span<const Tag> items, bool deep,
                                  std::set<Tag>& referenced) {
  for (const Tag item : items) {
    if (ROUTE_is_route_stub_item(item)) {
      // A stub is represented by its assigned part and adds nothing while it has none.
      if (const Tag part = ROUTE_stub_item_ask_item_tag(item)) referenced.insert(part);
    } else if (IsSegment(item)) {
      referenced.insert(item);
      add_stock_of(item, deep, referenced);
    } else if (IsPort(item)) {
      // A port is represented by the component it belongs to, if any.
      if (const Tag component = OCC_ask_part_occurrence(item)) referenced.insert(component);
    } else if (IsStock(item)) {
      referenced.insert(item);
      if (!deep) continue;
      for (const Tag segment : ROUTE_stock_ask_segments(item)) referenced.insert(segment);
    } else {
      referenced.insert(item);
    }
  }
}

void DeleteRunAndAllItems(Tag run) {
  // The stubs are collected first because they are found through the run, which is gone after
  // ROUTE_delete_run. Other members, such as segments and components, are not destroyed here.
  Tags stubs;
  for (const Tag item : GetAllRunItemObjects(run)) {
    if (ROUTE_is_route_stub_item(item)) stubs.push_back(item);
  }
  ROUTE_delete_run(run);
  for (const Tag stub : stubs) {
    // Deleting the run fires callbacks, so a stub may be gone by now.
    if (om::is_alive(stub)) om::destroy(stub);
  }
}

}  // namespace KXS::Routing
