// Move Along Curve: the dialog in which a part slides along a curve, by percentage, by distance or
// by dragging. The part moves while the dialog is open.
#include "lumvar/move_along_curve.h"

#include "host/geometry/expressions.h"
#include "host/part/context.h"
#include "host/system/errors.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection.h"
#include "paths/curve_slider.h"

namespace {

// Lets the user slide a part along a curve and shows each step at once. The handlers for typed
// values, the scale, the button and dragging change the one CurveSlider and then call
// follow_slider, which moves the part and refreshes the cue and fields from it. A typed value that
// fails its check leaves the slider alone and brings up a warning. When the dialog closes, the
// response decides whether the part stays or goes back.
constexpr Interval kPercentages{0.0, 100.0};
// Tolerates rounding at the ends of a range: 100.00000000005 passes as a percentage. The value is
// returned unclamped, so callers can receive one that lies this little outside.
constexpr double kRangeSlack = 1e-10;
constexpr const char* kValidationTitle = "Input Validation";

// Nothing for a text that is no expression, or whose value is out of range.
std::optional<double> value_within(const std::string& text, const Interval& range) {
  try {
    const double value = EXP_ask_value_of_exp_str(CONTEXT_ask_work_part(), text);
    if (value >= range.start - kRangeSlack && value <= range.end + kRangeSlack) return value;
    return std::nullopt;
  } catch (const KXS::Error::Severe&) {
    return std::nullopt;  // The caller's warning says what to enter instead.
  }
}

class MoveAlongCurveDialog {
 public:
  // The callbacks set up here and in dialog_ capture this, so the object must stay at one address
  // while they can run.
  MoveAlongCurveDialog(Tag part_occ, Tag port, Tag curve) : slider_{part_occ, port, curve} {
    SEL_set_defaults(selection_, Gestures::kDrag, {},
                     [this](const SelectionEvent& event) { on_drag(event); });
    GIT_register_drag_filter_cb(selection_, [](SelectionCandidate&) { return true; });
  }

  Response run() {
    // Fills the cue and the fields before the dialog is shown.
    follow_slider();
    const Response response = mtDialogExtended(dialog_);
    if (response == Response::kOk) slider_.move_part();
    // After a response other than OK or Cancel, the part stays where the last step left it.
    if (response == Response::kCancel) slider_.put_part_back();
    return response;
  }

 private:
  void on_distance_entered() {
    // The distance is a step from the present position, so its limits are asked for anew on each
    // entry. The warning quotes the same limits that the check used.
    const Interval range = slider_.distance_range();
    if (const std::optional<double> distance = value_within(distance_text_, range)) {
      slider_.advance(*distance);
      return follow_slider();
    }
    mtWarningDialog(
        kValidationTitle,
        {"Distance", "The value entered causes the part to be moved off the curve.",
         formatted("Enter a value greater than or equal to %f, and less than or equal to %f.",
                   range.start, range.end)});
  }

  void on_percentage_entered() {
    if (const std::optional<double> percentage = value_within(percentage_text_, kPercentages)) {
      slider_.set_percentage(*percentage);
      return follow_slider();
    }
    mtWarningDialog(
        kValidationTitle,
        {"Percentage:", "The value entered is outside of the range for this parameter.",
         "Enter a value greater than or equal to 0.0, and less than or equal to 100.0."});
  }

  void on_scale_moved() {
    slider_.set_percentage(percentage_);
    follow_slider();
  }

  void on_flip() {
    slider_.flip();
    follow_slider();
  }

  void on_drag(const SelectionEvent& event) {
    // The cursor is stored for every event, before the reason is tested, so that a drag's first
    // movement is measured from where it began. With a start at x = 2 and a move to x = 5, the
    // movement is 3.
    const Vec3 movement = event.pick.position - std::exchange(cursor_, event.pick.position);
    if (event.reason != SelectionReason::kDragMoved) return;
    slider_.drag(CONTEXT_ask_in_context() ? -movement : movement);
    follow_slider();
  }

  // Reads the percentage back from the slider instead of keeping the input, so that the text and
  // the scale agree whichever control was used. The distance returns to 0, ready for the next
  // step.
  void follow_slider() {
    slider_.move_part();
    const Interval range = slider_.distance_range();
    dialog_.cue = formatted("Choose percentage or distance [%f to %f] to translate along curve",
                            range.start, range.end);
    mtPromptArea(dialog_.cue);
    percentage_ = slider_.percentage();
    percentage_text_ = formatted("%f", percentage_);
    distance_text_ = formatted("%f", 0.0);
  }

  CurveSlider slider_;
  std::string distance_text_;
  std::string percentage_text_;
  double percentage_ = 0.0;
  Vec3 cursor_;
  GraphicsSelection selection_;
  // Declared last, because members are initialized in order of declaration and this initializer
  // uses the texts, the percentage and the selection above.
  Dialog dialog_{
      .title = "Move Along Curve",
      .items = {
          item::text("Incremental Distance", distance_text_).on_change([this] {
            on_distance_entered();
          }),
          item::text("Percentage", percentage_text_).on_change([this] { on_percentage_entered(); }),
          item::scale("", percentage_, kPercentages.start, kPercentages.end)
              .on_change([this] { on_scale_moved(); })
              .on_drag([this] { on_scale_moved(); }),
          item::button("Flip Direction", [this] { on_flip(); }),
          item::separator(),
          item::selection(selection_),
      }};
};

}  // namespace

int UI_ROUTE_move_part_along_curve(Tag part_occ, Tag port, Tag curve) {
  return static_cast<int>(MoveAlongCurveDialog{part_occ, port, curve}.run());
}
