// The set-up of a graphics selection, and the session's scope, filter and settings.
#include "host/ui/selection.h"

#include "host/geometry/frames.h"
#include "host/geometry/view.h"
#include "host/ui/selection_session.h"
#include "system/observation.h"
#include "system/settings.h"
#include "ui/picking.h"

namespace {

std::vector<Scope> scopes;
const host::Balance kScopeBalance{"selection scopes",
                                  [] { return static_cast<int>(scopes.size()); }};

SessionFilter session_filter = [](Tag) { return true; };
host::Setting<bool> obscured_wires{"pick-obscured-wires", false};
host::Setting<int> hidden_geometry_highlight{"hidden-geometry-highlight", 0};

}  // namespace

void SEL_set_defaults(GraphicsSelection& selection, Gestures gestures, SelectionFilter filter,
                      SelectionCallback callback) {
  selection = {.gestures = gestures,
               .filter = std::move(filter),
               .callback = std::move(callback),
               .list = std::move(selection.list)};
}

void GIT_register_rub_callback(GraphicsSelection& selection, MotionCallback callback) {
  selection.gestures = selection.gestures | Gestures::kMotion;
  selection.on_motion = std::move(callback);
}

void GIT_register_drag_filter_cb(GraphicsSelection& selection, SelectionFilter filter) {
  selection.gestures = selection.gestures | Gestures::kDrag;
  selection.drag_filter = std::move(filter);
}

void GIT_register_double_click_filter(GraphicsSelection& selection, SelectionFilter filter) {
  selection.gestures = selection.gestures | Gestures::kDoubleClick;
  selection.double_click_filter = std::move(filter);
}

void GIT_register_popup_menu(GraphicsSelection& selection,
                             std::function<std::vector<GraphicsMenuEntry>()> entries) {
  selection.menu = std::move(entries);
}

SelectionScope::SelectionScope(Scope scope) { scopes.push_back(scope); }
SelectionScope::~SelectionScope() { scopes.pop_back(); }

Scope host::default_scope() { return scopes.empty() ? Scope::kAnyInAssembly : scopes.back(); }

SessionFilter SEL_ask_session_filter() { return session_filter; }
void SEL_set_session_filter(SessionFilter filter) { session_filter = filter; }

bool SEL__ask_obscured_wires_toggle() { return obscured_wires.value; }
void SEL__set_obscured_wires_toggle(bool pickable) { obscured_wires.value = pickable; }

HiddenGeometryHighlight SEL_ask_hidden_geometry_highlight_mode() {
  return HiddenGeometryHighlight{hidden_geometry_highlight.value};
}

void SEL_set_hidden_geometry_highlight_mode(HiddenGeometryHighlight mode) {
  hidden_geometry_highlight.value = static_cast<int>(mode);
}

Vec3 UIPOS_in_current_view(const Vec3& position) { return MAP_model_to_view(position); }

Vec3 UIPOS_in_wcs_plane_with_snap(const PickPoint& pick) {
  const Transform wcs = WCS_ask_frame();
  const Vec3 sight = VIEW_ask_orientation().z;
  const Vec3 towards = are_perpendicular(sight, wcs.axes.z) ? wcs.axes.z : sight;
  const double reach = dot(wcs.origin - pick.position, wcs.axes.z) / dot(towards, wcs.axes.z);
  const Vec3 in_plane = pick.position + reach * towards;
  return SKELETON_GRID_is_snap_on() ? SKELETON_GRID_snap(in_plane) : in_plane;
}
