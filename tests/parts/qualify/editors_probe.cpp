// Verbs that open the editors of Qualify Part one by one, and tell what each answers.
#include "console/verbs.h"
#include "host/system/text.h"
#include "parts/qualify/editors.h"
#include "stock/stock_offset_point.h"
#include "system/store.h"

namespace {

using console::Words;

// [OBJECT] [as NICKNAME]
void edit(Words& words, const std::function<Response(Tag&)>& editor) {
  // With no object named, the editor starts from a null tag, which is how a verb asks to create
  // rather than edit. The word "as" must be recognised here, or it would be read as an object.
  Tag object = words.empty() || words.peek() == "as" ? kNullTag : words.object();
  const std::string nickname = words.accept("as") ? words.text() : "";
  console::run_audited([&] {
    // The editor takes the tag by reference and may change it, so the message and the nickname
    // below go by what it leaves there, not by what was named.
    const Response response = editor(object);
    host::notice(formatted("response %d%s", response, object ? "" : ", no object"));
    if (object && !nickname.empty()) host::set_nickname(object, nickname);
  });
}

// The nickname goes to the last port; the first of several is called "first".
void edit_port(Words& words) {
  // Without a keyword the port is one for a fitting.
  const RoutePortKind kind = words.accept("fixture") ? RoutePortKind::kFixture
                             : words.accept("multi") ? RoutePortKind::kMulti
                                                     : RoutePortKind::kFitting;
  // Fits route_create_port, which returns a list, to the single tag that edit works on. With three
  // ports, the count is printed, the front one is called "first" and the third gets the nickname;
  // with one port, "first" is not given.
  edit(words, [kind](Tag& port) {
    const auto [response, ports] = route_create_port(port, kind);
    if (ports.size() > 1) {
      host::notice(formatted("%d ports", ports.size()));
      host::set_nickname(ports.front(), "first");
    }
    // An empty list clears the tag, even that of a port named for editing, so edit then reports no
    // object.
    port = ports.empty() ? kNullTag : ports.back();
    return response;
  });
}

void edit_anchor(Words& words) {
  // The keyword has to be taken before edit is called, since edit reads the next word as the
  // object.
  const bool is_stock = words.accept("stock");
  edit(words, [is_stock](Tag& anchor) { return route_anchor(anchor, is_stock); });
}

void edit_cross_section(Words& words) {
  const StockStyle style = words.accept("detail") ? StockStyle::kDetail : StockStyle::kSimple;
  edit(words, [style](Tag& section) { return route_cross_section(section, style); });
}

const console::Verb kVerbs[] = {
    {"edit-port", "[fixture|multi] [PORT] [as NICKNAME]", "create or edit ports", edit_port},
    {"edit-anchor", "[stock] [ANCHOR] [as NICKNAME]", "create or edit an anchor", edit_anchor},
    {"edit-cross-section", "[detail] [SECTION] [as NICKNAME]", "create or edit a cross section",
     edit_cross_section},
    {"edit-built-in-path", "[PATH] [as NICKNAME]", "create or edit a built-in path",
     [](Words& words) { edit(words, route_built_in_path); }},
    {"edit-csys", "[CSYS]", "designate a coordinate system",
     [](Words& words) { edit(words, route_coordinate_system); }},
    {"edit-offset-point", "[POINT] [as NICKNAME]", "create or edit a stock offset point",
     [](Words& words) { edit(words, route_stock_offset_point); }},
};

}  // namespace
