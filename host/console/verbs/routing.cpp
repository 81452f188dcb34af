// Verbs that build routing objects in the work part, and list them.
#include <algorithm>

#include "console/fixtures.h"
#include "host/geometry/curves.h"
#include "host/geometry/update.h"
#include "host/part/part.h"
#include "host/routing/connections.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/layout_views.h"
#include "host/routing/quorex_bundles.h"
#include "host/routing/stock.h"
#include "host/system/text.h"
#include "routing/electrical/model.h"
#include "routing/model/control_point.h"
#include "routing/model/corner.h"
#include "routing/model/part_manager.h"
#include "routing/model/path.h"
#include "routing/model/port.h"
#include "routing/model/run.h"
#include "routing/model/segment.h"
#include "routing/model/stock.h"
#include "system/store.h"

namespace console {
namespace {

using host::Mistake;

// Up to "as", or the end.
Tags objects(Words& words) {
  // The first object is read without a test, so the result is never empty; make_stock relies on
  // that when it looks at targets[0]. The loop stops in front of "as" and leaves that word for
  // whoever gives the nickname.
  Tags found{words.object()};
  while (!words.empty() && words.peek() != "as") found.push_back(words.object());
  return found;
}

// Reads its own "as", unlike the functions that maker wraps, because it names more than one
// object: the whole path and each of its segments.
void make_path(Words& words) {
  const Tag part = work_part();
  // A path needs two points, so these are read without a test. A braced list is evaluated from
  // left to right, which keeps the points in the order typed.
  std::vector<Vec3> points{vec3(words), vec3(words)};
  while (words.next_is_number()) points.push_back(vec3(words));
  // Without "bend" the radius handed over is 0. The radius is read before "stock" is looked for,
  // so the options have to come in the order of the usage text.
  const Tags segments =
      host::create_polyline(part, points, words.accept("bend") ? words.positive_real() : 0);

  // Stands for the path if no stock is laid along it. "as p" then gives the first segment both p
  // and p.1.
  Tag whole = segments.front();
  if (words.accept("stock")) {
    whole = host::create_stock(segments, host::stock_data_for_part_number(part, words.text()));
  }
  // Must stay above the return below, or a path without a nickname would never be updated.
  UPDATE_do_update();
  if (!words.accept("as")) return;
  const std::string name = words.text();
  // Segments are numbered from 1: "as p" on three segments gives p.1, p.2 and p.3, and after the
  // loop p itself goes to the stock.
  for (std::size_t i = 0; i < segments.size(); ++i) {
    host::set_nickname(segments[i], formatted("%s.%d", name, i + 1));
  }
  host::set_nickname(whole, name);
}

// This and the other functions that take a part and return a Tag do not read "as NICKNAME". The
// verb table wraps them in maker, and the tag they return is the object that the nickname is for.
Tag make_rcp(Tag part, Words& words) { return host::create_rcp(part, vec3(words)); }

void move_rcp(Words& words) {
  const Tag rcp = words.object();
  host::move_rcp(rcp, vec3(words));
  UPDATE_do_update();
}

Tag make_segment(Tag part, Words& words) {
  // Filling the gaps along a curve can give several segments; only the first is returned, and so
  // only that one can be named.
  if (words.accept("on")) return host::first_of(ROUTE_fill_in_follow_curve_gaps(words.object()));
  // Read in a statement of its own, because the order in which function arguments are evaluated is
  // not fixed, and the two ends could otherwise change places.
  const Tag start = words.object();
  return host::create_line_segment(part, start, words.object());
}

Tag subdivide(Tag, Words& words) {
  const Tag segment = words.object();
  // The fraction is mapped to a parameter of the segment's own curve before the cut. The piece
  // returned is the new one, which gets the nickname, while the segment that was typed keeps its
  // own.
  const Tag piece = host::subdivide(segment, EVC_initialize(segment).denormalize(words.real()));
  UPDATE_do_update();
  return piece;
}

Tag make_corner(Tag, Words& words) {
  const CornerType type = expect(words, host::corner_spellings());
  // What is read here depends on the type: an s-bend is made on a segment, the other corners at a
  // control point.
  const Tag place = words.object();
  if (type == CornerType::kSBend) return host::create_s_bend(place);
  // Whatever is neither a bend nor an s-bend is a sharp corner, told apart by its type alone. Only
  // a bend goes on to read a radius and to run an update.
  if (type != CornerType::kBend) return host::create_sharp_corner(place, type);
  const Tag bend = host::create_bend(place, words.positive_real());
  UPDATE_do_update();
  return bend;
}

Tag make_stock(Tag part, Words& words) {
  // The kind may be left out: a word that spells no kind stays unread, and is then taken as the
  // part number.
  const auto kind = accept(words, host::stock_spellings()).value_or(host::StockKind::kOrdinary);
  const Tag data = host::stock_data_for_part_number(part, words.text());
  const Tags targets = objects(words);
  // The first target decides. If it is a component, the result is overstock on that component and
  // no stock is laid along segments.
  if (OCC_is_part_occurrence(targets[0])) return host::create_fitting_overstock(targets[0], data);
  const Tag stock = host::create_stock(targets, data, kind);
  UPDATE_do_update();
  return stock;
}

void set_stock_component(Words& words) {
  const Tag stock = words.object();
  const Tag component = words.object();
  om::edit<host::CommonStock>(stock)->component = component;
  // The stock refers to the component itself, but a routing type belongs to a part, so it is set
  // on the prototype and holds for other components of that part too.
  host::set_route_part_type(OCC_ask_prototype_of_occ(component), RoutePartType::kStockComponent);
}

void set_interior(Words& words) {
  // "none" gives a null tag, which clears the fitting that the segments were inside.
  const Tag component = words.accept("none") ? kNullTag : words.object();
  host::set_interior(words.objects(), component);
  UPDATE_do_update();
}

// Fills a port with what was typed and leaves the rest at the defaults of host::Port. The options
// are looked for once each, in the order rotation, clock, extension, so they must be typed in that
// order.
Tag make_port(Tag part, Words& words) {
  host::Port port;
  port.kind = accept(words, host::port_spellings()).value_or(host::PortKind::kFitting);
  // Only a terminal has a multi-port, and its name stands before the position, so it has to be
  // read before the numbers.
  if (port.kind == host::PortKind::kTerminal) port.multi_port = words.object();
  port.position = vec3(words);
  port.align = vec3(words);
  if (words.accept("rotation")) port.rotation = vec3(words);
  if (words.accept("clock")) port.clock_increment.value = words.real();
  if (words.accept("extension")) port.extension.value = words.real();
  return host::create_port(part, port);
}

Tag make_anchor(Tag part, Words& words) {
  const Vec3 position = vec3(words);
  const Tag anchor = host::create_anchor(part, position, words.accept("name") ? words.text() : "");
  // The anchor has to exist before its tag can go into the stock data. Without "of" no stock data
  // refers to it.
  if (words.accept("of")) om::edit<host::StockData>(words.object())->anchors.push_back(anchor);
  return anchor;
}

void make_run(Words& words) {
  const std::string name = words.text();
  // Looked for before the members, so that "forward" or "backward" is not taken for an object.
  // Without either, the flow is unassigned.
  const auto flow = accept(words, host::flow_spellings()).value_or(SubrouteFlow::kUnassigned);
  host::set_nickname(host::create_run(work_part(), name, words.objects(), flow), name);
}

void give_reference_id(Words& words) {
  const Tag member = words.object();
  const Tag run = words.object();
  const std::string id = words.text();
  // Looks the item up without editing it, so a member that is not in the run is reported before
  // anything is changed. The edit below opens the same item by its tag.
  auto* item = om::find<host::RunItem>(host::find_run_item(member, run));
  if (!item) throw Mistake{om::label(member) + " is not in " + om::label(run)};
  om::edit<host::RunItem>(item->tag())->reference_id = id;
}

Tag make_feature(Tag part, Words& words) {
  host::Feature feature;
  feature.kind = expect(words, host::feature_spellings());
  if (words.accept("of")) {
    const Tag owner = words.object();
    // The owner may be a port or a stock. For a port both fields are filled, the stock being asked
    // of the port; for a stock the port field stays as it was, and the stock is the owner itself.
    if (KXS::Routing::IsPort(owner)) feature.port = owner;
    feature.stock = feature.port ? ROUTE_ask_object_stock(owner) : owner;
  }
  if (words.accept("on")) feature.inputs = objects(words);
  return om::create(part, feature);
}

void set_flag(Words& words) {
  Tag object = words.object();
  const host::Flag flag = expect(words, host::flag_spellings());
  // A flag named without "on" or "off" is switched on. The test for an empty line comes first, so
  // on_or_off is called only if there is a word to read.
  const bool on = words.empty() || words.on_or_off();
  // The flags of a part are kept on its part manager, which is made here if the part has none yet.
  if (PART_is_part(object)) object = host::ensure_part_manager(object);
  om::edit<host::RouteObject>(OCC_ask_prototype_of_occ(object))->flags.set(flag, on);
}

// What reading bundles from Quorex leaves in the work part.
void read_quorex_bundles(Words& words) {
  // Read before the manager is established, so that a mistyped stock does not leave one behind.
  // The list may be empty, and then the manager is all that the command makes.
  const Tags stocks = words.objects();
  KXS::Routing::Electrical::QuorexBundleDataManager::EstablishQuorexBundleDataManager(work_part());
  for (const Tag stock : stocks) {
    // The flag goes on the stock data and not on the stock itself.
    om::edit<host::RouteObject>(KXS::Routing::GetStockData(stock))->flags.set(host::Flag::kBundle);
  }
}

// The path of a connection that Quorex routed, with the work part's Quorex bundles. The
// connections of the work part's wires and cables of that name are then Quorex's to route.
void route_by_quorex(Words& words) {
  namespace electrical = KXS::Routing::Electrical;
  const std::string connection = words.text();
  const Tags segments = words.objects();
  electrical::QuorexBundleDataManager::EstablishQuorexBundleDataManager(work_part())
      .SetPathSegmentsForQuorexConnection(connection, segments);
  // Any number of devices may bear the name, and the logical connections of each are marked. If
  // none does, the path set above is still kept and nothing is reported.
  for (const Tag device : om::objects_in<host::electrical::ElectricalStockDevice>(work_part())) {
    if (ELEC_ask_device_name(device) != connection) continue;
    for (const Tag logical : electrical::GetLogicalConnections(device)) {
      electrical::SetExternallyRouted(logical, true);
    }
  }
}

void set_part_type(Words& words) {
  // Allows a component to be named in place of its part: the type is set on the prototype.
  const Tag part = OCC_ask_prototype_of_occ(words.object());
  host::set_route_part_type(part, expect(words, host::part_type_spellings()));
}

// Lists the work part's objects of class T, oldest first, each as it describes itself and with
// whatever `remark` adds.
template <class T>
auto lister(std::string (*remark)(const T&) = nullptr) {
  // The remark is a plain function pointer, copied into the verb, and null means that nothing is
  // added. lister(remark_on_rcp) gets T from the parameter of that function; without a remark T
  // has to be written out, as in lister<host::Corner>().
  return [remark](Words&) {
    std::vector<std::string> lines;
    for (const Tag tag : om::objects_in<T>(work_part())) {
      const T& object = om::read<T>(tag);
      lines.push_back(object.describe() + (remark ? remark(object) : ""));
    }
    print_all(lines);
  };
}

std::string remark_on_rcp(const host::ControlPoint& rcp) {
  // Tested first, so a control point that comes from a bend says just that, even if its derivation
  // also names an object.
  if (rcp.derivation.kind == DerivationKind::kBend) return " of a bend";
  return rcp.derivation.object ? " follows " + om::label(rcp.derivation.object) : "";
}

std::string remark_on_segment(const host::Segment& segment) {
  return segment.interior_to ? " inside " + om::label(segment.interior_to) : "";
}

std::string remark_on_stock(const host::CommonStock& stock) {
  // The list covers every CommonStock, but a length is computed only for those that IsStock
  // accepts; the others are listed without one.
  if (!KXS::Routing::IsStock(stock.tag())) return "";
  return ", length " + host::text_of(ROUTE_compute_stock_length(stock.tag()));
}

std::string remark_on_run(const host::Run& run) {
  // Shows the members only. The from and to items are left to the verb "show run".
  return ": " + host::labels_of(ROUTE_run_ask_member_items(run.tag()));
}

const Verb kVerbs[] = {
    {"path", "X Y Z X Y Z... [bend RADIUS] [stock PART_NUMBER] [as NICKNAME]",
     "make segments through points; NICKNAME is the stock, and NICKNAME.1 and so on the segments",
     fixture(make_path)},
    {"rcp", "X Y Z [as NICKNAME]", "make a control point, even where there is one",
     fixture(maker(make_rcp))},
    {"move rcp", "RCP X Y Z", "move a control point, and update", fixture(move_rcp)},
    {"segment", "RCP RCP | on CURVE [as NICKNAME]", "make a straight segment, or one along a curve",
     fixture(maker(make_segment))},
    {"subdivide", "SEGMENT FRACTION [as NICKNAME]", "cut a segment; NICKNAME is the second piece",
     fixture(maker(subdivide))},
    {"corner", "bend RCP RADIUS | miter|cope|discontinuity RCP | s-bend SEGMENT [as NICKNAME]",
     "make a corner", fixture(maker(make_corner))},
    {"stock", "[overstock|filler|reservation] PART_NUMBER SEGMENT...|COMPONENT [as NICKNAME]",
     "lay one stock along segments, or overstock on a component", fixture(maker(make_stock))},
    {"stock-component", "STOCK COMPONENT", "say that a component holds a stock's bodies",
     set_stock_component},
    {"interior", "COMPONENT|none SEGMENT...", "say that segments run inside a fitting",
     fixture(set_interior)},
    {"port",
     "[fixture|multi|terminal MULTI_PORT] X Y Z DX DY DZ [rotation DX DY DZ] [clock DEGREES] "
     "[extension LENGTH] [as NICKNAME]",
     "make a port", fixture(maker(make_port))},
    {"connect", "", "connect all ports of the work part that meet",
     [](Words&) { ROUTE_RebuildConnections(); }},
    {"anchor", "X Y Z [name NAME] [of STOCK_DATA] [as NICKNAME]", "make an anchor",
     maker(make_anchor)},
    {"run", "NICKNAME [forward|backward] SEGMENT|STOCK|COMPONENT...", "make a run", make_run},
    {"reference-id", "MEMBER RUN ID", "give a member of a run its reference id, which may be \"\"",
     give_reference_id},
    {"feature", "KIND [of STOCK|STOCK_PORT] [on OBJECT...] [as NICKNAME]",
     "make a routing feature such as a sweep or an end-treatment", maker(make_feature)},
    {"flag", "OBJECT FLAG [on|off]",
     "set a flag of a routing object or a part, such as flexed, active or port-conversion-pending",
     set_flag},
    {"quorex-bundles", "[STOCK...]",
     "read stocks from Quorex as bundles: the work part gets a manager of Quorex bundles, and the "
     "stock data of the stocks become bundles",
     read_quorex_bundles},
    {"quorex-bundle-length", "STOCK LENGTH",
     "read from Quorex the length of a bundle stock, which may differ from its path's",
     [](Words& words) {
       const Tag stock = words.object();
       // The stock and the length are both read before the manager is established, so a bad number
       // leaves the work part as it was.
       const double length = words.real();
       KXS::Routing::Electrical::QuorexBundleDataManager::EstablishQuorexBundleDataManager(
           work_part())
           .SetQuorexBundleLength(stock, length);
     }},
    {"quorex-path", "CONNECTION SEGMENT...",
     "read from Quorex the path of the connection of that name, which Quorex then routes",
     route_by_quorex},
    {"layout-view", "SEGMENT [as NICKNAME]",
     "give a segment a counterpart in a cableways layout view", maker([](Tag, Words& words) {
       // The part that maker passes is not needed, since the view's object is created from the
       // segment alone.
       return KXS::Routing::Electrical::CablewaysLayoutView::Create(words.object());
     })},
    {"part-type", "PART TYPE", "set a part's routing type, such as stock-component", set_part_type},
    {"show rcps", "", "list the work part's control points", lister(remark_on_rcp)},
    {"show segments", "", "list the work part's segments", lister(remark_on_segment)},
    {"show corners", "", "list the work part's corners", lister<host::Corner>()},
    {"show stock", "", "list the work part's stock", lister(remark_on_stock)},
    {"show ports", "", "list the work part's own ports", lister<host::Port>()},
    {"show connections", "", "list the work part's port connections", lister<host::Connection>()},
    {"show runs", "", "list the work part's runs", lister(remark_on_run)},
    {"show stubs", "", "list the work part's stub items", lister<host::StubItem>()},
};

// Each finder reads one object and returns a related one. For a stock with several bodies, body-of
// gives the first.
const ObjectFinder kFinders[] = {
    {"data-of", "STOCK", [](Words& words) { return KXS::Routing::GetStockData(words.object()); }},
    {"body-of", "STOCK",
     [](Words& words) { return host::first_of(ROUTE_stock_ask_bodies(words.object())); }},
    {"corner-of", "RCP", [](Words& words) { return ES_ROUTE_ask_rcp_corner(words.object()); }},
};

}  // namespace
}  // namespace console
