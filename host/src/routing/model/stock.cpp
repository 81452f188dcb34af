// Laying stock along segments, and keeping it fitted to them.
#include "routing/model/stock.h"

#include <algorithm>

#include "host/geometry/solids.h"
#include "host/geometry/update.h"
#include "host/part/attributes.h"
#include "host/routing/characteristics.h"
#include "host/routing/runs.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "routing/model/control_point.h"
#include "routing/model/path.h"
#include "routing/model/port.h"
#include "routing/model/segment.h"
#include "routing/site/part_library.h"
#include "system/store.h"

namespace host {
namespace {

using KXS::Routing::PathDef;

bool is_interior(Tag segment) { return om::read<Segment>(segment).interior_to != kNullTag; }

// `rcp` must be one of the segment's two control points, since whatever is not its start counts as
// its end.
StockEnd end_at(Tag segment, Tag rcp) {
  return {segment, om::read<Segment>(segment).ends.start == rcp};
}

// Ties a port to the segment's curve by parameter, 0 at its start and 1 at its end, so the port
// can be worked out again after the segment changes shape.
Derivation derivation_of(const StockEnd& end) {
  return {DerivationKind::kCurve, end.segment, end.at_start ? 0.0 : 1.0};
}

// Ends and ports share their index: `ports[0]` lies at `ends[0]`. Stock without ports, such as
// filler or interior stock, only has its end recorded.
void set_end(Stock& stock, int side, const StockEnd& end) {
  stock.ends[side] = end;
  if (stock.ports.empty()) return;
  const auto port = om::edit<Port>(stock.ports[side]);
  port->derivation = derivation_of(end);
  port->update();
  UPDATE_log_entity_to_update(port->tag());
}

Tag create_stock_port(Tag part, const StockEnd& end) {
  Port port;
  port.kind = PortKind::kStock;
  port.derivation = derivation_of(end);
  // Worked out from its derivation while still a local value, before it is stored.
  port.update();
  return create_port(part, port);
}

// Gives the stock the ends, ports and body that go with the chain.
void fit(Stock& stock, const PathDef& chain) {
  // The chain must not be empty. Its first segment speaks for all, because `pieces_of` cuts
  // ordinary stock wherever `interior_to` changes; a new chain that is still mixed is logged by
  // `create_stock` to be cut later.
  const bool is_ordinary = stock.kind == StockKind::kOrdinary;
  stock.interior = is_ordinary && is_interior(chain.segments.front());
  if (stock.interior) om::destroy(std::exchange(stock.bodies, {}));
  if (!stock.interior && stock.bodies.empty()) stock.bodies = {PX_create_body(stock.part())};

  const bool has_ports = is_ordinary && !stock.interior;
  // Two existing ports are kept and moved, so that what refers to them stays. With only one left
  // both go, and a fresh pair is made below.
  if (!has_ports || stock.ports.size() != 2) om::destroy(std::exchange(stock.ports, {}));
  // The ends are set before ports are made, because the loop below reads them. A chain of the
  // single segment s from its start to its end gives {s, true} and {s, false}.
  set_end(stock, 0, end_at(chain.segments.front(), chain.rcps.front()));
  set_end(stock, 1, end_at(chain.segments.back(), chain.rcps.back()));
  if (has_ports && stock.ports.empty()) {
    for (const StockEnd& end : stock.ends)
      stock.ports.push_back(create_stock_port(stock.part(), end));
  }
}

void replace_stock(std::span<const Tag> segments, Tag old_stock, Tag new_stock) {
  for (const Tag segment : segments) {
    // Replaced in place, so the new stock takes the old one's position in the order of assignment.
    std::ranges::replace(om::edit<Segment>(segment)->stocks, old_stock, new_stock);
  }
}

// Makes a stock of its own of one piece of `whole`.
Tag cut_off(const Stock& whole, const PathDef& chain) {
  Stock piece;
  piece.flags = whole.flags;
  piece.data = whole.data;
  piece.kind = whole.kind;
  // Stored before it is fitted, because the attributes, the segments and the ports all need its
  // tag or its part.
  const Tag tag = om::create(whole.part(), piece);
  for (const auto& attribute : KXS::Attr::GetUserAttributes(whole.tag())) {
    KXS::Attr::SetUserAttribute(tag, attribute);
  }
  replace_stock(chain.segments, whole.tag(), tag);
  fit(*om::edit<Stock>(tag), chain);
  return tag;
}

// Which end of a stock lies at `rcp`.
int side_at(const Stock& stock, Tag rcp) { return stock.ends[0].rcp() == rcp ? 0 : 1; }

// The ordinary stock of `data` that ends where `segment` does, and could simply go on along it.
Tag like_stock_beyond(Tag segment, Tag rcp, Tag data) {
  Tags others = om::referrers<Segment>(rcp);
  std::erase(others, segment);
  // Exactly one other segment must meet here: none means that the path ends, two or more that it
  // branches. Stock does not go on across the border of a fitting either.
  if (others.size() != 1 || is_interior(segment) || is_interior(others[0])) return kNullTag;
  const StockEnd end = end_at(others[0], rcp);
  for (const Tag tag : om::read<Segment>(others[0]).stocks) {
    const Stock& stock = om::read<Stock>(tag);
    const bool is_like =
        stock.kind == StockKind::kOrdinary && stock.data == data && !stock.interior;
    // The segment and the side must both match, so stock that ends at the far side of the other
    // segment does not count.
    if (is_like && std::ranges::count(stock.ends, end)) return tag;
  }
  return kNullTag;
}

// Lengthens like stock beyond each end of `stock` over it; answers the stock that then covers it.
Tag join_with_neighbours(Tag stock) {
  // Walks a copy of the ends, since the stock may be destroyed on the way. With like stocks P, Q
  // and R on s1, s2 and s3 in a row, joining Q first folds it into P, which then covers s1 and s2,
  // and next folds P into R, which is answered and covers all three.
  for (const StockEnd& end : std::array{om::read<Stock>(stock).ends}) {
    const Stock& absorbed = om::read<Stock>(stock);
    const Tag joint = end.rcp();
    const Tag neighbour = like_stock_beyond(end.segment, joint, absorbed.data);
    // A stock that closes a ring finds itself beyond its own end.
    if (!neighbour || neighbour == stock) continue;
    const StockEnd far_end = absorbed.ends[1 - side_at(absorbed, joint)];
    // Must come before the stock is destroyed: it names only its two ends, so the segments' lists
    // are what tells which ones it covers.
    replace_stock(om::referrers<Segment>(stock), stock, neighbour);
    const auto lengthened = om::edit<Stock>(neighbour);
    const int side = side_at(*lengthened, joint);
    // The port goes to the far end; what was made on it stays at the joint.
    for (const Tag child : SO_ask_children(lengthened->ports.at(side))) SO_delete_parms(child);
    set_end(*lengthened, side, far_end);
    om::destroy(std::exchange(stock, neighbour));
  }
  return stock;
}

// The stock is fitted to its other segments by the next update.
void remove_stock(Tag segment, Tag stock) {
  host::erase(om::edit<Segment>(segment)->stocks, stock);
  UPDATE_log_entity_to_update(stock);
}

void log_stocks_of(Tag segment) {
  for (const Tag stock : om::read<Segment>(segment).stocks) UPDATE_log_entity_to_update(stock);
}

// A stock must be fitted again when one of its segments dies, or a fitting that it stops at.
void notice_deletion(Tag dying) {
  // Only logs the stocks; the cutting waits for the update, which gathers the segments afresh.
  if (om::is_a<Segment>(dying)) log_stocks_of(dying);
  if (!OCC_is_part_occurrence(dying)) return;
  for (const Tag segment : om::referrers<Segment>(dying)) log_stocks_of(segment);
}

const bool kWatchesDeletions = (object_deleting().add(notice_deletion).keep(), true);

// Cut wherever ordinary stock enters or leaves a fitting. The piece at the first end comes first.
std::vector<PathDef> pieces_of(const Stock& stock) {
  // The segments come in no promised order along the path, so the one at the first end is moved to
  // the front for the split to begin with.
  Tags segments = om::referrers<Segment>(stock.tag());
  const auto first = std::ranges::find(segments, stock.ends[0].segment);
  const bool knows_first = first != segments.end();
  if (knows_first) std::iter_swap(segments.begin(), first);

  // With s1 outside, s2 inside a fitting and s3 outside, ordinary stock falls into three pieces,
  // while overstock, filler or a reservation stays whole.
  std::vector<PathDef> pieces = split_into_chains(segments, [&](Tag a, Tag b) {
    return stock.kind != StockKind::kOrdinary ||
           om::read<Segment>(a).interior_to == om::read<Segment>(b).interior_to;
  });
  // Keeps the stock's own direction, so that its two sides, and the ports on them, do not change
  // places.
  if (knows_first && !stock.ends[0].at_start) pieces.front().Reverse();
  return pieces;
}

std::string part_number_of(Tag data) {
  // The space goes with the number, so a text without one has no gap at its end.
  const auto number = ROUTE_FindCharxByTitle(data, charx_title::kPartNumber);
  return number ? ' ' + number->GetString() : "";
}

}  // namespace

Spellings<StockKind> stock_spellings() {
  static constexpr Spelling<StockKind> kSpellings[] = {
      {StockKind::kOrdinary, "stock"},
      {StockKind::kOverstock, "overstock"},
      {StockKind::kFiller, "filler"},
      {StockKind::kSpaceReservation, "reservation"},
  };
  return kSpellings;
}

std::string StockData::describe() const { return "stock data" + part_number_of(tag()); }

Tag StockEnd::rcp() const {
  // The segment may be gone, which gives the null tag instead of an error.
  const Segment* stored = om::find<Segment>(segment);
  if (!stored) return kNullTag;
  return at_start ? stored->ends.start : stored->ends.end;
}

void Stock::links(om::Links& links) {
  CommonStock::links(links);
  for (StockEnd& end : ends) links.uses(end.segment);
  links.owns(ports);
  links.uses(source);
  links.uses(anchor);
  links.uses(cross_section);
}

bool Stock::is_viable() const {
  // Both end segments may have died while some between them remain; the stock then lives on until
  // its update gives it new ends.
  return ends[0].segment || ends[1].segment || !om::referrers<Segment>(tag()).empty();
}

std::string Stock::describe() const {
  const auto place = [](const StockEnd& end) {
    return end.segment ? text_of(position_of(end.rcp())) : "?";
  };
  return formatted("%s%s%s %s - %s", interior ? "interior " : "", word_for(stock_spellings(), kind),
                   part_number_of(data), place(ends[0]), place(ends[1]));
}

void Stock::update() {
  std::vector<PathDef> pieces = pieces_of(*this);
  // Below here there is at least one piece, which `front()` and `subspan(1)` rely on.
  if (pieces.empty()) return UPDATE_log_entity_to_delete(tag());
  // The stock itself, with all that refers to it, stays outside the fittings if it can.
  std::ranges::stable_partition(
      pieces, [](const PathDef& piece) { return !is_interior(piece.segments[0]); });
  // Taken before `fit` overwrites it. For s1 outside, s2 inside and s3 outside, the order is now
  // s1, s3, s2: this stock keeps s1, and the other two get stocks of their own.
  const bool was_interior = interior;
  for (const PathDef& piece : std::span{pieces}.subspan(1))
    note_stock_refitted(cut_off(*this, piece));
  fit(*this, pieces.front());
  note_stock_refitted(tag());
  // Stock that has just come out of a fitting may rejoin like stock on either side. This must stay
  // the last step, because joining can destroy this very stock.
  if (was_interior && !interior) note_stock_refitted(join_with_neighbours(tag()));
}

Tag find_or_create_stock_data(Tag part, const CharxMap& charx) {
  // Sharing one stock data for equal characteristics matters, because like stock is recognised by
  // the tag of its data alone.
  if (const Tag found = find_stock_data(part, charx)) return found;
  const Tag data = om::create(part, StockData{});
  KXS::Routing::AttributesManager::SetAttribute(data, charx);
  return data;
}

Tag stock_data_for_part_number(Tag part, const std::string& part_number) {
  const CharxMap* entry = find_library_entry(part_number);
  return find_or_create_stock_data(
      part, entry ? *entry : CharxMap{{charx_title::kPartNumber, part_number}});
}

Tag create_stock(std::span<const Tag> segments, Tag data, StockKind kind) {
  const std::optional<PathDef> chain = KXS::Routing::PathFinder::BuildSinglePath(segments);
  // Raises before anything is stored, so a branched or broken set of segments leaves no trace.
  if (!chain) ERROR_raise(ErrorCode::kRouteNotOnePath);
  Stock stock;
  stock.data = data;
  stock.kind = kind;
  const Tag tag = om::create(om::read<StockData>(data).part(), stock);
  for (const Tag segment : chain->segments) om::edit<Segment>(segment)->stocks.push_back(tag);
  fit(*om::edit<Stock>(tag), *chain);
  // `fit` judged the chain by its first segment; the update cuts it where it enters or leaves a
  // fitting.
  if (std::ranges::any_of(segments, is_interior)) UPDATE_log_entity_to_update(tag);
  // Fired after the fitting, so listeners find the ends, ports and body in place.
  ROUTE_stock_created_reason().fire(tag);
  return tag;
}

Tag assign_stock(Tag segment, Tag data) {
  const auto& stocks = om::read<Segment>(segment).stocks;
  // Walks a copy, because `remove_stock` shortens the segment's own list.
  for (const Tag tag : Tags(stocks.begin(), stocks.end())) {
    const Stock& stock = om::read<Stock>(tag);
    // Overstock, filler and reservations on the segment stay as they are.
    if (stock.kind != StockKind::kOrdinary) continue;
    if (stock.data == data) return tag;
    remove_stock(segment, tag);
  }
  return join_with_neighbours(create_stock(std::array{segment}, data));
}

Tag create_fitting_overstock(Tag component, Tag data) {
  const Tag part = om::read<StockData>(data).part();
  FittingOverstock overstock;
  overstock.data = data;
  overstock.applied_to = component;
  overstock.bodies = {PX_create_body(part)};
  return om::create(part, overstock);
}

void set_interior(std::span<const Tag> segments, Tag component) {
  for (const Tag segment : segments) {
    om::edit<Segment>(segment)->interior_to = component;
    log_stocks_of(segment);
  }
}

void pass_stock_end(Tag stock, const StockEnd& from, const StockEnd& to) {
  for (const int side : {0, 1}) {
    // On stock of one segment s both ends name s and differ only in the side. Passing {s, false}
    // to {n, false} thus moves the second end and leaves {s, true} alone.
    if (om::read<Stock>(stock).ends[side] == from) set_end(*om::edit<Stock>(stock), side, to);
  }
}

PathDef chain_of_stock(Tag stock) {
  std::vector<PathDef> pieces = pieces_of(read_prototype<Stock>(stock));
  if (pieces.empty()) return {};
  // There are several only between a change of the segments and the next update.
  PathDef chain = std::move(pieces.front());
  for (const PathDef& piece : std::span{pieces}.subspan(1)) {
    chain.segments.insert(chain.segments.end(), piece.segments.begin(), piece.segments.end());
    // Each further piece begins at the control point where the last one stopped, so its first is
    // skipped: A, B and B, C give A, B, C.
    chain.rcps.insert(chain.rcps.end(), piece.rcps.begin() + 1, piece.rcps.end());
  }
  return chain;
}

}  // namespace host
