// Moving and copying routing objects by one rigid motion, within a part or up from another, and
// joining control points that lie together. Both cost what they touch.
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "host/geometry/update.h"
#include "host/part/assembly.h"
#include "host/part/attributes.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/run_assembly.h"
#include "host/routing/solver.h"
#include "host/routing/tolerance.h"
#include "host/routing/transform_path.h"
#include "host/system/errors.h"
#include "host/system/tag_table.h"
#include "routing/model/control_point.h"
#include "routing/model/corner.h"
#include "routing/model/path.h"
#include "routing/model/segment.h"
#include "routing/model/stock.h"
#include "system/settings.h"

namespace host {
namespace {

// Objects in the order in which they were first added.
class OrderedTags {
 public:
  // Returns true only the first time an object arrives. A null tag is refused as well, so results
  // of a lookup that may fail can be added unchecked. The stored place is the size before the
  // push, so the first object gets 0.
  bool add(Tag object) {
    if (object == kNullTag || !seen_.insert(object, static_cast<std::uint32_t>(order_.size())))
      return false;
    order_.push_back(object);
    return true;
  }
  bool contains(Tag object) const { return seen_.contains(object); }
  const Tags& tags() const { return order_; }

 private:
  Tags order_;
  TagTable seen_;  // each with its place in the order
};

// What moves with the objects given.
struct Closure {
  OrderedTags rcps;  // the control points that lie on a bend of the closure come last
  OrderedTags corners;
  OrderedTags segments;
  OrderedTags components;

  // A point derived from a bend whose corner is not in the closure answers false, and is then
  // moved or copied by its own position.
  bool is_on_bend_of_closure(Tag rcp) const {
    const ControlPoint& stored = om::read<ControlPoint>(rcp);
    return stored.derivation.kind == DerivationKind::kBend &&
           corners.contains(stored.derivation.object);
  }
};

// The early return means that a segment named directly and again through its stock is expanded
// once. Both ends come along, and so do the corner and its apex, because the copy looks up all of
// these by their originals.
void add_segment(Closure& closure, Tag segment) {
  if (!closure.segments.add(segment)) return;
  const Segment& stored = om::read<Segment>(segment);
  closure.rcps.add(stored.ends.start);
  closure.rcps.add(stored.ends.end);
  if (const Corner* corner = om::find<Corner>(stored.corner)) {
    closure.corners.add(corner->tag());
    closure.rcps.add(corner->apex);
  }
}

Closure closure_of(std::span<const Tag> objects) {
  Closure closure;
  for (const Tag object : objects) {
    if (om::is_a<Segment>(object)) {
      add_segment(closure, object);
    } else if (om::is_a<ControlPoint>(object)) {
      closure.rcps.add(object);
    } else if (om::is_a<Stock>(object)) {
      // A stock stands for its whole chain, so naming it brings in each segment it runs along. The
      // stock itself is not recorded; it is found again from the segments.
      for (const Tag segment : chain_of_stock(object).segments) add_segment(closure, segment);
    } else if (OCC_is_part_occurrence(object)) {
      closure.components.add(object);
    }
  }
  // The miters, copes and discontinuities at the control points.
  for (const Tag rcp : Tags{closure.rcps.tags()}) {
    if (const Tag corner = ES_ROUTE_ask_rcp_corner(rcp)) {
      // A corner that has a segment enters only together with that segment, through add_segment.
      // Taking it here would bend a corner whose own segment stays where it is.
      if (!om::read<Corner>(corner).segment) closure.corners.add(corner);
    }
  }
  return closure;
}

Tag moved_component(Tag component, const Transform& motion) {
  // The motion stands on the left, so it is applied after the component's present placement, in
  // the coordinates of the work part.
  ASSY_reposition_in_work_part(component, motion * OCC_ask_transform_in_work(component));
  return component;
}

void move(const Closure& closure, const Transform& motion) {
  for (const Tag rcp : closure.rcps.tags()) {
    // Points derived from a moving bend are left out: their derivation names a corner whose arc
    // receives the motion in the next loop.
    if (!closure.is_on_bend_of_closure(rcp)) move_rcp(rcp, motion.point(position_of(rcp)));
  }
  for (const Tag corner : closure.corners.tags()) {
    const auto bend = om::edit<Corner>(corner);
    // Dereferencing the result relies on the motion being rigid, under which an arc stays an arc.
    bend->arc = *Curve{bend->arc}.transformed(motion).arc();
    UPDATE_log_entity_to_update(corner);
  }
  for (const Tag segment : closure.segments.tags()) {
    const auto moved = om::edit<Segment>(segment);
    moved->shape = moved->shape.transformed(motion);
    moved->drop_parms();
    UPDATE_log_entity_to_update(segment);
    // Each stock on the segment is logged, even if only part of its chain moves.
    for (const Tag stock : moved->stocks) UPDATE_log_entity_to_update(stock);
  }
  for (const Tag component : closure.components.tags()) moved_component(component, motion);
}

// Makes the copies and records each original with its copy in copies_. Later steps read that table
// to point new segments, corners and stocks at copies instead of originals, so an object must be
// copied before anything that refers to it.
class Copier {
 public:
  // Objects of another part come with their user attributes, and components come up into `part`.
  Copier(Tag part, const Transform& motion, bool across_parts = false)
      : part_{part}, motion_{motion}, across_parts_{across_parts} {}

