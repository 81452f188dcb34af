// The dialog of Create Path: its three pages, turning between them, Apply, and the Settings page.
#include "host/ui/dialog.h"

#include "host/ui/messages.h"
#include "paths/create_path/point_input.h"
#include "paths/create_path/segments.h"
#include "paths/create_path/session.h"
#include "paths/create_path/simple_page.h"
#include "paths/create_path/splines/dragging.h"
#include "paths/create_path/splines/shape_page.h"
#include "paths/create_path/splines/simple_spline.h"

namespace create_path {
namespace {

using Items = std::vector<DialogItem>;

// The answer depends on the current application view, so reload_settings asks again each time the
// dialog resumes.
bool has_default_elbow() {
  return !ROUTE_ask_app_view_default_elbow_node_identifier(ROUTE_ask_current_app_view()).empty();
}

// Only the item's sensitivity changes. The stored use_interpart_extracts stays as it was, so code
// that wants to link to other parts has to test create_smart_rcps as well.
void offer_interpart_extracts(Session& session) {
  mtChangeItemSensitivity(session.dialog, kUseInterpartExtracts,
                          session.settings.create_smart_rcps);
}

// Without a default in the preferences the whole choice is closed, Start Object included, and
// falls back to none. If a default turns up later the item opens again, but the earlier choice
// does not come back.
void offer_stock(Session& session) {
  const bool has_default = CP_prefs_have_default_stock();
  mtChangeItemSensitivity(session.dialog, kAssignStock, has_default);
  if (!has_default) session.settings.assign_stock = AssignStock::kNone;
}

Items settings_page_items(Session& session) {
  Settings& settings = session.settings;
  const Record& record = session.record;
  // The handlers below take a copy of this lambda, as the local is gone once the items are
  // returned. The copy still refers to the session, which must outlive the items.
  const auto use_spline_method = [&session] {
    session.record.spline_data.method = session.settings.spline_method;
  };
  // The conditions given to sensitive_if are worked out once, while the dialog is built. A later
  // change has to go through mtChangeItemSensitivity.
  return {
      item::page("Settings"),
      item::toggle("Create Smart RCPs", settings.create_smart_rcps).on_change([&session] {
        offer_interpart_extracts(session);
      }),
      item::toggle("Use Interpart Extracts", settings.use_interpart_extracts),
      item::separator(),
      item::choice("Assign Stock", {"##777None", "Default", "Start Object"}, settings.assign_stock),
      item::toggle("Assign Default Corner", settings.assign_default_corner)
          .sensitive_if(!record.solver_active),
      item::toggle("Assign Default Elbow", settings.assign_default_elbow)
          .sensitive_if(!record.solver_active && has_default_elbow()),
      item::separator(),
      item::toggle("Generate Splines", settings.generate_splines)
          .on_change([&session, use_spline_method] {
            // Turning splines off leaves the record's method alone; turning them on brings it in
            // line with the choice below.
            if (session.settings.generate_splines) use_spline_method();
          })
          .sensitive_if(record.allows_splines()),
      item::choice("", {"By Points", "By Poles"}, settings.spline_method)
          .on_change(use_spline_method)
          .sensitive_if(record.allows_splines()),
      item::page_end(),
  };
}

// The user may have changed the preferences while the dialog waited.
void reload_settings(Session& session) {
  offer_stock(session);
  // Both toggles take the view's value, which replaces what was set on the Settings page. This
  // must come before offer_interpart_extracts, which reads create_smart_rcps.
  session.settings.create_smart_rcps = session.settings.use_interpart_extracts =
      ROUTE_ask_app_view_create_smart_rcps(ROUTE_ask_current_app_view());
  offer_interpart_extracts(session);
  mtChangeItemSensitivity(session.dialog, kAssignDefaultElbow, has_default_elbow());
  CP_read_default_stock_offset(session);
}

void enter_simple_page(Session& session) {
  // Splines are built from given points, so they force that mode. Otherwise the mode of the last
  // visit stays.
  if (session.settings.generate_splines) {
    session.simple.mode = SimpleMode::kSpecifyPoints;
  } else {
    mtPromptArea(kRcpCue);
  }
  session.help.emplace("route_create_path_simple");
  CP_simple_page_layout(session);
}

void enter_settings_page(Session& session) {
  session.help.emplace("route_create_path_settings");
  mtPromptArea("Set path creation options");
  offer_interpart_extracts(session);
  CP_restart_selection(session);
}

// This also runs at the start of the dialog, so record.current_page decides which page opens
// first. OK and Apply are off on the Settings page, for which apply has no case.
void enter_page(Session& session) {
  MT_set_active_property_page(session.dialog, static_cast<int>(session.record.current_page));
  for (const NavButton button : {NavButton::kOk, NavButton::kApply}) {
    mtChangeNavButtonSensitivity(session.dialog, button, !session.is_on(Page::kSettings));
  }
  switch (session.record.current_page) {
    case Page::kSimple:
      return enter_simple_page(session);
    case Page::kShape:
      return CP_enter_shape_page(session);
    case Page::kSettings:
      return enter_settings_page(session);
  }
}

void leave_simple_page(Session& session, Page next) {
  if (session.is_in(SimpleMode::kSpecifyPoints)) session.simple_points.deactivate();
  if (is_spline_in_progress(session)) CP_finish_simple_spline(session);
  // A look at the settings keeps the last control point, the default action and the animation, so
  // that the path can go on afterwards. A spline in progress is finished in either case, and the
  // start object for stock is forgotten.
  if (next != Page::kSettings) {
    CP_abandon_last_rcp(session);
    MT_set_default_action(session.dialog, std::nullopt);
    MANIP_destroy_anim_object(session.manipulator);
  }
  session.simple.stock_start_object = kNullTag;
}

// The dialog already shows the new page while the record still names the old one. The old page is
// tidied up before the record changes.
void switch_page(Session& session) {
  const Page left = session.record.current_page;
  const Page next = Page{MT_ask_active_property_page(session.dialog)};
  mtClearStatusArea();
  if (left == Page::kSimple) leave_simple_page(session, next);
  if (left == Page::kShape) CP_leave_shape_page(session);
  // leave_simple_page kept these two for a return to the Simple page. Going on to the Shape page
  // drops them here instead.
  if (left == Page::kSettings && next == Page::kShape) {
    MANIP_destroy_anim_object(session.manipulator);
    session.record.last_rcp = kNullTag;
  }
  session.record.current_page = next;

  // A path of straight segments goes on after a look at the settings.
  if (next != Page::kSettings && (left != Page::kSettings || session.settings.generate_splines)) {
    CP_abandon_last_rcp(session);
    session.simple.port = kNullTag;
  }
  enter_page(session);
}

void apply(Session& session) {
  SEL_free_list(session.selection.list);
  if (session.is_on(Page::kShape)) return CP_apply_shape_page(session);
  if (session.settings.generate_splines) return CP_finish_simple_spline(session);
  CP_apply_offset(session);
}

}  // namespace

void CP_build_dialog(Session& session) {
  Dialog& dialog = session.dialog;
  dialog.title = "Create Path";
  dialog.cue = kRcpCue;
  // enter_page hands the Page value to the dialog as the page's index, so the pages must be
  // appended in the order of that enum.
  for (const Items& page : {CP_simple_page_items(session), CP_shape_page_items(session),
                            settings_page_items(session)}) {
    dialog.items.insert(dialog.items.end(), page.begin(), page.end());
  }
  dialog.items.push_back(item::selection(session.selection));
  dialog.navigation = {.apply = NavState::kSensitive, .back = NavState::kAbsent};

  // These callbacks refer to the session that also holds the dialog, so the session must stay
  // where it is for as long as the dialog can call them.
  dialog.on_start = [&session] {
    offer_stock(session);
    enter_page(session);
  };
  dialog.on_apply = [&session] { apply(session); };
  dialog.on_ok = [&session] {
    apply(session);
    return true;
  };
  // The page number passed in is ignored, as switch_page asks the dialog itself.
  dialog.on_page_change = [&session](int) { switch_page(session); };
  dialog.on_resume = [&session] { reload_settings(session); };
  dialog.on_end = [&session] {
    session.help.reset();
    SEL_free_list(session.selection.list);
  };
  CP_set_up_simple_tools(session);
  CP_allow_dragging(session, session.simple_points);
  CP_allow_dragging(session, session.shape_points);
  CP_allow_dragging(session, session.directions);
}

}  // namespace create_path
