// Verbs for highlighting and for the helpers that interpret picks.
#include "framework/services/picking.h"

#include "console/fixtures.h"
#include "console/verbs.h"
#include "framework/services/ui_helpers.h"
#include "framework/services/undo_marks.h"
#include "host/part/entity_types.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "lumvar/highlighting.h"
#include "lumvar/select_filter.h"

namespace {

using console::vec3;
using console::Words;
using host::notice;

// Wraps highlighting and pick-interpreting functions as console verbs: each reads its arguments in
// the order of its usage text, makes the call and mostly reports the result as a notice. The
// highlighting functions share one template, since they take the same count and array and differ
// only in which function is called. The two name verbs belong together, as one sorts with the
// comparison and the other tests it against the order keys.
template <int (*function)(int, const Tag*)>
void on_objects(Words& words) {
  const Tags objects = words.objects();
  function(static_cast<int>(objects.size()), objects.data());
}

void filter(Words& words) {
  // The scope comes before the objects in the words, so it must be read first; the same scope then
  // applies to each object.
  const int scope = words.integer();
  for (Tag object : words.objects()) {
    // The filter takes type and subtype as one array, in this order.
    const int type[] = {static_cast<int>(RM_ask_entity_type(object)),
                        RM_ask_entity_subtype(object)};
    notice(UI_ROUTE_select_filter(&object, type, &scope, nullptr) ? om::label(object) : "rejected");
  }
}

void nearest_port(Words& words) {
  const Tag object = words.object();
  notice(om::label(UI_ROUTE_ask_port_nearest_view_point(object, vec3(words))));
}

void face_point(Words& words) {
  const Tag face = words.object();
  // The point and normal are meaningful only when the error is kOk, so the error is tested before
  // either is printed.
  const FacePoint hit = UI_ROUTE_ask_face_point_in_view(face, {vec3(words)});
  notice(hit.error != ErrorCode::kOk
             ? ERROR_decode(hit.error)
             : formatted("%s normal %s", host::text_of(hit.point), host::text_of(hit.normal)));
}

void sort_names(Words& words) {
  std::vector<std::string> names = words.rest();
  // A sort needs a strict order, hence the test for below zero: names that compare equal are not
  // before each other.
  std::ranges::sort(names, [](auto& a, auto& b) { return UI_RLIST_compare_num_strings(a, b) < 0; });
  notice(joined(names, " "));
}

// Reduces a comparison to -1, 0 or 1, because two comparisons may agree in direction yet return
// different magnitudes, such as 5 and 1.
int sign(int value) { return (value > 0) - (value < 0); }

// Every pair of the names orders by their keys, then by the names, as the comparison orders it.
void check_order_keys(Words& words) {
  const std::vector<std::string> names = words.rest();
  for (const std::string& a : names) {
    // Goes through both orders of a pair and each name with itself, so asymmetry shows up too.
    for (const std::string& b : names) {
      int by_key = UI_RLIST_num_order_key(a).compare(UI_RLIST_num_order_key(b));
      if (by_key == 0) by_key = a.compare(b);
      if (sign(by_key) != sign(UI_RLIST_compare_num_strings(a, b))) {
        // The first disagreement ends the check, so a run gives a single notice.
        return notice(formatted("%s and %s go otherwise by their keys", a.c_str(), b.c_str()));
      }
    }
  }
  notice("keys agree");
}

const console::Verb kVerbs[] = {
    {"highlight-tags", "OBJECT...", "", on_objects<UI_ROUTE_highlight_tags>},
    {"unhighlight-tags", "OBJECT...", "", on_objects<UI_ROUTE_unhighlight_tags>},
    {"selobj-hilite", "OBJECT...", "", on_objects<UI_ROUTE_selobj_hilite_tags>},
    {"selobj-unhilite", "OBJECT...", "", on_objects<UI_ROUTE_selobj_unhilite_tags>},
    {"routing-filter", "SCOPE OBJECT...", "", filter},
    {"nearest-port", "OBJECT X Y Z", "", nearest_port},
    {"face-point", "FACE X Y Z", "", face_point},
    {"take-preselected", "", "",
     [](Words&) { notice(host::labels_of(UI_ROUTE_ask_preselected_components())); }},
    {"is-idle", "", "", [](Words&) { notice(UI_ROUTE_is_ui_idle() ? "idle" : "busy"); }},
    {"hide-after-oldest-mark", "", "",
     [](Words&) { UI_ROUTE_hide_next_undo_mark(UNDO_ask_available_markpoints().back()); }},
    {"sort-names", "NAME...", "", sort_names},
    {"check-order-keys", "NAME...", "", check_order_keys},
};

}  // namespace