  // The order matters. Free points come first because a corner looks up its apex, then corners
  // because points on a bend look up their corner, then segments, which need ends and corner, and
  // last the stocks, which need segments.
  void copy(const Closure& closure, bool only_listed_stock, std::span<const Tag> stocks) {
    for (const Tag rcp : closure.rcps.tags()) {
      // With an empty derivation, a point that was derived from something outside the closure
      // becomes an independent point at its moved position.
      if (!closure.is_on_bend_of_closure(rcp)) copy_rcp(rcp, {});
    }
    for (const Tag corner : closure.corners.tags()) copy_corner(corner);
    for (const Tag rcp : closure.rcps.tags()) {
      if (!closure.is_on_bend_of_closure(rcp)) continue;
      const Derivation& on_bend = om::read<ControlPoint>(rcp).derivation;
      copy_rcp(rcp, {DerivationKind::kBend, copy_of(on_bend.object), on_bend.fraction});
    }
    for (const Tag segment : closure.segments.tags()) copy_segment(segment);
    copy_stocks(closure, only_listed_stock, stocks);
    for (const Tag component : closure.components.tags()) copy_component(component);
  }

  // Gives a null tag for an object that was not copied, which callers use as a test.
  Tag copy_of(Tag object) const {
    const std::uint32_t found = copies_.find(object);
    return found == TagTable::kAbsent ? kNullTag : found;
  }
  const OrderedTags& made() const { return made_; }
  std::unordered_map<Tag, Tag> copies() const {
    std::unordered_map<Tag, Tag> copies;
    copies.reserve(copies_.size());
    copies_.for_each([&](Tag original, Tag copy) { copies.emplace(original, copy); });
    return copies;
  }

 private:
  void keep(Tag original, Tag copy) {
    copies_.insert(original, copy);
    made_.add(copy);
    // Within one part no user attributes are copied here, and occurrences are left out even across
    // parts.
    if (across_parts_ && !OCC_is_part_occurrence(original)) {
      KXS::Attr::CopyUserAttributes(original, copy, true);
    }
  }

  void copy_rcp(Tag rcp, const Derivation& derivation) {
    const Tag copy = create_rcp(part_, motion_.point(position_of(rcp)), derivation);
    om::edit<ControlPoint>(copy)->flags = om::read<ControlPoint>(rcp).flags;
    keep(rcp, copy);
  }

  void copy_corner(Tag corner) {
    // Starting from the whole stored corner carries over each field that is not reset below. The
    // apex has to be mapped, or the new corner would refer to the original point.
    Corner copy = om::read<Corner>(corner);
    copy.apex = copy_of(copy.apex);
    copy.segment = kNullTag;  // set once the arc is copied
    copy.arc = *Curve{copy.arc}.transformed(motion_).arc();
    for (Tag& neighbour : copy.neighbours) neighbour = kNullTag;
    const Tag made = om::create(part_, std::move(copy));
    UPDATE_log_entity_to_update(made);
    keep(corner, made);
  }

  void copy_segment(Tag segment) {
    const Segment& stored = om::read<Segment>(segment);
    const Tag copy = create_segment(part_, copy_of(stored.ends.start), copy_of(stored.ends.end),
                                    stored.shape.transformed(motion_));
    const auto edited = om::edit<Segment>(copy);
    edited->flags = stored.flags;
    // Closes the link in both directions: the segment learns its corner, and the corner copy, made
    // earlier with a null segment, learns its segment.
    if (const Tag corner = copy_of(stored.corner)) {
      edited->corner = corner;
      om::edit<Corner>(corner)->segment = copy;
    }
    keep(segment, copy);
  }

