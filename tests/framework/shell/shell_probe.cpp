// Verbs for what the shell does for the electrical and logical applications, and for the routing
// model and the sibling libraries.
#include "console/verbs.h"
#include "framework/services/button_states.h"
#include "framework/shell/application.h"
#include "framework/shell/delete_hook.h"
#include "host/geometry/frames.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/part_manager.h"
#include "host/routing/stock_naming.h"
#include "host/siblings/routing_ui.h"
#include "host/system/modules.h"
#include "host/system/text.h"
#include "host/ui/selection_session.h"
#include "part/model_link.h"
#include "siblings/weld_joint.h"
#include "system/modules.h"

namespace {

using console::Words;

// Gives the console direct access to entering and leaving an application, the session's state,
// stock naming and a few objects that are built by hand. Most verbs follow one path: read words in
// the order of the usage text, call the shell or host, and print a notice. Others only prepare
// state for a later command, such as a long name in the open dialog, a weld or a link.
void enter_in_common(Words& words) {
  const RoutingMode mode{words.integer()};
  UI_ROUTE__enter(mode);
  UI_ROUTE_show_toolbars(mode);
}

void exit_in_common(Words& words) {
  const RoutingMode mode{words.integer()};
  // Mirrors entering in reverse: toolbars are shown after the common entry and hidden before the
  // common exit.
  UI_ROUTE_hide_toolbars(mode);
  UI_ROUTE__exit(mode);
}

void show_session(Words&) {
  // May be null when there is no current view; the discipline is asked for all the same, with the
  // null passed on.
  const AppView* view = ROUTE_ask_current_app_view();
  host::notice(formatted("view %s, discipline %d, logical part %d, obscured wires %d, highlight %d",
                         view ? "current" : "none", ROUTE_ask_app_view_current_discipline(view),
                         ROUTE_is_object_in_logical_part(CONTEXT_ask_work_part()),
                         SEL__ask_obscured_wires_toggle(),
                         SEL_ask_hidden_geometry_highlight_mode()));
}

void set_view_type(Words& words) {
  UI_ROUTE_set_view_type(words.integer());
  // Prints the type that is asked back, not the word typed, so a value that was not taken shows.
  host::notice(formatted("view type %d", UI_ROUTE_ask_view_type()));
}

// Long texts are given by their length.
std::string brief(std::string_view text) {
  // A text of 40 bytes is still quoted in full, while one of 41 is given as "41 bytes".
  return text.size() > 40 ? formatted("%d bytes", text.size()) : host::in_quotes(text);
}

void name_stock_component(Words& words) {
  // named starts out true, so "unnamed" appears only if the function called below clears it.
  StockNamingRecord record{.stock = words.empty() ? kNullTag : words.object(), .named = true};
  // The function is looked up by name and cast to its exact type; a different stored type makes
  // any_cast throw.
  std::any_cast<StockNamingFunction>(host::find_named_function("STOCK_COMPONENT_NAME"))(record);
  host::notice(!record.named
                   ? "unnamed"
                   : formatted("name %s in %s, PDM %s in %s", brief(record.name.data()),
                               brief(record.directory.data()), brief(record.pdm_detail.data()),
                               brief(record.stock_folder.data())));
}

void set_long_name(Words& words) {
  // Parentheses matter here: they ask for that many copies of x, while braces would make a list of
  // characters.
  const std::string name(words.integer(), 'x');
  // Folder and name are the same text, so BYTES 3 enters xxx/xxx, which is 7 bytes with the slash.
  host::top_interaction().set("Name", {name + '/' + name});
}

void weld(Words& words) {
  host::WeldJoint joint;
  joint.curve = words.object();
  // With "unrouted" the port is null; otherwise the curve itself serves as the port. The word must
  // be taken before the component is read.
  joint.routing_port = words.accept("unrouted") ? kNullTag : joint.curve;
  const Tag joint_part = PART_ask_part_of_object(joint.curve);
  // Reads the component in the middle of the call, so this line must stay ahead of the references,
  // which take the objects that follow.
  XFORM_assy_context_parms_create(joint_part, kNullTag, words.object());
  joint.references = words.objects();
  om::create(joint_part, joint);
}

void add_model_link(Words& words) {
  // The link goes into the root part, whichever part its target is in.
  host::ModelLink link;
  link.target = words.object();
  om::create(CONTEXT_ask_root_part(), link);
}

void select_by_automation(Words& words) {
  using KXS::RoutingJA::IPSCMSelection;
  const Tags objects = words.objects();
  // Reaches the selection through the interface registered for the routing UI library, not by a
  // direct call, and hands over a copy of the objects.
  KXS::System::LibraryCallbackRegistrant::GetInterface<IPSCMSelection>(kRoutingUiLibrary)
      ->SelectObjects({objects.begin(), objects.end()});
}

const console::Verb kVerbs[] = {
    {"common-enter", "MODE", "enter as any routing application does", enter_in_common},
    {"common-exit", "MODE", "leave as any routing application does", exit_in_common},
    {"show session", "", "list what entering changes", show_session},
    {"view-type", "ID", "set the electrical view type", set_view_type},
    {"name-stock-component", "[STOCK]", "ask for a name as the routing model does",
     name_stock_component},
    {"long-name", "BYTES", "enter a folder and a name of that length each", set_long_name},
    {"weld", "CURVE [unrouted] COMPONENT REFERENCE...", "make a curve the seam of a weld", weld},
    {"model-link", "COMPONENT", "make other data depend on a design element", add_model_link},
    {"delete-by-hook", "OBJECT...", "delete as the electrical application does",
     [](Words& words) { UI_ROUTE_delete_objects(words.objects(), kNoMark); }},
    {"automation-select", "OBJECT...", "select as the automation layer does", select_by_automation},
};

}  // namespace
