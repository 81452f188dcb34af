// The queries about stock, stock data and the features that go with them.
#include <algorithm>

#include "geometry/solids.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/control_points.h"
#include "host/routing/features.h"
#include "host/routing/ports.h"
#include "host/routing/stock.h"
#include "part/model.h"
#include "routing/model/port.h"
#include "routing/model/segment.h"
#include "routing/model/stock.h"
#include "system/settings.h"

using host::CommonStock;
using host::Feature;
using host::find_prototype;
using host::first_of;
using host::FittingOverstock;
using host::Flag;
using host::read_prototype;
using host::Stock;
using host::StockKind;

namespace host {

// Finds the stock behind an object, and from a stock its segments, bodies, data, component and end
// forms. Lookups go through the prototype, so an occurrence in an assembly answers as the object
// it stands for. ROUTE_ask_object_stock and the flexed query read the object once through look_up
// and pass the result to common_stock_of, which tries one class after another. The tests of kind
// and class answer false for other objects, so they can be asked of whatever is selected.
Spellings<RouteFeatureKind> feature_spellings() {
  using enum RouteFeatureKind;
  // Static storage keeps the table alive after the call, so the answer may refer to it. kNone has
  // no word here.
  static constexpr Spelling<RouteFeatureKind> kSpellings[] = {
      {kSweep, "sweep"},
      {kSwept, "swept"},
      {kThicken, "thicken"},
      {kEndTreatment, "end-treatment"},
      {kWindCatcher, "wind-catcher"},
      {kPlatform, "platform"},
      {kDuctReinforcement, "duct-reinforcement"},
      {kJointSplit, "joint-split"},
  };
  return kSpellings;
}

std::string Feature::describe() const { return word_for(feature_spellings(), kind) + " feature"; }

}  // namespace host

namespace {

bool is_stock_of_kind(Tag object, StockKind kind) {
  const Stock* stock = find_prototype<Stock>(object);
  return stock && stock->kind == kind;
}

template <class Predicate>
Tags stocks_if(Tag segment, Predicate is_wanted) {
  Tags stocks = ES_ROUTE_ask_segment_stock(segment);
  std::erase_if(stocks, std::not_fn(is_wanted));
  return stocks;
}

// A component as the assembly that holds it knows it.
Tag own_occurrence(Tag component) {
  // Going to the instance and back turns an occurrence seen from a higher assembly into the one in
  // the assembly that directly holds it, which can be compared with the component stored on a
  // stock. An object that is neither an occurrence nor an instance ends as null.
  const Tag instance =
      OCC_is_part_occurrence(component) ? OCC_ask_instance_of_part_occ(component) : component;
  return OCC_is_instance(instance) ? OCC_ask_part_occ_of_instance(instance) : kNullTag;
}

// Null for an empty entry and for an object of another class, so that one read can be tested
// against several classes.
template <class T>
const T* as(const om::detail::Entry& entry) {
  return entry.object ? om::detail::cast<T>(*entry.object, entry.class_id) : nullptr;
}

// An object as the store holds it, and what it stands for: itself, or an occurrence's prototype.
// The queries below read both once, since a report asks them of every selected object. The
// prototype's tag is kept, so that no object is read only to learn it.
struct Looked {
  Tag object = kNullTag;
  om::detail::Entry own;
  om::detail::Entry prototype;
  // Null when the prototype is not in the store, even though `object` is set.
  Tag prototype_tag = kNullTag;
};

Looked look_up(Tag object) {
  const om::detail::Entry own = om::detail::find_entry(object);
  const auto* occurrence = as<host::Proxy>(own);
  // An object that is no proxy is its own prototype, so the one entry serves as both and nothing
  // is read twice.
  if (!occurrence) return {object, own, own, own.object ? object : kNullTag};
  const Tag proxied = occurrence->proxied();
  const om::detail::Entry prototype = om::detail::find_entry(proxied);
  return {object, own, prototype, prototype.object ? proxied : kNullTag};
}

// The stock or fitting overstock that the object is, or is a piece of.
Tag common_stock_of(const Looked& looked) {
  // Components are recognised by the object's own entry, because the tests further down look at
  // the prototype only.
  const bool is_component = as<host::PartOccurrence>(looked.own) || as<host::Instance>(looked.own);
  if (const Tag component = is_component ? own_occurrence(looked.object) : kNullTag) {
    // A common stock can refer to a component without having its bodies there, as fitting
    // overstock does with the fitting that it covers. Only a match in the component field makes it
    // the stock of this component.
    for (const Tag stock : om::referrers<CommonStock>(component)) {
      if (om::read<CommonStock>(stock).component == component) return stock;
    }
    // A component that holds no stock ends the search; its prototype is not tried.
    return kNullTag;
  }
  const om::detail::Entry& prototype = looked.prototype;
  if (as<CommonStock>(prototype)) return looked.prototype_tag;
  if (const auto* feature = as<Feature>(prototype)) return feature->stock;
  // Two steps: from the member to its body, then from the body to the common stock that refers to
  // it.
  if (const auto* member = as<host::BodyMember>(prototype)) {
    return om::first_referrer<CommonStock>(member->body);
  }
  const bool is_owned = as<host::Body>(prototype) || as<host::Port>(prototype);
  return is_owned ? om::first_referrer<CommonStock>(looked.prototype_tag) : kNullTag;
}

Tag common_stock_of(Tag object) { return common_stock_of(look_up(object)); }

template <class T>
Tag if_of_class(Tag object) {
  return om::is_a<T>(object) ? object : kNullTag;
}

}  // namespace

