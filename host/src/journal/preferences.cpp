/*
 * Records preference changes in the journal and writes them to one of two stores: the current
 * application view, reached through view(), or the preferences object shared by the session code.
 * Most setters are a single assignment and are generated by the WRITER and STOCK_WRITER macros
 * from a table of rows. The methods written out by hand are those that search, convert, set
 * several fields or call a routing function. A new view loaded by LoadAppView becomes the target
 * of later writes through view().
 */
#include "host/journal/preferences.h"

#include <algorithm>

#include "host/system/errors.h"
#include "journal/call_text.h"
#include "journal/characteristics.h"
#include "routing/site/application_view.h"
#include "routing/site/preferences.h"

namespace VQOpen::Preferences {
namespace {

using host::journal_call;
using host::preferences;

// Asks for the current view afresh at each call, so a write lands in the view that is current at
// that moment. Do not keep the reference across a call to LoadAppView.
AppView& view() { return host::edit_current_view(); }

}  // namespace

// Makes the view of a file current and turns a severe error into its code. Exceptions of other
// types pass through to the caller.
ErrorCode RoutingApplicationView::LoadAppView(const std::string& file) const {
  note(journal_call("LoadAppView", file));
  try {
    AppView* loaded = host::find_loaded_view(file);
    // A view that is already loaded is used again, so edits made to it in memory are not replaced
    // by a second load. If loading throws, the set call is never reached and the earlier view
    // stays current.
    ROUTE_set_current_app_view(loaded ? loaded : ROUTE_load_application_view(file));
    return ErrorCode::kOk;
  } catch (const KXS::Error::Severe& error) {
    return error.askCode();
  }
}

void RoutingApplicationView::SetCurrentDiscipline(const std::string& discipline) const {
  note(journal_call("SetCurrentDiscipline", discipline));
  auto& disciplines = view().disciplines;
  const auto found = std::ranges::find(disciplines, discipline, &host::LibrarySelection::name);
  // The view keeps the discipline as a zero-based index into its own list, not as a name. With
  // disciplines A, B and C, the name C gives 3 - 1 = 2. An empty name selects kNoDiscipline
  // whatever the list holds, so the search result is not used then.
  ROUTE_set_app_view_current_discipline(
      &view(), discipline.empty() ? kNoDiscipline : static_cast<int>(found - disciplines.begin()));
}

void RoutingApplicationView::SetCurrentSpecification(const std::string& specification) const {
  note(journal_call("SetCurrentSpecification", specification));
  // The specification is passed to the reuse library database, not assigned to a field of the view
  // here.
  KXS::Routing::ReuseLibraryDatabase::Get().UpdateSpecificationChanged(specification);
}

void RoutingPath::SetChainableCurveTypes(std::span<const CurveType> types) const {
  std::vector<std::string> codes;
  // The journal line lists the curve types as numbers, in the caller's order and with duplicates
  // kept.
  for (const CurveType type : types) codes.push_back(formatted("%d", type));
  note(host::spelt_call("SetChainableCurveTypes", [&] {
    return formatted("SetChainableCurveTypes([%s])", joined(codes, ", "));
  }));

  // The list is the complete choice, not an addition: a type left out is switched off. Passing
  // kLine and kArc sets lines and arcs to true and splines to false, and an empty list turns off
  // all three. Duplicates make no difference, since only a count above zero matters.
  ROUTE_chain_input_s& chaining = view().chaining;
  chaining.allow_lines = std::ranges::count(types, CurveType::kLine) > 0;
  chaining.allow_arcs = std::ranges::count(types, CurveType::kArc) > 0;
  chaining.allow_splines = std::ranges::count(types, CurveType::kSpline) > 0;
}

// Sets the rule and what it compares with, but not whether the rule is in use; that is the enabled
// flag written by SetUsePreferredPortPlacement.
void RoutingPart::SetPreferredPortByAttribute(const std::string& title,
                                              const std::string& value) const {
  note(journal_call("SetPreferredPortByAttribute", title, value));
  PreferredPortPlacement& placement = view().port_placement;
  placement.method = PreferredPortPlacement::Method::kAttribute;
  placement.attribute = title;
  placement.value = value;
}

void RoutingPart::SetPreferredPortByName(const std::string& name) const {
  note(journal_call("SetPreferredPortByName", name));
  PreferredPortPlacement& placement = view().port_placement;
  placement.method = PreferredPortPlacement::Method::kName;
  // The value field is shared with the attribute method, so the name overwrites an attribute value
  // set earlier. The attribute title stays in place, and method tells which reading of value
  // applies.
  placement.value = name;
}

// Returns an empty list for the caller to fill; nothing is stored in the view or the preferences.
Routing::CharacteristicList RoutingPartLibrary::CreateCriteria() const {
  note("CreateCriteria()");
  return Routing::CharacteristicList{};
}

void RoutingCharacteristics::SetDefaultStockCharacteristics(
    const Routing::CharacteristicList& applied) const {
  note(journal_call("SetDefaultStockCharacteristics", applied));
  // Goes through the characteristics environment for the stock library, whereas SetDefaultStock
  // writes its two sets straight into the preferences.
  ROUTE_EditCharxEnvironment(LibraryKind::kStock, applied.GetCharacteristics());
}

// The plain writers: one row each, with the place where the value is kept.
#define WRITER(Class, Operation, Type, place)                           \
  void Class::Operation(Type value) const {                             \
    note(journal_call(#Operation, value));                              \
    (place) = static_cast<std::remove_cvref_t<decltype(place)>>(value); \
  }
// Stores the characteristics of the library entry first and the applied ones second. Both halves
// are replaced at each call, so an empty applied list clears what was applied before. The
// operation name is also turned into the journal text, so renaming a row changes what the journal
// records.
#define STOCK_WRITER(Operation, place)                                         \
  void RoutingStock::Operation(const List& entry, const List& applied) const { \
    note(journal_call(#Operation, entry, applied));                            \
    (place) = {entry.GetCharacteristics(), applied.GetCharacteristics()};      \
  }

using Text = const std::string&;

// clang-format off
WRITER(RoutingApplicationView, SetApplicationType, AppType, preferences.application_type.value)

WRITER(RoutingPath, SetAddPointsToSplineOnSubdivide, bool, view().add_points_on_subdivide)
WRITER(RoutingPath, SetChainComponentCurves, bool, view().chaining.allow_component_curves)
WRITER(RoutingPath, SetChainMethod, ChainingMethod, view().chaining.method)
WRITER(RoutingPath, SetConfirmBranchSelection, bool, view().confirm_branch_selection)
WRITER(RoutingPath, SetCreateTangentSplines, bool, view().tangent_splines)
WRITER(RoutingPath, SetDefaultStockOffsetExpression, Text, view().stock_offset_expression)
WRITER(RoutingPath, SetDisplayAnchors, bool, preferences.display_anchors.value)
WRITER(RoutingPath, SetDisplayConnectedPorts, bool, preferences.display_connected_ports.value)
WRITER(RoutingPath, SetDisplayControlPoints, bool, preferences.display_control_points.value)
WRITER(RoutingPath, SetDisplayPorts, bool, preferences.display_ports.value)
WRITER(RoutingPath, SetDisplaySegmentConstraints, bool, preferences.display_constraints.value)
WRITER(RoutingPath, SetMergeDuplicates, bool, view().merge_duplicates)
WRITER(RoutingPath, SetPortLength, double, preferences.port_length.value)

WRITER(RoutingStock, SetActiveRoutingLevel, Text, preferences.routing_level.value)
WRITER(RoutingStock, SetDeleteOverstock, bool, preferences.delete_overstock.value)
WRITER(RoutingStock, SetSpaceReservationAsComponents, bool,
       preferences.space_reservation_as_components.value)
WRITER(RoutingStock, SetSpaceReservationTranslucency, int, view().space_reservation_translucency)
WRITER(RoutingStock, SetStockAnchor, Text, preferences.stock_anchor.value)
WRITER(RoutingStock, SetStockAsComponents, bool, preferences.stock_as_components.value)
WRITER(RoutingStock, SetStockComponentFolder, Text, preferences.stock_folder.value)
WRITER(RoutingStock, SetStockStyle, StockStyle, preferences.stock_style.value)

STOCK_WRITER(SetDefaultStock, preferences.stock)
STOCK_WRITER(SetFillerStock, preferences.filler_stock)
STOCK_WRITER(SetOverstock, preferences.overstock)
STOCK_WRITER(SetSpaceReservationStock, preferences.space_reservation)

WRITER(RoutingPart, SetDefaultElbowNodeIdentifier, Text, view().default_elbow_identifier)
WRITER(RoutingPart, SetPartLayer, int, view().part_layer)
WRITER(RoutingPart, SetUsePreferredPortPlacement, bool, view().port_placement.enabled)
// clang-format on

}  // namespace VQOpen::Preferences
