// Graphics selection: what a dialog lets the user do in the graphics window, and how it hears of
// it.
//
// An object under the cursor is offered when it is shown, lies in the scope, fits the mask and
// passes the session filter and then the selection's own filter. Picking it highlights it, makes
// it the newest entry of the list and runs the callback.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/selection_list.h"
#include "host/ui/selection_mask.h"
#include "host/ui/selection_scope.h"

/// A set of the things that the user may do.
enum class Gestures : unsigned {
  kNone = 0,
  kPosition = 0x1,  // click on no object
  kSelect = 0x4,
  kRectangle = 0x10,   // take several objects at once
  kSelectMany = 0x20,  // select and deselect, singly or several at once
  kDeselect = 0x80,
  kMotion = 0x400,  // move the cursor
  kDrag = 0x18000,
  kSelectAll = 0x20000,
  kDoubleClick = 0x200000,   // the callback hears of an object clicked twice
  kNarrowTypes = 0x1000000,  // choose among the named filters of the mask
  kHover = 0x8001000,        // the callback hears of the object under the cursor

  kSingle = kSelect | kDeselect,
};

constexpr Gestures operator|(Gestures a, Gestures b) {
  return Gestures{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}
constexpr Gestures without(Gestures set, Gestures removed) {
  return Gestures{static_cast<unsigned>(set) & ~static_cast<unsigned>(removed)};
}
constexpr bool has_any(Gestures set, Gestures wanted) { return without(set, wanted) != set; }

enum class SelectionReason {
  kPosition = 0,
  kSelected = 1,
  kDeselected = 3,
  kManySelected = 5,
  kManyDeselected = 6,
  kSelectedByName = 9,
  kDeselectedByName = 10,
  kHoverEntered = 13,
  kHoverMoved = 14,
  kDragStarted = 16,
  kDragMoved = 17,
  kDragEnded = 21,
  kDoubleClicked = 33,
};

/// Whether the reason is that one object was selected, or deselected.
constexpr bool is_select(SelectionReason reason) {
  return reason == SelectionReason::kSelected || reason == SelectionReason::kSelectedByName;
}
constexpr bool is_deselect(SelectionReason reason) {
  return reason == SelectionReason::kDeselected || reason == SelectionReason::kDeselectedByName;
}

/// An object under the cursor, and what the user is about to do with it.
struct SelectionCandidate : SEL_selected_object_s {
  SelectionReason reason = SelectionReason::kSelected;
};

/// What the user did. The object is null for a position, and the last one when there were several.
struct SelectionEvent : SEL_selected_object_s {
  SelectionReason reason = SelectionReason::kSelected;
  Tags selected;    // what this event put into the list
  Tags deselected;  // and what it took out
};

/// True accepts the candidate. It may put another object in its place.
using SelectionFilter = std::function<bool(SelectionCandidate&)>;
using SelectionCallback = std::function<void(const SelectionEvent&)>;
using MotionCallback = std::function<void(const PickPoint& cursor)>;

/// An entry of the menu that a right click in the graphics window opens.
struct GraphicsMenuEntry {
  std::string label;
  bool available = true;
  bool is_default = false;
  std::function<void()> choose;
};

struct GraphicsSelection {
  Gestures gestures = Gestures::kSingle;
  SelectionMask mask;
  SelectionFilter filter;  // none accepts whatever the mask admits
  SelectionCallback callback;
  MotionCallback on_motion;
  /// Decides alone what may be dragged, whatever the mask and the filter say.
  SelectionFilter drag_filter;
  /// The same for a double click.
  SelectionFilter double_click_filter;
  /// The entries of the right click's menu, asked as it opens.
  std::function<std::vector<GraphicsMenuEntry>()> menu;
  SEL_list_s list;
};
using KXUI_selection_s = GraphicsSelection;

/// Starts the set-up afresh with an empty mask. The list stays.
void SEL_set_defaults(GraphicsSelection& selection, Gestures gestures, SelectionFilter filter = {},
                      SelectionCallback callback = {});
/// Picks an object of the work part by its name, as the user's select-by-name does; false when
/// none of that name is one that the selection takes.
bool GIT_select_by_name(GraphicsSelection& selection, std::string_view name);
/// These also allow the gesture that they serve.
void GIT_register_rub_callback(GraphicsSelection& selection, MotionCallback callback);
void GIT_register_drag_filter_cb(GraphicsSelection& selection, SelectionFilter filter);
void GIT_register_double_click_filter(GraphicsSelection& selection, SelectionFilter filter);
/// The right click opens a menu whose entries the callback gives each time.
void GIT_register_popup_menu(GraphicsSelection& selection,
                             std::function<std::vector<GraphicsMenuEntry>()> entries);