Tag ROUTE_ask_object_stock(Tag object) {
  const Looked looked = look_up(object);
  // Segments are handled first, as common_stock_of has no case for them. Of several stocks on a
  // segment, the first answers.
  if (const auto* segment = as<host::Segment>(looked.prototype)) return first_of(segment->stocks);
  // Fitting overstock is a common stock but not a Stock, so it becomes null here.
  return if_of_class<Stock>(common_stock_of(looked));
}

// Narrower than ROUTE_ask_object_stock, which would also answer for a segment, a port or a
// component.
Tag ROUTE_stock_body_ask_stock(Tag body) {
  return find_prototype<host::Body>(body) ? ROUTE_ask_object_stock(body) : kNullTag;
}

// The result is not narrowed to Stock, so a component that holds fitting overstock answers with
// that.
Tag ROUTE_stock_component_ask_stock(Tag component) {
  return common_stock_of(own_occurrence(component));
}

// The span looks into the stored segment and is good only until its stock list changes. Take
// ES_ROUTE_ask_segment_stock instead where the loop edits the segment.
std::span<const Tag> ROUTE_segment_stocks_in_place(Tag segment) {
  const auto* stored = find_prototype<host::Segment>(segment);
  return stored ? std::span<const Tag>{stored->stocks} : std::span<const Tag>{};
}

Tags ROUTE_ask_segment_filler_stocks(Tag segment) {
  return stocks_if(segment, KXS::Routing::IsFillerStock);
}

Tag ROUTE_ask_segment_spaceReservation(Tag segment) {
  return first_of(stocks_if(segment, KXS::Routing::IsSpaceReservation));
}

Tags ROUTE_stock_ask_segments(Tag stock) {
  const Stock* stored = find_prototype<Stock>(stock);
  if (!stored) return {};
  // Most stock lies along one segment, which is a chain already.
  Tags segments = om::referrers<host::Segment>(stored->tag());
  if (segments.size() <= 1) return segments;
  // With two or more segments their order along the stock matters, and the list of referrers does
  // not promise one.
  return host::chain_of_stock(stock).segments;
}

Tag ROUTE_stock_ask_first_segment(Tag stock) {
  const Stock* stored = find_prototype<Stock>(stock);
  if (!stored) return kNullTag;
  // The end is known from the last update, unless the segments have changed since.
  const auto* first = om::find<host::Segment>(stored->ends[0].segment);
  // Segments list the prototype's tag, so an occurrence passed as `stock` has to be compared by
  // stored->tag().
  if (first && std::ranges::count(first->stocks, stored->tag()) > 0) return stored->ends[0].segment;
  return first_of(ROUTE_stock_ask_segments(stock));
}

Tags ROUTE_stock_ask_bodies(Tag stock) { return read_prototype<CommonStock>(stock).bodies; }

