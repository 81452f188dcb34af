// The Cross Section dialog: the curves of a stock's profile, and the two offsets that give it
// walls.
#include <array>

#include "framework/services/highlighting.h"
#include "host/journal/expressions.h"
#include "host/journal/qualification.h"
#include "host/journal/session.h"
#include "host/part/context.h"
#include "host/routing/expressions.h"
#include "host/routing/qualification.h"
#include "host/system/errors.h"
#include "host/ui/dialog.h"
#include "parts/qualify/curve_selection.h"
#include "parts/qualify/editors.h"
#include "parts/qualify/input_validation.h"

namespace {

// Runs a dialog that edits a cross section, or creates one on the first successful apply, from a
// set of curves and two offset formulas. Each offset field is backed by a working expression in
// the work part: load() creates it, a valid edit rewrites it, applying checks its value and copies
// its formula to the stored expression, and run() deletes it once the dialog has closed. OK and
// Apply start insensitive, become available when an offset or the curves change while there are
// curves, and are switched off again after a successful apply.
constexpr const char* kNoOffset = "0.0";

auto expressions() { return journaled<VQOpen::ExpressionCollection>(); }

// An offset as it stands in the dialog. Its working expression keeps the last valid text.
struct OffsetField {
  // The dialog item works on this string directly, so it can hold a text that the working
  // expression has refused.
  std::string text = kNoOffset;
  Tag working_expression = kNullTag;

  // Evaluates the working expression rather than the text, so a refused edit still yields the last
  // accepted value.
  double value() const { return EXP_ask_value_of_exp(working_expression); }

  // Gives the formula to `expression`, or to a new one when that is null.
  Tag write_to(Tag expression) const {
    // The formula is passed on, not its value: for "2*3" the stored expression gets "2*3" and not
    // 6.
    const std::string formula = EXP_ask_formula(working_expression);
    if (expression == kNullTag) return expressions().Create(CONTEXT_ask_work_part(), formula);
    journaled<VQOpen::Expression>().SetRightHandSide(expression, formula);
    return expression;
  }
};

class CrossSectionDialog {
 public:
  // The callbacks capture this object and references to the elements of offsets_, so it must stay
  // where it was built until run() returns.
  CrossSectionDialog(Tag& cross_section, StockStyle style)
      : cross_section_{cross_section}, style_{style} {
    dialog_ = {
        .title = style == StockStyle::kSimple ? "Simple Cross Section" : "Detail Cross Section",
        .cue = "Specify offsets for cross section",
        .items = {offset_item("Offset 1", offsets_[0]), offset_item("Offset 2", offsets_[1]),
                  item::button("Selection Tool", [this] { route_cross_section_select_curves(); })},
        .navigation = {.ok = NavState::kInsensitive, .apply = NavState::kInsensitive},
        .on_ok = [this] { return route_cross_section_apply(); },
        .on_apply = [this] { route_cross_section_apply(); },
        .on_end = [this] { highlight_curves(Highlight::kOff); },
    };
  }

  Response run() {
    load();
    const Response response = mtDialogExtended(dialog_);
    // Goes for every response. The cross section keeps separate expressions, which write_to() made
    // or edited.
    for (const OffsetField& offset : offsets_) expressions().Delete(offset.working_expression);
    return response;
  }

 private:
  CrossSectionOffsets stored_offsets() const {
    return cross_section_ == kNullTag ? CrossSectionOffsets{}
                                      : ES_ROUTE_ask_cross_offsets(cross_section_);
  }

  void load() {
    const CrossSectionOffsets stored = stored_offsets();
    for (std::size_t i = 0; i < offsets_.size(); ++i) {
      // An offset without a stored expression keeps the initial "0.0", so its working expression
      // gets a valid formula too.
      if (stored[i] != kNullTag) offsets_[i].text = EXP_ask_formula(stored[i]);
      offsets_[i].working_expression =
          expressions().Create(CONTEXT_ask_work_part(), offsets_[i].text);
    }
    if (cross_section_ != kNullTag) curves_ = ES_ROUTE_ask_cross_curves(cross_section_);
    highlight_curves(Highlight::kOn);
  }

  DialogItem offset_item(std::string label, OffsetField& offset) {
    return item::text(std::move(label), offset.text).on_change([this, &offset] {
      route_cross_section_offset_changed(offset);
    });
  }

  void route_cross_section_offset_changed(OffsetField& offset) {
    offset.text = truncated(offset.text, kMaxFieldText);
    if (!KXS::Routing::IsValidExpressionSyntax(CONTEXT_ask_work_part(), offset.text)) {
      return report_invalid_expression();
    }
    journaled<VQOpen::Expression>().SetRightHandSide(offset.working_expression, offset.text);
    allow_applying(!curves_.empty());
  }

  void route_cross_section_select_curves() {
    // The old curves lose their highlight before curves_ can be replaced, while they can still be
    // reached. select_curves() does its own highlighting, so it is switched on again only
    // afterwards.
    highlight_curves(Highlight::kOff);
    // Giving up the selection keeps the previous curves. Confirming an empty one really empties
    // them, and the buttons then go insensitive.
    curves_ =
        select_curves("Select curves of Cross Section", "Cross Section", curves_).value_or(curves_);
    highlight_curves(Highlight::kOn);
    allow_applying(!curves_.empty());
  }

  bool route_cross_section_apply() {
    highlight_curves(Highlight::kOff);
    journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, dialog_.title);
    // Checked before anything is stored, so on a fault neither the cross section nor its offset
    // expressions have changed.
    const ErrorCode fault =
        KXS::Routing::ValidateCrossSectionCurves(curves_, offsets_[0].value(), offsets_[1].value());
    if (fault != ErrorCode::kOk) {
      report_invalid_input(ERROR_decode(fault));
      return false;
    }

    // Asked anew at each apply. After a first Apply has created the cross section, a second one
    // finds the expressions made by the first and edits them instead of creating two more.
    const CrossSectionOffsets stored = stored_offsets();
    const CrossSectionOffsets offsets{offsets_[0].write_to(stored[0]),
                                      offsets_[1].write_to(stored[1])};
    // The style is used only for creation. The new tag lands in the caller's variable, so the next
    // apply takes the other branch.
    if (cross_section_ == kNullTag) {
      cross_section_ = journaled<VQOpen::Routing::CrossSectionCollection>().CreateCrossSection(
          CONTEXT_ask_work_part(), curves_, offsets, style_);
    } else {
      journaled<VQOpen::Routing::CrossSection>().SetOffsetExpressions(cross_section_, offsets);
      journaled<VQOpen::Routing::CrossSection>().SetCurves(cross_section_, curves_);
    }
    allow_applying(false);
    return true;
  }

  void allow_applying(bool allowed) {
    mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, allowed);
    mtChangeNavButtonSensitivity(dialog_, NavButton::kApply, allowed);
  }

  void highlight_curves(Highlight highlight) const {
    UI_ROUTE_highlight_objects(curves_, highlight);
  }

  // The caller's tag, so a cross section created by Apply reaches the caller even if the dialog is
  // cancelled later.
  Tag& cross_section_;
  StockStyle style_;
  std::array<OffsetField, 2> offsets_;
  Tags curves_;
  Dialog dialog_;
};

}  // namespace

Response route_cross_section(Tag& cross_section, StockStyle style) {
  return CrossSectionDialog{cross_section, style}.run();
}
