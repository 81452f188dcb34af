// Bringing the graphics window up to date with the model.
#pragma once

#include <span>

#include "host/system/guard.h"
#include "host/system/tag.h"

/// Draws the object anew, which also takes away a highlight that was only drawn on it.
void DSS_REGEN_regen_object(Tag object);
void DSS_REGEN_regen_objects_in_set(std::span<const Tag> objects);
void OCC_redraw_instance(Tag instance);
void OCC_redraw_part_occurrence(Tag part_occ);

/// Blanks the object and redraws it.
void gt314(Tag object);
/// Unblanks the object and redraws it.
void gt315s(Tag object);

/// Repaints every view, which wipes the temporary display.
void DSS_REFRSH_refresh_display();
inline void DSS_refresh_display() { DSS_REFRSH_refresh_display(); }

/// Shows what has been drawn so far without waiting for the user's next action.
void DSS_update_ws_immediate();
inline void DSS_update_ws_if_needed() { DSS_update_ws_immediate(); }

namespace KXS::Display::StateApi {

enum class DisplayState { kSuppressed = 0, kUnsuppressed = 2 };
void SetUnsuppressedState(DisplayState state);

}  // namespace KXS::Display::StateApi

/// Keeps the user from seeing the steps of a change.
class [[nodiscard]] SuppressedDisplay : Guard {
 public:
  SuppressedDisplay() { SetUnsuppressedState(State::kSuppressed); }
  ~SuppressedDisplay() { SetUnsuppressedState(State::kUnsuppressed); }

 private:
  using State = KXS::Display::StateApi::DisplayState;
};