Tags ROUTE_stock_ask_related_objects(Tag stock) {
  const auto* along = find_prototype<Stock>(stock);
  return along ? along->ports : Tags{};
}

// Only ordinary stock counts as interior. Overstock or filler on an interior segment does not, and
// so keeps its length in ROUTE_compute_stock_length.
bool ROUTE_is_stock_interior(Tag stock, Tag segment) {
  return is_stock_of_kind(stock, StockKind::kOrdinary) && ES_ROUTE_is_segment_interior(segment);
}

// No value is not the same as 0: it is the answer for stock without data, for data flagged as not
// round and for data without an outside diameter.
std::optional<double> ROUTE_ask_stock_dia(Tag stock) {
  const Tag data = KXS::Routing::GetStockData(stock);
  if (!data || host::has_flag(data, Flag::kNotRound)) return std::nullopt;
  const auto diameter = ROUTE_FindCharxByTitle(data, charx_title::kOutsideDiameter);
  return diameter ? std::optional{diameter->GetReal()} : std::nullopt;
}

double ROUTE_compute_stock_length(Tag stock) {
  host::fault_point("ROUTE_compute_stock_length");
  double length = 0.0;
  for (const Tag segment : host::users_of<host::Segment>(stock)) {
    // For segments of 10, 4 and 6 where the middle one is interior, ordinary stock measures 16 and
    // overstock along the same three measures 20.
    if (ROUTE_is_stock_interior(stock, segment)) continue;
    length += om::read<host::Segment>(segment).shape.length();
  }
  return length;
}

// The data are compared by tag, not by their characteristics. False as soon as either object is
// not Stock.
bool ROUTE_is_stock_equal(Tag first, Tag second) {
  const Stock* a = find_prototype<Stock>(first);
  const Stock* b = find_prototype<Stock>(second);
  return a && b && a->kind == b->kind && a->data == b->data;
}

bool ROUTE_is_object_flexed(Tag object) { return ROUTE_is_object_flexed(object, kNullTag); }

// A stock that the object has is its first common stock, so one that is known needs no search.
bool ROUTE_is_object_flexed(Tag object, Tag known_stock) {
  const Looked looked = look_up(object);
  const auto* segment = as<host::Segment>(looked.prototype);
  const auto* own = as<host::RouteObject>(looked.prototype);
  const Tag stock = known_stock ? known_stock
                    : segment   ? first_of(segment->stocks)
                                : common_stock_of(looked);
  // Either flag is enough: a segment whose own flag is clear is still flexed when its first stock
  // is.
  return (own && own->flags.has(Flag::kFlexed)) || host::has_flag(stock, Flag::kFlexed);
}

Tags ES_ROUTE_ask_stock_data_stocks(Tag stock_data) { return host::users_of<Stock>(stock_data); }

Tags ES_ROUTE_ask_stock_data_anchors(Tag stock_data) {
  return read_prototype<host::StockData>(stock_data).anchors;
}

bool ES_ROUTE_ask_stock_data_is_bundle(Tag stock_data) {
  return host::has_flag(stock_data, Flag::kBundle);
}

bool ROUTE_is_stock_data_internal(Tag stock_data) {
  return host::has_flag(stock_data, Flag::kInternal);
}

RouteFeatureKind ROUTE_ask_feature_kind(Tag object) {
  const Feature* feature = find_prototype<Feature>(object);
  return feature ? feature->kind : RouteFeatureKind::kNone;
}

