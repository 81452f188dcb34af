// The objects that stand for a row's object in the graphics window, in the work occurrence:
// a routing by its runs and their ends, a run by its members, a stock by its bodies and
// segments. Hiding, showing, highlighting and the check boxes go by them.
#include <algorithm>
#include <optional>

#include "framework/services/highlighting.h"
#include "host/display/ports.h"
#include "host/display/redraw.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/interpart.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/control_points.h"
#include "host/routing/corners.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/text.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_registry.h"

namespace {

void add_mapped(KXS::OM::Set& set, Tag object) {
  // Null is accepted and ignored, so callers can pass a segment's missing end or an unset tag
  // without testing it.
  if (object != kNullTag) set.insert(RUN_NAV_get_occ_in_work_occ(object));
}

// Recurses through RUN_NAV_ask_associated_displayable_objs, so a routing expands to its runs and a
// run to its members. A dead object contributes an empty set.
void add_objects_of(KXS::OM::Set& set, Tag object) {
  const auto found = RUN_NAV_ask_associated_displayable_objs(object);
  for (const Tag displayed : found->tags()) set.insert(displayed);
}

void add_segment_and_ends(KXS::OM::Set& set, Tag segment) {
  const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
  add_mapped(set, ends.start);
  add_mapped(set, ends.end);
  add_mapped(set, segment);
}

// Its bodies, and the first two of its related objects.
constexpr std::size_t kRelatedObjectsShown = 2;

void add_stock(KXS::OM::Set& set, Tag stock) {
  for (const Tag body : ROUTE_stock_ask_bodies(stock)) add_mapped(set, body);
  const Tags related = ROUTE_stock_ask_related_objects(stock);
  // Never reads past the list: with five related objects k takes 0 and 1, with one only 0, and
  // with none the loop does not run.
  for (std::size_t k = 0; k < std::min(related.size(), kRelatedObjectsShown); ++k) {
    set.insert(related[k]);
  }
}

// A bend's arc stands for its corner and the corner's apex too.
void add_corner(KXS::OM::Set& set, Tag segment) {
  const auto corner = ROUTE_ask_tag_corner_info(segment);
  // A segment without corner information adds nothing. The corner and its rcp are tested
  // separately because either can be null.
  if (!corner) return;
  if (corner->corner) set.insert(corner->corner);
  if (corner->rcp) set.insert(corner->rcp);
}

// A stub is not drawn for itself: the item placed for it is expanded in its stead, and a stub with
// no placed item adds nothing.
void add_placed_for_stub(KXS::OM::Set& set, Tag stub) {
  if (const Tag placed = ROUTE_stub_item_ask_item_tag(stub)) add_objects_of(set, placed);
}

void add_run_members(KXS::OM::Set& set, Tag run) {
  for (const Tag member : ROUTE_run_ask_member_items(run)) {
    // The run may still list members that have been deleted, so they are dropped before any query
    // is made on them.
    if (!om::is_alive(member)) continue;
    if (ROUTE_is_route_stub_item(member)) {
      add_placed_for_stub(set, member);
    } else if (KXS::Routing::IsSegment(member)) {
      for (const Tag stock : ES_ROUTE_ask_segment_stock(member)) {
        add_corner(set, member);
        add_stock(set, stock);
      }
      add_segment_and_ends(set, member);
    } else if (OCC_is_part_occurrence(member)) {
      set.insert(member);
    }
  }
}

// The first matching kind wins, so the order of the tests counts: a stub item or an extracted port
// is handled as such before the test for part occurrences. An object of no listed kind leaves the
// set unchanged.
void add_displayable(KXS::OM::Set& set, Tag object) {
  if (KXS::Routing::IsRouting(object)) {
    for (const Tag run : ROUTE_ask_routing_runs(object)) {
      add_objects_of(set, run);
      // A run's own members need not include what it starts from and ends at, so a routing adds
      // those items for each run. A row for a single run does not get them.
      for (const Tag item : ROUTE_run_ask_from_items(run)) add_objects_of(set, item);
      for (const Tag item : ROUTE_run_ask_to_items(run)) add_objects_of(set, item);
    }
  } else if (KXS::Routing::IsRun(object)) {
    add_run_members(set, object);
  } else if (ROUTE_is_route_stub_item(object)) {
    add_placed_for_stub(set, object);
  } else if (const auto* spool = om::find<KXS::RUN_NAV_spool_set>(object)) {
    for (const Tag member : spool->ask_objects()) add_objects_of(set, member);
  } else if (ROUTE_ask_port_is_extracted(object)) {
    // An extracted port is represented by the component that carries it. If the port has no
    // occurrence, or that occurrence no owning component, the port itself is used.
    const Tag occurrence = ROUTE_get_port_occ_from_port(object);
    const Tag component = occurrence ? OCC_ask_part_occurrence(occurrence) : kNullTag;
    add_mapped(set, component ? component : object);
  } else if (OCC_is_part_occurrence(object) || KXS::Routing::IsControlPoint(object)) {
    add_mapped(set, object);
  } else if (KXS::Routing::IsStock(object)) {
    add_stock(set, object);
    for (const Tag segment : ROUTE_stock_ask_segments(object)) add_segment_and_ends(set, segment);
  }
}

}  // namespace

// The caller owns the returned set. Null and dead objects give an empty set, which callers here
// read without further tests.
std::unique_ptr<KXS::OM::Set> RUN_NAV_ask_associated_displayable_objs(Tag object) {
  auto set = OM_create_tag_set();
  if (om::is_alive(object)) add_displayable(*set, object);
  return set;
}

