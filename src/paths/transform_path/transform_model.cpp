// What Transform Path does to the model.
#include "paths/transform_path/transform_model.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/services/tag_lists.h"
#include "framework/services/undo_marks.h"
#include "host/geometry/update.h"
#include "host/journal/parts.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/application_view.h"
#include "host/routing/duplicates.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"
#include "paths/duplicate_rcps.h"
#include "paths/selected_stock.h"

namespace {

using KXS::Routing::IsSegment;
using KXS::Routing::IsStock;

// A stock of which no segment is given brings all of its segments.
Tags with_segments_of_stocks(const Tags& objects) {
  // The copy is sorted for the binary search alone. The result keeps the order of the objects as
  // given, with the added segments at its end.
  Tags given = objects;
  std::ranges::sort(given);
  const auto is_given = [&](Tag segment) { return std::ranges::binary_search(given, segment); };
  Tags widened = objects;
  for (const Tag stock : objects) {
    if (!IsStock(stock)) continue;
    const Tags segments = ROUTE_stock_ask_segments(stock);
    // One given segment is enough to hold the stock back from widening. Of a stock with segments
    // 1, 2 and 3, given together with segment 2, only segment 2 goes along; given alone, the stock
    // brings all three.
    if (std::ranges::none_of(segments, is_given)) {
      widened.insert(widened.end(), segments.begin(), segments.end());
    }
  }
  return widened;
}

bool is_curve(Tag object) {
  const EntityType type = RM_ask_entity_type(object);
  return type == EntityType::kLine || type == EntityType::kArc || type == EntityType::kSpline ||
         type == EntityType::kSegment;
}

// A segment takes along each end whose segments all go too; other curves stay.
Tags expanded_removal(const Tags& chosen) {
  Tags removed = chosen;
  // Sorted for is_removed, while the loop below walks the chosen objects in their own order.
  std::ranges::sort(removed);
  const auto is_removed = [&](Tag s) { return std::ranges::binary_search(removed, s); };
  Tags expanded;
  for (const Tag object : chosen) {
    if (!is_curve(object)) {
      expanded.push_back(object);
      continue;
    }
    // A curve that is no segment is dropped from the list here, so it stays in the model even
    // though it was chosen.
    if (!IsSegment(object)) continue;
    expanded.push_back(object);
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(object);
    for (const Tag rcp : {ends.start, ends.end}) {
      // An end shared with a segment that stays must stay too. With segments A-B and B-C both
      // chosen, B goes; with only A-B chosen, B still carries B-C and is kept.
      if (std::ranges::all_of(ES_ROUTE_ask_rcp_segments(rcp), is_removed)) expanded.push_back(rcp);
    }
  }
  // Two removed segments that meet both add the end they share, so repeats are dropped here.
  return first_of_each(std::move(expanded));
}

Tags without_nulls(Tags objects) {
  std::erase(objects, kNullTag);
  return objects;
}

}  // namespace

bool is_identity(const Transform& motion) { return coincide(motion, Transform{}, kZeroLength); }

std::optional<TransformResult> transform_objects(const Tags& objects,
                                                 const TransformRequest& request,
                                                 const ROUTE_sel_opt_s& options) {
  // Leaves before the undo mark is set, so a refused motion adds no step to the undo list.
  if (is_identity(request.motion)) return std::nullopt;
  set_visible_undo_mark(request.mark_name);

  // The widened list, not the caller's, is what gets transformed, searched for duplicates and
  // reported as changed.
  TransformResult result{.before = with_segments_of_stocks(objects)};
  const Tags stocks = stocks_of_definitions(options);
  const auto manager = journaled<VQOpen::Routing::RouteManager>();
  const Tag part = CONTEXT_ask_work_part();
  const auto transform = [&](const Tags& these, bool copy) {
    try {
      return without_nulls(manager.TransformObjects(part, options.specified_stock, stocks, these,
                                                    request.motion.origin, request.motion.axes,
                                                    copy));
    } catch (const KXS::Error::Severe& error) {
      // The host's error code is kept, and only the text is replaced by one that names the
      // command.
      ERROR_raise(error.askCode(), "Transform Path failed to perform the requested operation.");
    }
  };

  // A Move leaves the list of copies empty and ignores the requested number of copies.
  if (request.operation == TransformOperation::kMove) {
    result.newest = transform(result.before, false);
    return result;
  }
  const Tags* previous = &result.before;
  for (int copy = 0; copy < request.copies; ++copy) {
    // Each copy is made from the one before, so the same motion adds up: a shift of 10 with three
    // copies lands at 10, 20 and 30. The transform has returned its own list before emplace_back
    // may reallocate, and the pointer is then set to the new element, so it never outlives a
    // reallocation.
    previous = &result.copies.emplace_back(transform(*previous, true));
  }
  // Needs at least one copy in the request, as back() has no meaning on an empty list.
  result.newest = result.copies.back();
  return result;
}

void remove_objects(const Tags& objects) {
  const auto update = journaled<VQOpen::Update>();
  const auto assembly = journaled<VQOpen::Assemblies::ComponentAssembly>();
  for (const Tag object : objects) {
    if (!OCC_is_instance(object) && !OCC_is_part_occurrence(object)) {
      update.AddToDeleteList(object);
      continue;
    }
    // An instance is first turned into its part occurrence, because both the parent lookup and the
    // removal work on the occurrence.
    const Tag component = OCC_is_instance(object) ? ROUTE_ask_part_occ_of_instance(object) : object;
    const Tag parent = OCC_ask_parent_part_occ(component);
    // A component without a parent occurrence is removed from the work part itself.
    assembly.RemoveComponent(parent ? OCC_ask_part_of_part_occ(parent) : CONTEXT_ask_work_part(),
                             component);
  }
}

Tags duplicates_to_remove(const TransformResult& result, TransformOperation operation) {
  // The originals must come first: the sets found are matched to these lists by position, and the
  // Copy case below clears the first set.
  std::vector<Tags> lists{result.before};
  lists.insert(lists.end(), result.copies.begin(), result.copies.end());
  const double tolerance = ROUTE_ask_length_tolerance();
  const ScopeExit clear_status{mtClearStatusArea};
  mtStatusArea("Checking for duplicate segments and control points...");
  ROUTE_part_duplicates_s found = ROUTE_find_part_duplicate_sets(kNullTag, lists, tolerance);
  if (!found.found_any()) return {};
  // The originals are never offered for removal in a Copy.
  if (operation == TransformOperation::kCopy) found.duplicates.front().clear();

  Tags removed = expanded_removal(chosen_for_removal(lists, found));
  if (ROUTE_ask_app_view_merge_dup_rcps(ROUTE_ask_current_app_view())) {
    mtStatusArea("Merging duplicate control points...");
    const Tags merged = merge_duplicate_rcps(found, tolerance);
    removed.insert(removed.end(), merged.begin(), merged.end());
  }
  return removed;
}