namespace {

// Goes from the control point to its segments and on to their stocks. Interval overstock counts
// only if it starts or stops at this control point; one that merely runs through it does not.
bool defines_interval_overstock(Tag rcp) {
  for (const Tag segment : om::referrers<host::Segment>(rcp)) {
    for (const Tag stock : om::read<host::Segment>(segment).stocks) {
      if (!KXS::Routing::IsIntervalOverstock(stock)) continue;
      const auto& ends = om::read<Stock>(stock).ends;
      if (std::ranges::any_of(ends, [rcp](const auto& end) { return end.rcp() == rcp; })) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool ROUTE_part_has_overstockdefining_dependent_rcps(Tag part_occ) {
  return std::ranges::any_of(ROUTE_find_port_occs(part_occ), [](Tag port) {
    // Seating a component puts control points at its ports without having them follow the ports.
    const Tag rcp = ROUTE_ask_rcp_at_term_port(port);
    return rcp != kNullTag && defines_interval_overstock(rcp);
  });
}

namespace KXS::Routing {

bool IsStock(Tag object) { return find_prototype<Stock>(object); }
bool IsOverstock(Tag object) { return is_stock_of_kind(object, StockKind::kOverstock); }
bool IsFillerStock(Tag object) { return is_stock_of_kind(object, StockKind::kFiller); }
bool IsStockTransition(Tag object) { return host::has_flag<Stock>(object, Flag::kTransition); }

bool IsSpaceReservation(Tag object) {
  return is_stock_of_kind(object, StockKind::kSpaceReservation);
}

// The interval flag alone is not enough, since the stock must also be of the overstock kind.
bool IsIntervalOverstock(Tag object) {
  return IsOverstock(object) && host::has_flag(object, Flag::kInterval);
}

// Reads the common base, so it serves stock along segments and fitting overstock alike. Any other
// object gives null.
Tag GetStockData(Tag stock) {
  const CommonStock* stored = find_prototype<CommonStock>(stock);
  return stored ? stored->data : kNullTag;
}

Tag GetSlaveComponent(Tag stock) {
  const CommonStock* stored = find_prototype<CommonStock>(stock);
  return stored ? stored->component : kNullTag;
}

// A view into the stored object, to be used before its bodies change; ROUTE_stock_ask_bodies gives
// a list that the caller owns.
std::span<const Tag> CommonStockUtils::StockBodiesInPlace(Tag object) {
  const CommonStock* stored = find_prototype<CommonStock>(object);
  return stored ? std::span<const Tag>{stored->bodies} : std::span<const Tag>{};
}

namespace FittingOverstockUtils {

bool IsFittingOverstock(Tag object) { return find_prototype<FittingOverstock>(object); }

Tag AskComponentFittingOverstock(Tag component) {
  return first_of(om::referrers<FittingOverstock>(own_occurrence(component)));
}

// Tries the object as a covered fitting first, and only then as something that belongs to the
// overstock itself, such as its body.
Tag AskObjectFittingOverstock(Tag object) {
  const Tag covering = AskComponentFittingOverstock(object);
  return covering ? covering : if_of_class<FittingOverstock>(common_stock_of(object));
}

Tag AskAppliedPart(Tag fitting_overstock) {
  return read_prototype<FittingOverstock>(fitting_overstock).applied_to;
}

}  // namespace FittingOverstockUtils
}  // namespace KXS::Routing

namespace KXS::ROUTE_stock {

// Stock without a source is its own source. The answer is then the prototype's tag, even if an
// occurrence was given.
Tag GetSourceStock(Tag stock) {
  const Stock& stored = read_prototype<Stock>(stock);
  return stored.source ? stored.source : stored.tag();
}

bool IsDuctReinforcementStock(Tag object) {
  return host::has_flag<Stock>(object, Flag::kDuctReinforcement);
}

// Without a component there is nothing to load, so such stock, and any object that is not common
// stock, answers true.
bool IsComponentStockFullyLoaded(Tag stock) {
  const Tag component = Routing::GetSlaveComponent(stock);
  return !component || PART_ask_load_state(OCC_ask_prototype_of_occ(component)) == LoadState::kFull;
}

bool StockHasEndForm(Tag stock) { return !GetStockPortToEndformMap(stock).empty(); }

std::map<Tag, Tag> GetStockPortToEndformMap(Tag stock) {
  std::map<Tag, Tag> end_forms;
  for (const Tag tag : host::users_of<Feature>(stock)) {
    const Feature& feature = om::read<Feature>(tag);
    // Keyed by port, so of two end treatments at one port the later in the list stays. Other
    // feature kinds, such as sweeps, do not make an end form.
    if (feature.kind == RouteFeatureKind::kEndTreatment) end_forms[feature.port] = tag;
  }
  return end_forms;
}

}  // namespace KXS::ROUTE_stock
