// The curve chaining preferences of Create Path, and their dialog.
#include "stock/preferences/curve_chaining.h"

#include "host/journal/preferences.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace {

using VQOpen::Preferences::RoutingPath;

// The kinds are bit flags, tested against the mask of the current view. The view is asked for anew
// on each call, so the answer follows a change of view.
bool view_allows(AllowedCurves kind) {
  return (ROUTE_ask_app_view_curves(ROUTE_ask_current_app_view()) & kind) != 0;
}

// The toggle works on `value` itself, so the variable behind it has to outlive the dialog. A kind
// that the view forbids is still listed, but cannot be operated.
DialogItem curve_toggle(const char* label, const char* icon, AllowedCurves kind, bool& value) {
  return item::toggle(label, value).with_icons({icon}).sensitive_if(view_allows(kind));
}

// Component curves have no flag in the view's mask, so their toggle is available in any view.
std::vector<DialogItem> items_for(ROUTE_chain_input_s& input) {
  return {
      item::label("Chainable Curve Types"),
      curve_toggle("Lines", "line_wendpts", kAllowLines, input.allow_lines),
      curve_toggle("Arcs", "circle", kAllowArcs, input.allow_arcs),
      curve_toggle("Splines", "spline", kAllowSplines, input.allow_splines),
      item::toggle("Component Curves", input.allow_component_curves),
      item::separator(),
      item::choice("Chaining Method",
                   {"No Branch", "Continuous", "Follow Tangent", "Cycle all Chains",
                    "Minimum Path Length", "Maximum Path Length"},
                   input.method),
  };
}

// The three switches become one list of kinds. With all three off, an empty list is passed on.
void write_preferences(const ROUTE_chain_input_s& input) {
  std::vector<RoutingPath::CurveType> types;
  if (input.allow_lines) types.push_back(RoutingPath::CurveType::kLine);
  if (input.allow_arcs) types.push_back(RoutingPath::CurveType::kArc);
  if (input.allow_splines) types.push_back(RoutingPath::CurveType::kSpline);

  const auto preferences = journaled<RoutingPath>();
  preferences.SetChainableCurveTypes(types);
  preferences.SetChainComponentCurves(input.allow_component_curves);
  preferences.SetChainMethod(input.method);
}

}  // namespace

// Works through a reference to the view's own data but returns a copy, so later edits by the
// caller do not reach the view. Nothing here switches a kind on: one that was switched off stays
// off when a later mask allows it again.
ROUTE_chain_input_s UI_ROUTE_ask_app_view_chain_input() {
  ROUTE_chain_input_s& input = ROUTE_ask_app_view_chain_data(ROUTE_ask_current_app_view());
  if (!view_allows(kAllowLines)) input.allow_lines = false;
  if (!view_allows(kAllowArcs)) input.allow_arcs = false;
  if (!view_allows(kAllowSplines)) input.allow_splines = false;
  return input;
}

Response route_prefs_chain() {
  // The dialog edits this local copy. Back and Cancel therefore drop the user's changes, though
  // kinds switched off by this call remain off in the view.
  ROUTE_chain_input_s input = UI_ROUTE_ask_app_view_chain_input();
  Dialog dialog{
      .title = "Path Curve Chaining", .cue = "Set chaining options", .items = items_for(input)};

  mtClearStatusArea();
  // A named local, so that it lasts until the function returns and thus covers the whole dialog.
  const HelpContext help{"route_prefs_chain"};
  const Response response = mtDialogExtended(dialog);
  if (response == Response::kOk) {
    write_preferences(input);
  } else if (response != Response::kBack && response != Response::kCancel) {
    // OK, Back and Cancel are the only answers expected; another one is reported as an internal
    // error and writes nothing.
    ERROR_internal(formatted("Unknown response %d", response));
  }
  return response;
}