  // Stock that lies on segments that are not copied stays behind; a stock whose copied segments
  // come apart becomes one stock for each piece.
  void copy_stocks(const Closure& closure, bool only_listed_stock, std::span<const Tag> listed) {
    // A stock usually lies on several of the segments; collecting into ordered tags handles it
    // once, in the order first met.
    OrderedTags stocks;
    for (const Tag segment : closure.segments.tags()) {
      for (const Tag stock : om::read<Segment>(segment).stocks) {
        if (om::is_a<Stock>(stock)) stocks.add(stock);
      }
    }
    for (const Tag stock : stocks.tags()) {
      // With only_listed_stock set and an empty list, no stock is copied at all.
      if (only_listed_stock && std::ranges::find(listed, stock) == listed.end()) continue;
      const Stock& stored = om::read<Stock>(stock);
      Tags copied;
      for (const Tag segment : chain_of_stock(stock).segments) {
        // Copies are gathered in the order of the chain. If a stock runs along A, B, C, D and B is
        // not copied, the list is the copies of A, C and D, which gives two pieces, A alone and C
        // with D, and so two stocks.
        if (const Tag copy = copy_of(segment)) copied.push_back(copy);
      }
      for (const KXS::Routing::PathDef& piece : split_into_chains(copied)) {
        const Tag copy = create_stock(piece.segments, data_in_part(stored.data), stored.kind);
        UPDATE_log_entity_to_update(copy);
        // The table holds one copy for each original, so the first piece becomes the copy of the
        // stock and further pieces are only listed as made.
        if (copy_of(stock)) {
          made_.add(copy);
        } else {
          keep(stock, copy);
        }
      }
    }
  }

  void copy_component(Tag component) {
    if (across_parts_) return copy_component_up(component);
    const Tag parent = OCC_ask_parent_part_occ(component);
    const Tag assembly = parent ? OCC_ask_part_of_part_occ(parent) : part_;
    // Chosen so that parent times result equals motion times component. With shifts along x, a
    // parent at 10, a component at 12 and a motion of 5 give -10 + 5 + 12 = 7, and 10 + 7 = 17 is
    // the old 12 moved by 5.
    const Transform in_parent = OCC_ask_transform_in_work(parent).inverse() * motion_ *
                                OCC_ask_transform_in_work(component);
    keep(component, ASSY_add_component(assembly, OCC_ask_part_of_part_occ(component), in_parent));
  }

  // Stock in `part` takes its data from there: the data of another part is copied once.
  Tag data_in_part(Tag data) {
    if (om::read(data).part() == part_) return data;
    // The entry is created empty and filled only when new, so several stocks that share data in
    // the source share one copy here too.
    const auto [copy, is_new] = data_copies_.try_emplace(data, kNullTag);
    if (is_new) {
      StockData copied = om::read<StockData>(data);
      copied.attributes.clear();  // given as to any object, which tells those who listen
      copy->second = om::create(part_, std::move(copied));
      KXS::Attr::CopyUserAttributes(data, copy->second, true);
    }
    return copy->second;
  }

  // However deep it lies in its part, the copy is a component of `part` itself.
  void copy_component_up(Tag component) {
    const Tag copy = ASSY_add_component(part_, OCC_ask_part_of_part_occ(component),
                                        motion_ * OCC_ask_transform_of_part_occ(component));
    keep(component, copy);
    // The instance is mapped beside the occurrence, so a caller holding either tag finds its
    // counterpart. Only the occurrence is listed as made.
    copies_.insert(OCC_ask_instance_of_part_occ(component), OCC_ask_instance_of_part_occ(copy));
  }

  Tag part_;
  Transform motion_;
  bool across_parts_;
  TagTable copies_;  // from each original to its copy
  std::unordered_map<Tag, Tag> data_copies_;
  OrderedTags made_;
};

}  // namespace
}  // namespace host

