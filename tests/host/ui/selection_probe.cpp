// Selections that list what they are told, for the graphics window's own scenario.
#include <memory>

#include "console/verbs.h"
#include "geometry/facets.h"
#include "host/display/display_objects.h"
#include "host/geometry/points.h"
#include "host/system/objects.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"
#include "host/ui/selection_dialogs.h"

namespace {

using host::text_of;

// Prints one event; one without an object, such as a bare position, shows as "nothing".
void list_event(const SelectionEvent& event) {
  listUIfprintf("reason %d: %s at %s", event.reason,
                event.object ? om::label(event.object) : "nothing", text_of(event.pick.position));
}

// Takes lines, straight edges, components and display handles; only points can be dragged.
void listen(console::Words& words) {
  GraphicsSelection selection;
  // The defaults go in first, and the mask and callbacks are then set on top of them.
  SEL_set_defaults(selection, Gestures::kSingle | Gestures::kPosition | Gestures::kHover, {},
                   list_event);
  SEL_enable_rm_types(selection.mask,
                      {EntityType::kLine, EntityType::kComponent, EntityType::kDisplayHandle});
  // A straight edge is no type of its own, so it takes a triple: the solid type, its edge subtype
  // and the detail that narrows edges to straight ones.
  SEL_enable_triples(selection.mask,
                     {{EntityType::kSolid, kEdgeSubtype, MaskDetail::kStraightEdge}});
  GIT_register_rub_callback(selection, [](const PickPoint&) { listUIaddLine("motion"); });
  GIT_register_drag_filter_cb(selection, [](SelectionCandidate& candidate) {
    return candidate.type == EntityType::kPoint;
  });

  // The variable is not read again: it is held for its lifetime, which must span the dialog. The
  // number becomes a Scope without a range check, so a scenario has to give the value of an
  // existing one.
  const SelectionScope scope{Scope{words.integer()}};
  Dialog dialog{.title = "Listen", .items = {item::selection(selection)}};
  mtDialogExtended(dialog);
  // Waits until the dialog has returned, since its selection item works with this selection while
  // open.
  SEL_free_list(selection.list);
}

void select_single(console::Words&) {
  const SingleSelection result =
      SEL_select_single_object("Pick", "Single", Scope::kAnyInAssembly, {{{EntityType::kLine}}});
  listUIfprintf("response %d: %s", result.response, om::label(result.picked.object));
}

void select_components(console::Words&) {
  const ComponentSelection result = MENU_select_components("Pick");
  listUIfprintf("response %d: %d instances", result.response, result.instances.size());
}

void follow_preselected_lines(console::Words&) {
  // Being static, the client is made on the first run of the verb only; running the verb again
  // adds no second one. It lasts until the program ends.
  static const PscmClient client{{
      .filter =
          [](Tag object, Tag&) {
            // Decides by the object's type alone, so of the objects offered only lines are
            // reported to notify.
            return om::read(object).entity_type() == EntityType::kLine
                       ? PscmInterest::kInterested
                       : PscmInterest::kNotInterested;
          },
      .notify = [](PscmReason reason,
                   Tag object) { listUIfprintf("client %d: %s", reason, om::label(object)); },
  }};
}

// A client that cares for every object, and lists what it hears under its id.
void register_client(console::Words&) {
  // The callback has to print its own id, which exists only once registration has returned. A
  // plain copy captured in the lambda would keep the earlier value, so both sides share one that
  // is filled in afterwards.
  auto id = std::make_shared<PscmClientId>();
  *id = PSCM_client_register({.notify = [id](PscmReason reason, Tag object) {
    listUIfprintf("client %d hears %d: %s", *id, reason, om::label(object));
  }});
  listUIfprintf("client %d", *id);
}

// A client that, on the first change that it hears of, deregisters itself and the client after
// it, and registers one that lists what it hears.
void register_leaving_client(console::Words&) {
  // The id is shared for the same reason as in register_client. It is also read after the client
  // has deregistered itself, so the running callback must outlive its own registration.
  auto id = std::make_shared<PscmClientId>();
  *id = PSCM_client_register({.notify = [id](PscmReason reason, Tag object) {
    PSCM_client_deregister(*id);
    // Counts on ids being handed out in sequence: if this is client 3, client 4 must have been
    // registered right after it for the scenario to lose both.
    PSCM_client_deregister(*id + 1);
    // The new client joins while a notification is still being delivered, and needs a shared id of
    // its own.
    auto next = std::make_shared<PscmClientId>();
    *next = PSCM_client_register({.notify = [next](PscmReason heard, Tag about) {
      listUIfprintf("client %d hears %d: %s", *next, heard, om::label(about));
    }});
    listUIfprintf("client %d hears %d: %s, and leaves with client %d for client %d", *id, reason,
                  om::label(object), *id + 1, *next);
  }});
  listUIfprintf("client %d", *id);
}

void show_on_list(console::Words& words) {
  const Tag object = words.object();
  // Asks twice, since an object may be off the list itself and yet count as on it through its
  // prototype.
  listUIfprintf("%s: %s, %s", om::label(object), PSCM_is_on_list(false, object) ? "on" : "off",
                PSCM_is_on_list(true, object) ? "on with its prototype" : "off with its prototype");
}

// A display as a command would draw it: a group that holds a ball handle on the point.
void display_ball(console::Words& words) {
  const Tag point = words.object();
  // The group is made first because the handle names it as its parent.
  const Tag group = DISP_OBJ_create_object({});
  // The geometry is a function that captures the point's tag, so the coordinates are read when it
  // is called and not fixed here.
  DISP_OBJ_create_object(
      {.kind = DisplayKind::kHandle,
       .style = HandleStyle::kBall,
       .parent = group,
       .object = point,
       .geometry = [point] { return DisplayGeometry{ES_ask_coordinates_of_point(point)}; }});
  // The nickname goes to the group, through which the handle inside it is reached as well.
  words.name_if_asked(group);
}

const console::Verb kVerbs[] = {
    {"display-ball", "POINT [as NICKNAME]", "display a group with a ball handle on the point",
     display_ball},
    {"listen", "SCOPE", "show a dialog that lists its selection events", listen},
    {"select-single", "", "ask for one line", select_single},
    {"select-components", "", "ask for components", select_components},
    {"pscm-client", "", "register a persistent-selection client that hears of everything",
     register_client},
    {"pscm-client-leaving", "",
     "register a persistent-selection client that leaves with the next on the first change",
     register_leaving_client},
    {"pscm-deregister", "ID", "deregister a persistent-selection client",
     [](console::Words& words) { PSCM_client_deregister(words.integer()); }},
    {"pscm-user-event", "ID", "tell the other clients that this one's user selects on their own",
     [](console::Words& words) {
       PSCM_notify_user_event(PscmReason::kUserEvent, words.integer());
     }},
    {"pscm-on-list", "OBJECT", "say whether an object is in the persistent selection",
     show_on_list},
    {"follow-preselection", "", "register a client for preselected lines",
     follow_preselected_lines},
};

}  // namespace
