// What the user does in the graphics window. Each action throws a Refusal when the selection does
// not allow the gesture or does not take the object.
//
// The user points at an object, and the selection is offered what it admits of the things that lie
// there: the body of a stock, the body of a face, the component that a port belongs to.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "host/ui/selection.h"

namespace host {

struct Pointing {
  Tag object = kNullTag;
  std::optional<Vec3> position;  // by default the object's middle
};

enum class PickMethod { kCursor, kByName };

void pick(GraphicsSelection& selection, const Pointing& at, PickMethod method);
void unpick(GraphicsSelection& selection, const Pointing& at, PickMethod method);
// One event for all; what the selection does not take is passed over.
void pick_together(GraphicsSelection& selection, const Tags& objects);
void pick_all(GraphicsSelection& selection);
void unpick_all(GraphicsSelection& selection);

void double_click(GraphicsSelection& selection, const Pointing& at);
// The entries of the right click's menu.
std::vector<GraphicsMenuEntry> right_click_menu(const GraphicsSelection& selection);
// The entry of that label, which the user may choose.
GraphicsMenuEntry right_click(const GraphicsSelection& selection, std::string_view label);

void click(GraphicsSelection& selection, const Vec3& position);
// Picks and clicks move the cursor first.
void move_cursor(const GraphicsSelection& selection, const Vec3& position);
// Asks the filters, as a pick would, and refuses nothing.
void hover(GraphicsSelection& selection, const Pointing& at);
// `stops` are the places that the cursor passes; it lets go at the last.
void drag(GraphicsSelection& selection, const Pointing& from, const std::vector<Vec3>& stops);

// A pick while no dialog is open, which goes to the persistent selection.
void preselect(const Pointing& at, bool selectable = true);
// Picks one after another, the persistent selection making room for all of them at once.
void preselect(std::span<const Pointing> pointings, bool selectable = true);
void add_to_persistent_selection(const SEL_selected_object_s& entry);
// Makes room in the persistent selection for `count` more objects, so that adding them moves none.
void make_room_in_persistent_selection(std::size_t count);

// An object as the graphics window shows it, which may be through an occurrence.
Tag as_shown(Tag object);
// `object`, which belongs to the prototype's part, in the same occurrence as `neighbour`.
Tag beside(Tag neighbour, Tag object);
Tags bodies_as_shown(Tag stock);

Scope default_scope();
bool admits(const SelectionMask& mask, const SEL_selected_object_s& entry);
// The entity types of all that the mask can admit, in no order; nothing when it may admit an
// object of any type.
std::optional<std::vector<EntityType>> types_admitted_by(const SelectionMask& mask);

}  // namespace host
