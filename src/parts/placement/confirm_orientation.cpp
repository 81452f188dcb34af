// The Confirm Orientation dialog.
#include "parts/placement/confirm_orientation.h"

#include "host/system/errors.h"
#include "host/ui/dialog.h"
#include "host/ui/selection.h"

namespace {

// The values are positions in dialog.items: response_of() and mtChangeItemSensitivity() find an
// item by them. Separators and the accelerator therefore need entries too, and an item added to
// one list must be added to the other at the same place. Transform, for instance, is the fourth
// item and so has the value 3.
enum Item {
  kLockEngagement,
  kLockRotation,
  kActionSeparator,
  kTransform,
  kLocking,
  kClocking,
  kNavigationSeparator,
  kFirst,
  kPrevious,
  kNext,
  kAccelerator,
};

// Translates one way of closing the dialog. The action keeps its default unless a button both
// accepts the solution and asks for a further step.
struct Answer {
  Response response;
  PlaceResponse meaning;
  PlaceAction action = PlaceAction::kNone;
};

// Transform, Locking and Clocking all count as kAccept, so the caller settles the solution first
// and then runs the action. A click in the graphics window means the same as the Next button.
constexpr Answer kAnswers[] = {
    {Response::kOk, PlaceResponse::kAccept},
    {Response::kBack, PlaceResponse::kBack},
    {Response::kCancel, PlaceResponse::kCancel},
    {Response::kGraphicsClick, PlaceResponse::kNext},
    {response_of(kTransform), PlaceResponse::kAccept, PlaceAction::kTransform},
    {response_of(kLocking), PlaceResponse::kAccept, PlaceAction::kLocking},
    {response_of(kClocking), PlaceResponse::kAccept, PlaceAction::kClocking},
    {response_of(kFirst), PlaceResponse::kFirst},
    {response_of(kPrevious), PlaceResponse::kPrevious},
    {response_of(kNext), PlaceResponse::kNext},
};

DialogItem icon_button(const char* label, const char* icon, bool sensitive) {
  return item::button(label).with_icons({icon}).sensitive_if(sensitive);
}

Response ask_user(const OrientationChoices& choices, LockSettings& locks) {
  Dialog dialog{.title = "Confirm Orientation",
                .cue = "Confirm Orientation - MB1 accelerates Next orientation"};
  // The selection is there for the click alone: any position picked ends the dialog with
  // kGraphicsClick, and the picked point is not used.
  GraphicsSelection accelerator;
  SEL_set_defaults(accelerator, Gestures::kPosition, {},
                   [&](const SelectionEvent&) { mtEndDialog(dialog, Response::kGraphicsClick); });

  const auto can_lock_rotation = [&] { return locks.engagement && choices.has_clock_angle; };
  dialog.items = {
      item::toggle("Lock Engagement", locks.engagement)
          .visible_if(choices.connectable)
          .on_change([&] { mtChangeItemSensitivity(dialog, kLockRotation, can_lock_rotation()); }),
      item::toggle("Lock Rotation", locks.rotation).visible_if(can_lock_rotation()).on_change([&] {
        mtChangeItemSensitivity(dialog, kTransform, !locks.rotation);
      }),
      item::separator(),
      icon_button("Transform", "rt_part_move",
                  choices.has_port && !(locks.engagement && locks.rotation)),
      icon_button("Locking", "rt_port_lock", choices.connectable),
      icon_button("Clocking", "rt_port_clock", choices.has_clock_angle),
      item::separator(),
      icon_button("##10First", "vcr_previous", choices.can_navigate),
      icon_button("##38Previous", "vcr_play_backwards", choices.can_navigate),
      icon_button("##42Next", "vcr_play", choices.can_navigate),
      item::selection(accelerator),
  };
  // The callbacks refer to the dialog and to the caller's locks, so both must live until this call
  // returns.
  return mtDialogExtended(dialog);
}

}  // namespace

PlaceResponse route_confirm_orientation(const OrientationChoices& choices, LockSettings& locks,
                                        PlaceAction& action) {
  // Cleared first, so that an action from an earlier round cannot survive a step to another
  // solution.
  action = PlaceAction::kNone;
  const Response response = ask_user(choices, locks);
  for (const Answer& answer : kAnswers) {
    if (answer.response != response) continue;
    action = answer.action;
    return answer.meaning;
  }
  ERROR_assert(false, "Unexpected response from Confirm Orientation");
  return PlaceResponse{static_cast<int>(response)};
}