void RUN_NAV_highlight_objects(const KXS::OM::Set& objects, bool on) {
  Tags ports;
  Tags others;
  // Ports are split off because they need regenerating before they are highlighted, while the
  // other objects are highlighted directly.
  for (const Tag object : objects.tags())
    (KXS::Routing::IsPort(object) ? ports : others).push_back(object);
  const Highlight highlight = on ? Highlight::kOn : Highlight::kOff;
  UI_ROUTE_highlight_objects(others, highlight, HighlightMapping::kIntoWorkOccurrence);
  // Shown while they are lit; afterwards, and after unlighting, as the preferences have them.
  std::optional<PortsForcedVisible> forced;
  // Filled only when turning on, and declared outside the `if` so that it lasts through both the
  // regeneration and the highlighting below.
  if (on) forced.emplace();
  DSS_REGEN_regen_objects_in_set(ports);
  UI_ROUTE_highlight_objects(ports, highlight, HighlightMapping::kIntoWorkOccurrence);
}

Tag RUN_NAV_get_occ_in_work_occ(Tag object) {
  // Without a work occurrence there is nothing to map into, and the object comes back unchanged.
  return CONTEXT_ask_work_occ() ? ASSY_get_occ_in_work_occ(object) : object;
}

namespace {

// The texts of the first bit that is set among each group, in order, and then the specification.
std::string compare_status_text(Tag run) {
  // Each else-if chain gives at most one text, so a run with the Extra, Discrepancy Items and
  // Different Routing bits reads "Extra, Different Routing". No bits give an empty text.
  const unsigned bits = ROUTE_run_ask_compare_status(run);
  std::vector<std::string> parts;
  if (bits & kCompareMissing) {
    parts.push_back(nat110("Missing"));
  } else if (bits & kCompareExtra) {
    parts.push_back(nat110("Extra"));
  } else if (bits & kCompareDiscrepancyItems) {
    parts.push_back(nat110("Discrepancy Items"));
  }
  if (bits & kCompareNewRouting) {
    parts.push_back(nat110("New Routing"));
  } else if (bits & kCompareDifferentRouting) {
    parts.push_back(nat110("Different Routing"));
  }
  if (bits & kCompareSpecification) {
    parts.push_back(
        formatted(nat110("Specification is %s"), ROUTE_run_ask_compare_specification(run)));
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

std::string RUN_NAV_ask_run_column_value(Tag run, const KXS::NAV_column& column) {
  if (!run || !KXS::Routing::IsRun(run)) return {};
  switch (column.ask_type()) {
    case kItemColumn:
      return KXS::Routing::GetRunId(run);
    case kRunTypeColumn:
      return ROUTE_run_ask_run_type(run);
    case kCompareStatusColumn:
      return compare_status_text(run);
    case kSpecificationColumn:
      return KXS::Attr::GetStringAttribute(run, "SPECIFICATION");
    case kAttributeColumn:
      // The column's title doubles as the attribute's name, so retitling such a column changes
      // which attribute its cells read.
      return KXS::Attr::GetStringAttribute(run, column.ask_title());
    default:
      // Column types without a text for runs end here, as do unknown ones, and leave the cell
      // empty.
      return {};
  }
}

int RUN_NAV_ask_item_tl_column() {
  const KXS::RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  const KXS::RUN_NAV_nav* navigator = root ? root->ask_run_nav() : nullptr;
  if (!navigator || !navigator->ask_tree()) return -1;
  for (const KXS::NAV_column* column : root->ask_column_data()) {
    // Relies on RUN_NAV_nav::align_columns, which gives -1 to columns outside the tree. The shown
    // flag is checked as well, since it can change before the next alignment.
    if (column->ask_type() == kItemColumn && column->ask_tl_column() != -1) {
      return column->ask_shown() ? column->ask_tl_column() : -1;
    }
  }
  return -1;
}

Tag RUN_NAV_object_shown_for(Tag object) {
  const Tag in_work = ROUTE_ask_object_in_work(object);
  // A solid body that belongs to a stock is replaced by that stock, and any other solid is
  // returned as it is. Null comes back when the object has no counterpart in the work part.
  if (in_work && RM_ask_entity_type(in_work) == EntityType::kSolid) {
    if (const Tag stock = ROUTE_stock_body_ask_stock(in_work)) return stock;
  }
  return in_work;
}

// Appends to what `runs` already holds and skips duplicates, so one list can gather the runs of
// several objects. If it holds run A and the object is in A and B, it ends as A, B.
void RUN_NAV_collect_referencing_runs(Tag object, Tags& runs) {
  for (const Tag run : ROUTE_ask_segment_runs(object)) {
    if (std::ranges::find(runs, run) == runs.end()) runs.push_back(run);
  }
}

bool RUN_NAV_is_run_component(Tag object) {
  if (!OCC_is_part_occurrence(object)) return false;
  // A run holds a component among its members as the occurrence itself.
  if (!ROUTE_ask_segment_runs(object).empty()) return true;
  // A component can also belong to a run through its ports alone. Only extracted ports that lie in
  // the work part count, and the first one that a run refers to settles the answer.
  const Tag work_part = CONTEXT_ask_work_part();
  for (const Tag port : ROUTE_get_extracted_ports_of_part_occ(object)) {
    if (PART_ask_part_of_object(port) != work_part) continue;
    Tags runs;
    RUN_NAV_collect_referencing_runs(port, runs);
    if (!runs.empty()) return true;
  }
  return false;
}
