// Selection masks: how they are filled, and which objects they admit.
#include "host/ui/selection_mask.h"

#include <algorithm>
#include <map>

#include "host/geometry/solids.h"
#include "host/part/occurrences.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "ui/picking.h"

namespace {

using enum EntityType;

// Fills selection masks and tests entries against them. A mask is a list of triples of type,
// subtype and detail, and an entry is admitted as soon as one triple fits it. The enabling
// functions only append triples, so each call can widen a mask but not narrow it, and a mask
// without triples admits nothing. host::types_admitted_by() reduces the same triples to a coarser
// list of types.
constexpr MaskTriple kAnySegment{.detail = MaskDetail::kRoutingSegment};
constexpr MaskTriple kAnyBody{kSolid, kBodySubtype};

// The type and subtype are tested first, so that PX_edge_ask_type is asked about edges only.
bool is_edge_of_class(const SEL_selected_object_s& entry, KernelClass shape) {
  return entry.type == kSolid && entry.subtype == kEdgeSubtype &&
         PX_edge_ask_type(entry.object) == shape;
}

bool has_detail(const SEL_selected_object_s& entry, MaskDetail detail) {
  switch (detail) {
    case MaskDetail::kAny:
    // A face detail adds no test of its own here; the type and subtype of the triple have to do
    // the narrowing.
    case MaskDetail::kAnyFace:
      return true;
    case MaskDetail::kStraightEdge:
      return is_edge_of_class(entry, KernelClass::kLine);
    case MaskDetail::kCircularEdge:
      return is_edge_of_class(entry, KernelClass::kCircle);
    case MaskDetail::kStockBody:
      // Either a stock itself or a body that belongs to one. The stock is looked up by the
      // prototype, so an occurrence of the body passes too.
      return entry.type == kStock ||
             ROUTE_stock_body_ask_stock(OCC_ask_prototype_of_occ(entry.object)) != kNullTag;
    case MaskDetail::kRoutingSegment:
      // Only a curve can be one, and whether it is asks after its prototype.
      return route_kind_of(entry.type) == RouteKinds::kSegments &&
             KXS::Routing::IsSegment(entry.object);
  }
  return false;
}

bool looks_at_model(MaskDetail detail) {
  return detail != MaskDetail::kAny && detail != MaskDetail::kAnyFace;
}

// kNone and kAnySubtype act as wildcards.
bool has_type(const SEL_selected_object_s& entry, const MaskTriple& triple) {
  return (triple.type == kNone || triple.type == entry.type) &&
         (triple.subtype == MaskTriple::kAnySubtype || triple.subtype == entry.subtype);
}

}  // namespace

// The triples that need no look at the model go first: they are the same question, cheaper.
bool host::admits(const SelectionMask& mask, const SEL_selected_object_s& entry) {
  const auto described = [&](bool by_detail) {
    return std::ranges::any_of(mask.triples, [&](const MaskTriple& triple) {
      // The order of the tests matters: has_detail may query the model, so it runs last and only
      // for entries whose type already fits.
      return looks_at_model(triple.detail) == by_detail && has_type(entry, triple) &&
             has_detail(entry, triple.detail);
    });
  };
  return described(false) || described(true);
}

// The result is an upper bound, not a replacement for admits(): subtypes and details are dropped,
// so a mask for straight edges gives kSolid, which bodies share. An empty optional means that the
// types cannot be listed, and a single triple of that sort is enough for it.
std::optional<std::vector<EntityType>> host::types_admitted_by(const SelectionMask& mask) {
  std::vector<EntityType> types;
  for (const MaskTriple& triple : mask.triples) {
    if (triple.type != kNone) {
      types.push_back(triple.type);
    } else if (triple.detail == MaskDetail::kRoutingSegment) {
      // The types of which route_kind_of() makes segments.
      types.insert(types.end(), {kLine, kArc, kSpline, kSegment});
    } else if (triple.detail == MaskDetail::kStraightEdge ||
               triple.detail == MaskDetail::kCircularEdge) {
      // has_detail() accepts these details only for edges, and edges are filed under kSolid.
      types.push_back(kSolid);
    } else {
      return std::nullopt;
    }
  }
  // unique() drops only neighbouring duplicates, hence the sort. A mask for both curves and
  // segments names kLine twice and yields it once.
  std::ranges::sort(types);
  types.erase(std::ranges::unique(types).begin(), types.end());
  return types;
}

void SEL_enable_triples(SelectionMask& mask, std::initializer_list<MaskTriple> triples) {
  mask.triples.insert(mask.triples.end(), triples);
}

void SEL_enable_rm_types(SelectionMask& mask, std::initializer_list<EntityType> types) {
  for (const EntityType type : types) {
    // Two types are not taken literally: kSolid admits bodies only, so edges need
    // SEL_enable_all_edges, and kSegment admits whatever passes as a routing segment, lines and
    // arcs included.
    mask.triples.push_back(type == kSolid     ? kAnyBody
                           : type == kSegment ? kAnySegment
                                              : MaskTriple{type});
  }
}

void SEL_enable_all_edges(SelectionMask& mask) { mask.triples.push_back({kSolid, kEdgeSubtype}); }

void SEL_enable_all_std_types(SelectionMask& mask) {
  SEL_enable_rm_types(mask, {kPoint, kLine, kArc, kConic, kSpline, kDraftingEntity,
                             kCoordinateSystem, kComponent, kSolid, kControlPoint, kPort, kAnchor});
}

void KXS::SEL::FilterManager::EnableInFilter(SelectionMask& mask, std::string_view name) {
  static const std::map<std::string_view, std::vector<MaskTriple>> filters{
      {kBodies, {kAnyBody}},
      {kComponents, {{kComponent}}},
      {kCoordinateSystems, {{kCoordinateSystem}}},
      {kCurves, {{kLine}, {kArc}, {kConic}, {kSpline}}},
      {kStockBodies, {{kSolid, kBodySubtype, MaskDetail::kStockBody}}},
      {kControlPoints, {{kControlPoint}}},
      {kAnchors, {{kAnchor}}},
      {kPorts, {{kPort}}},
      {kSegments, {kAnySegment}},
  };
  const auto filter = filters.find(name);
  if (filter == filters.end()) {
    // An unknown name must not get past this point, because the insertion below reads through the
    // iterator.
    ERROR_raise(ErrorCode::kInvalidArgument, formatted("There is no selection filter %s", name));
  }
  mask.triples.insert(mask.triples.end(), filter->second.begin(), filter->second.end());
}
