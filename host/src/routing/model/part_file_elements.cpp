// The elements of a part file that make routing objects.
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "part/part_file.h"
#include "routing/model/control_point.h"
#include "routing/model/part_manager.h"
#include "routing/model/path.h"
#include "routing/model/port.h"
#include "routing/model/run.h"
#include "routing/model/stock.h"

namespace host {
namespace {

// A missing attribute is fine and gives the fallback, but a word that is not in the table fails
// the element rather than being replaced by it. The final dereference relies on fail not
// returning.
template <class Enum>
Enum choice(const PartElement& element, const char* attribute, Spellings<Enum> spellings,
            Enum fallback) {
  if (!element.has(attribute)) return fallback;
  const std::string word = element.text(attribute);
  const std::optional<Enum> value = value_for(spellings, word);
  if (!value) element.fail(word + " is no value of " + attribute);
  return *value;
}

// Writes to the part's manager, which is made if needed. There is no object of the element's own
// to answer, hence the null tag.
Tag read_route_part(const PartElement& element) {
  set_route_part_type(element.part(),
                      choice(element, "type", part_type_spellings(), RoutePartType::kFitting));
  return kNullTag;
}

Tag read_port(const PartElement& element) {
  Port port;
  port.kind = choice(element, "kind", port_spellings(), PortKind::kFitting);
  // Checked before anything is created, so a refused port leaves nothing behind in the part.
  if (port.kind == PortKind::kStock) element.fail("stock makes its own ports");
  // Only a terminal reads its multi-port; on other kinds the attribute is not looked at. The
  // position and direction below have no default, while the rotation and the lengths fall back to
  // zero.
  if (port.kind == PortKind::kTerminal) port.multi_port = element.object("multi-port");
  port.position = element.vector("at");
  port.align = element.direction("align");
  port.rotation = element.vector("rotation", {});
  port.clock_increment.value = element.real("clock-increment", 0.0);
  port.engagement.value = element.real("engagement", 0.0);
  port.extension.value = element.real("extension", 0.0);
  port.back_extension.value = element.real("back-extension", 0.0);
  port.cut_back.value = element.real("cut-back", 0.0);
  return create_port(element.part(), port);
}

Tag read_anchor(const PartElement& element) {
  return create_anchor(element.part(), element.vector("at"), element.text("label", ""));
}

Tag read_stock_data(const PartElement& element) {
  StockData data;
  if (element.has("anchors")) data.anchors = element.objects("anchors");
  return om::create(element.part(), data);
}

Tag read_path(const PartElement& element) {
  // A radius of 0.0 tells create_polyline to leave the turns sharp.
  const double radius = element.has("bend-radius") ? element.positive("bend-radius") : 0.0;
  const Tags segments = create_polyline(element.part(), element.points("through"), radius);
  // create_polyline starts at the second point, so no points or a single one give an empty list,
  // and front() below would have nothing to answer.
  if (segments.empty()) element.fail("a path needs two points");
  // With stock, the element stands for the stock. Without it, it stands for the first segment
  // only, though all of them were made.
  return element.has("stock") ? create_stock(segments, element.object("stock")) : segments.front();
}

// A run's From and To items, such as the ports of its components, are optional.
Tag read_run(const PartElement& element) {
  const Tag run = create_run(element.part(), element.text("label"), element.objects("members"),
                             choice(element, "flow", flow_spellings(), SubrouteFlow::kUnassigned));
  // The run exists by now, as the items are added to it by tag. Either attribute may be left out
  // on its own.
  for (const auto& [attribute, kind] :
       {std::pair{"from", RunItemKind::kFrom}, std::pair{"to", RunItemKind::kTo}}) {
    if (!element.has(attribute)) continue;
    for (const Tag item : element.objects(attribute)) ROUTE_run_add_item(run, item, kind);
  }
  return run;
}

// Reads no attributes: the presence of the element is what asks for the rebuild, and it answers no
// object.
Tag read_connections(const PartElement& element) {
  rebuild_connections(element.part());
  return kNullTag;
}

// Maps the element's name to its reader, so a new kind of element needs an entry here. All readers
// share one signature, and answer null where the element makes no object.
const PartElementReader kReaders[] = {
    {"route-part", read_route_part},   {"port", read_port}, {"anchor", read_anchor},
    {"stock-data", read_stock_data},   {"path", read_path}, {"run", read_run},
    {"connections", read_connections},
};

}  // namespace
}  // namespace host