// The given objects, or their copies, come first in the result, followed by whatever else was
// moved or made, without repeats. The two stock arguments matter only for a copy.
Tags ROUTE_transform_objects(Tag part, bool only_listed_stock, std::span<const Tag> stocks,
                             std::span<const Tag> objects, const Transform& motion, bool copy) {
  using namespace host;
  const Closure closure = closure_of(objects);
  OrderedTags result;
  if (!copy) {
    move(closure, motion);
    for (const Tag object : objects) result.add(object);
    for (const OrderedTags* kind : {&closure.segments, &closure.rcps, &closure.corners}) {
      for (const Tag object : kind->tags()) result.add(object);
    }
    return result.tags();
  }
  Copier copier{part, motion};
  copier.copy(closure, only_listed_stock, stocks);
  // An object without a copy, such as a stock left off the list, yields null and is dropped, so
  // positions in the result need not match those in objects.
  for (const Tag object : objects) result.add(copier.copy_of(object));
  for (const Tag object : copier.made().tags()) result.add(object);
  return result.tags();
}

namespace host {
namespace {

// Where the first occurrence of `source` under `part` puts the objects of `source`.
Transform placement_of(Tag source, Tag part) {
  Transform placement;
  if (source == part) return placement;
  OCC_apply_to_part_occ_tree(OCC_ask_root_of_occ_part(part), [&](Tag part_occ) {
    // Returning true goes on with the walk and false ends it. The root is passed over because it
    // stands for the part itself.
    if (OCC_is_root_part_occ(part_occ) || OCC_ask_part_of_part_occ_tol(part_occ) != source) {
      return true;
    }
    placement = OCC_ask_transform_of_part_occ(part_occ);
    return false;
  });
  return placement;
}

// Turns a thrown failure into its code, so the caller can hand it back in the result. The solver
// is asked only when a component is among the objects.
ErrorCode copy_refusal(Tag source, std::span<const Tag> objects) {
  try {
    fault_point("ROUTE_transform_objects");
  } catch (const ::KXS::Error::Exception& failure) {
    return failure.askCode();
  }
  const bool has_components = std::ranges::any_of(objects, OCC_is_part_occurrence);
  return has_components && ROUTE_zrk3_ask_active_reason(source) == SolverReason::kNotConverted
             ? ErrorCode::kRouteMatingNotConverted
             : ErrorCode::kOk;
}

}  // namespace
}  // namespace host

CopiedObjects ROUTE_transform_objects(Tag part, std::span<const Tag> objects,
                                      const Transform& motion) {
  using namespace host;
  if (objects.empty()) return {};
  // The first object decides the source for all, so the objects must come from one part.
  const Tag source = PART_ask_part_of_object(objects.front());
  if (const ErrorCode refusal = copy_refusal(source, objects); refusal != ErrorCode::kOk) {
    return {.error = refusal};
  }
  // The placement acts first, then the motion: with the source placed at x = 100 and a motion of
  // 5, a point at 1 lands at 106.
  Copier copier{part, motion * placement_of(source, part), source != part};
  copier.copy(closure_of(objects), false, {});
  return {.made = copier.made().tags(), .copies = copier.copies()};
}

// The first usable point of the group is kept, and the others are compared with it, not with one
// another. With tolerance 0.01 and points at 0, 0.008 and 0.016, the second is merged and the
// third stays.
void ROUTE_merge_rcps(Tag part, std::span<const Tag> group, double tolerance) {
  using namespace host;
  Tag keeper = kNullTag;
  for (const Tag rcp : group) {
    if (!om::is_a<ControlPoint>(rcp) || om::read(rcp).part() != part ||
        UPDATE_is_logged_for_delete(rcp)) {
      continue;
    }
    if (!keeper) {
      keeper = rcp;
      continue;
    }
    if (!coincide(position_of(rcp), position_of(keeper), tolerance)) continue;
    // Segments are turned to the keeper before the point is logged for deletion, so they do not go
    // on ending at it.
    for (const Tag segment : om::referrers<Segment>(rcp)) replace_end(segment, rcp, keeper);
    UPDATE_log_entity_to_delete(rcp);
  }
}

void ROUTE_merge_duplicate_rcps_in_part(Tag part) {
  using namespace host;
  const double tolerance = ROUTE_ask_length_tolerance(part);
  for (const Tag rcp : om::objects_in<ControlPoint>(part)) {
    // Earlier rounds log merged points for deletion, and such a point must not become a keeper.
    if (!om::is_alive(rcp) || UPDATE_is_logged_for_delete(rcp)) continue;
    Tags group = om::objects_near<ControlPoint>(part, to_position(position_of(rcp)), tolerance);
    if (group.size() < 2) continue;
    std::erase(group, rcp);
    // Putting the point in front makes it the keeper, whatever order the search returned.
    group.insert(group.begin(), rcp);
    ROUTE_merge_rcps(part, group, tolerance);
  }
}
