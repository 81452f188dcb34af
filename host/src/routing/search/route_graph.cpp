// The work part's routing as a graph.
#include "routing/search/route_graph.h"

#include <algorithm>
#include <utility>

#include "host/geometry/curves.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/connections.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/objects.h"
#include "routing/search/vertex_set.h"

namespace host {
namespace {

using KXS::Routing::IsSegment;

// Finds the control point that belongs to a port. One that follows the port is preferred, but just
// if it lies in the work part; otherwise the point is sought by the port's position. The result is
// null when there is none, and callers must allow for that.
Tag control_point_at(Tag port) {
  const Tag follower = ES_ROUTE_ask_rcp_on_port(port);
  if (follower && om::read(follower).part() == CONTEXT_ask_work_part()) return follower;
  return ROUTE_find_rcp_at_position(KXS::Routing::GetPositionInContext(port));
}

}  // namespace

// Gives the record of a tag and makes an empty one if there is none. Tags near the first one are
// found through pages of place numbers, the others through a hash map. Use find to look without
// creating.
RouteGraph::Vertex& RouteGraph::Vertices::operator[](Tag tag) {
  if (!std::exchange(has_first_, true)) {
    // The index starts somewhat below the first tag, at the start of a page. If kSlack were 1000
    // and kInPage 256, tag 5000 would give 4000 and then 3840. The minimum keeps a small tag from
    // going below zero.
    first_ = tag - std::min(tag, kSlack);
    first_ -= first_ % kInPage;
  }
  if (tag < first_) reach_down_to(tag);
  std::uint32_t* place = nullptr;
  if (is_indexed(tag)) {
    const std::size_t page = (tag - first_) >> kPageBits;
    // At least doubles the list, so that a walk to higher tags does not resize it for each page:
    // with 4 pages, asking for page 5 gives 8. The new entries are empty pointers until they are
    // used.
    if (page >= pages_.size()) pages_.resize(std::max(page + 1, 2 * pages_.size()));
    // The numbers of a new page are zero, and zero means that the tag has no record yet.
    if (!pages_[page]) pages_[page] = std::make_unique<std::uint32_t[]>(kInPage);
    place = indexed_place(tag);
  } else {
    place = &hashed_[tag];
  }
  // Holds for both ways, since a new hash entry starts at zero too. Place numbers therefore begin
  // at 1.
  if (*place == 0) *place = add_record();
  return record(*place);
}

// A walk towards lower tags extends the index down as one towards higher tags extends it up, while
// those indexed stay within its reach; a tag far below, of another model, stays hashed.
void RouteGraph::Vertices::reach_down_to(Tag tag) {
  const std::size_t reach = pages_.size() * kInPage;
  // Zero means that the tag is not to be reached by growing; it then goes to the hash map.
  Tag grown = extent_below(first_, tag, reach, kSlack);
  if (grown == 0) return;
  grown += (kInPage - grown % kInPage) % kInPage;  // first_ is the first tag of a page, so this
  grown = std::min(grown, first_);                 // stays so
  // Gives up before anything has changed, so the index stays whole and the tag is hashed.
  if (reach + grown > kMostIndexed) return;
  pages_.resize(pages_.size() + grown / kInPage);
  // resize adds the empty pages at the end, and the rotation brings them to the front. With 4
  // pages and 2 new ones, the old page 0 becomes page 2, which matches the lower first_ set next.
  std::rotate(pages_.begin(), pages_.end() - grown / kInPage, pages_.end());
  first_ -= grown;
  // Hashed tags that now fall within the index must move there, as a lookup would otherwise find a
  // zero and make a second record. Just the place number moves; the record stays where it is.
  std::erase_if(hashed_, [&](const auto& hashed) {
    if (!is_indexed(hashed.first)) return false;
    const std::size_t page = (hashed.first - first_) >> kPageBits;
    if (!pages_[page]) pages_[page] = std::make_unique<std::uint32_t[]>(kInPage);
    *indexed_place(hashed.first) = hashed.second;
    return true;
  });
}

std::uint32_t RouteGraph::Vertices::add_record() {
  // Records live in chunks of fixed size, so adding one does not move the others. join_segments
  // relies on this when it holds a reference to one vertex while making another. The test comes
  // before the count is raised, so a new chunk is made for the first record and after each full
  // chunk.
  if (count_ % kInChunk == 0) chunks_.push_back(std::make_unique<Vertex[]>(kInChunk));
  return ++count_;
}

// Leaves the store unchanged and gives null for a tag without a record, also when the tag's page
// does not exist yet.
const RouteGraph::Vertex* RouteGraph::Vertices::find(Tag tag) const {
  std::uint32_t place = 0;
  if (is_indexed(tag)) {
    if (const std::uint32_t* indexed = indexed_place(tag)) place = *indexed;
  } else if (const auto found = hashed_.find(tag); found != hashed_.end()) {
    place = found->second;
  }
  return place == 0 ? nullptr : &record(place);
}

// Enters the components of the work part with their ports at once, because a port or a control
// point does not lead back to them by itself. Segments and control points are filled in later by
// explore, when a search reaches them.
RouteGraph::RouteGraph() {
  const Tag work_part = CONTEXT_ask_work_part();
  for (const Tag component : RM_cycle_entities_by_type(work_part, EntityType::kComponent)) {
    add_component(component);
  }
}

RouteGraph::RouteGraph(std::span<const Tag> segments) : RouteGraph{} {
  Tags joined{segments.begin(), segments.end()};
  // So that each joins its points at the end of their lists; a selection is mostly in order.
  if (!std::ranges::is_sorted(joined)) std::ranges::sort(joined);
  join_segments(joined);
}

// A point lists its segments after its ports, by tag, as the model does.
void RouteGraph::join_segments(std::span<const Tag> segments) {
  for (const Tag segment : segments) {
    Vertex& known = vertices_[segment];
    // Skips a segment listed twice and tags that are not segments.
    if (known.explored || kind_of(segment, known) != Kind::kSegment) continue;
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
    known.explored = true;
    known.neighbours.push_back(ends.start);
    known.neighbours.push_back(ends.end);
    for (const Tag point : {ends.start, ends.end}) {
      if (!point) continue;
      Vertex& at_point = vertices_[point];
      at_point.kind = Kind::kControlPoint;
      // Marked as explored, so explore does not ask the model for further segments at this point.
      // A graph built from a selection therefore leads from such a point just to the selected
      // segments and to what the components joined to it.
      at_point.explored = true;
      auto& listed = at_point.neighbours;
      if (std::ranges::find(listed, segment) != listed.end()) continue;  // a closed segment
      listed.push_back(segment);
      // Moves the new segment forward to its place by tag and stops at a lower tag or at something
      // that is not a segment. Adding 50 to a port, 40 and 70 gives the port, 40, 50, 70.
      for (Tag* at = listed.end() - 1; at != listed.begin(); --at) {
        const Vertex* before = vertices_.find(*(at - 1));
        if (*(at - 1) < segment || !before || before->kind != Kind::kSegment) break;
        std::swap(*at, *(at - 1));
      }
    }
  }
}

void RouteGraph::add_component(Tag component) {
  TagSet inner_points;
  for (const Tag segment : ROUTE_ask_part_interior_segs(component)) {
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
    // True for the first interior segment alone. One link is enough, as the rest of the interior
    // is reached along the segments.
    if (inner_points.empty()) join(component, ends.start);
    inner_points.insert({ends.start, ends.end});
    // Remembered for fitting_of, which tells from a segment which component it runs through.
    fittings_[segment] = component;
  }
  for (const Tag port : ROUTE_find_port_occs(component)) {
    const Tag rcp = control_point_at(port);
    // A port on an end of the interior is not joined to the component directly, since the way
    // there leads through the inner segments. A second link would be a shortcut past them.
    if (!inner_points.contains(rcp)) join(component, port);
    if (rcp) {
      // Without a control point the port is joined straight to the port it is connected to, so a
      // path can pass between components that touch.
      join(port, rcp);
    } else if (const Tag mate = ROUTE_ask_port_connected_port(port)) {
      vertices_[port].neighbours.push_back(mate);  // the mate adds the way back
    }
  }
}

// Adds the link in both directions. It does not look for an existing one, so joining a pair twice
// lists it twice.
void RouteGraph::join(Tag first, Tag second) {
  vertices_[first].neighbours.push_back(second);
  vertices_[second].neighbours.push_back(first);
}

// Asks the model once and keeps the answer in the record. The caller passes the record it already
// has, which saves another lookup.
RouteGraph::Kind RouteGraph::kind_of(Tag vertex, Vertex& known) {
  if (known.kind == Kind::kUnknown) {
    known.kind = IsSegment(vertex)                      ? Kind::kSegment
                 : KXS::Routing::IsControlPoint(vertex) ? Kind::kControlPoint
                                                        : Kind::kOther;
  }
  return known.kind;
}

const RouteGraph::Vertex& RouteGraph::explore(Tag vertex) {
  Vertex& known = vertices_[vertex];
  // The mark is set on the first visit, so the neighbours are added just once.
  if (std::exchange(known.explored, true)) return known;
  switch (kind_of(vertex, known)) {
    case Kind::kSegment: {
      const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(vertex);
      // Nothing else joins a segment, so these are all of its neighbours.
      known.neighbours.push_back(ends.start);
      known.neighbours.push_back(ends.end);
      break;
    }
    case Kind::kControlPoint: {
      // The segments go after the ports that add_component has listed already.
      for (const Tag segment : ES_ROUTE_ask_rcp_segments(vertex)) {
        known.neighbours.push_back(segment);
      }
      break;
    }
    case Kind::kUnknown:
    // Ports and components have the neighbours that add_component gave them; there is nothing more
    // to ask for.
    case Kind::kOther:
      break;
  }
  return known;
}

// The span points into the vertex's own list. Further calls do not lengthen it, because an
// explored vertex is not filled again.
std::span<const Tag> RouteGraph::neighbours(Tag vertex) {
  const Vertex& known = explore(vertex);
  return {known.neighbours.begin(), known.neighbours.end()};
}
double RouteGraph::length(Tag vertex) {
  Vertex& known = vertices_[vertex];
  if (!known.length) {
    // Computed on first use and then kept. Points, ports and components count as 0, so the length
    // of a path is the sum over its segments.
    known.length = kind_of(vertex, known) == Kind::kSegment ? EVC_initialize(vertex).length() : 0.0;
  }
  return *known.length;
}
RouteKinds RouteGraph::route_kind(Tag object) const {
  // Uses find so that asking about an object does not make it a vertex. If its kind is not yet
  // known, or is neither segment nor control point, the entity type decides.
  const Vertex* known = vertices_.find(object);
  const Kind kind = known ? known->kind : Kind::kUnknown;
  if (kind == Kind::kSegment) return RouteKinds::kSegments;
  if (kind == Kind::kControlPoint) return RouteKinds::kControlPoints;
  return route_kind_of(RM_ask_entity_type(object));
}

bool RouteGraph::is_segment(Tag vertex) {
  return kind_of(vertex, vertices_[vertex]) == Kind::kSegment;
}

// Null for a vertex that is not a segment inside a component.
Tag RouteGraph::fitting_of(Tag vertex) const {
  const auto found = fittings_.find(vertex);
  return found == fittings_.end() ? kNullTag : found->second;
}

// Translates an object, as a user may select it, into the vertices that stand for it. A deleted
// object or one unrelated to routing gives an empty list.
Tags RouteGraph::vertices_of(Tag object) const {
  if (!om::is_alive(object)) return {};
  if (OCC_is_instance(object)) object = OCC_ask_part_occ_of_instance(object);
  if (IsSegment(object) || KXS::Routing::IsControlPoint(object)) return {object};
  if (KXS::Routing::IsPort(object)) {
    // A port that the graph does not hold is replaced by its control point, if it has one.
    const Tag vertex = vertices_.find(object) ? object : control_point_at(object);
    return vertex ? Tags{vertex} : Tags{};
  }
  // Asked before the component, so an object that belongs to a stock stands for the segments of
  // that stock.
  if (const Tag stock = ROUTE_ask_object_stock(object)) return ROUTE_stock_ask_segments(stock);

  const Tag component = OCC_ask_part_occurrence(object);
  if (!component) return {};
  const Tags interior = ROUTE_ask_part_interior_segs(component);
  // A component with paths inside is represented by those segments, and one without by itself.
  return interior.empty() ? Tags{component} : interior;
}

}  // namespace host
