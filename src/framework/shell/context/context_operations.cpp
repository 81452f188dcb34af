// The table of object-context operations, in the order in which they are registered.
#include "framework/shell/context/context_operations.h"

#include "framework/services/button_ids.h"
#include "framework/services/companions.h"
#include "framework/shell/context/applicability.h"
#include "host/part/attributes.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/segments.h"
#include "host/siblings/mechanical_ui.h"
#include "host/ui/context_operations.h"

namespace {

using namespace buttons;
using Classes = std::vector<ObjectClass>;
using Kind = GS_button_registration::Kind;

enum Applications : unsigned {
  kMechanical = 1,
  kElectrical = 2,
  kLogical = 4,
  kPhysical = kMechanical | kElectrical,
  kAll = kPhysical | kLogical,
};

struct Operation {
  ButtonId button;
  unsigned applications;
  GS_button_registration registration;
};

Applications application_of(ApplicationKind kind) {
  if (kind == ApplicationKind::kElectrical) return kElectrical;
  return kind == ApplicationKind::kLogical ? kLogical : kMechanical;
}

Classes operator+(Classes classes, const Classes& more) {
  classes.insert(classes.end(), more.begin(), more.end());
  return classes;
}

// Only for a component that the plant-engineering system has assigned something to.
void build_schematics_menu(GS_dynamic_data_s& menu) {
  if (!UI_ROUTE_IsVarikConnected() || menu.selected.empty()) return;
  const auto lacks = [&](std::string_view attribute) {
    const std::string title = KXS::Routing::GetFullAttributeName(attribute);
    return KXS::Attr::GetStringAttribute(menu.selected.front(), title).empty();
  };
  const bool lacks_device = lacks("deviceuid");
  const bool lacks_symbol = lacks("piduid");
  if (lacks_device && lacks_symbol) return;

  menu.label = "Schematics";
  menu.button = kSchematicsCascade;
  menu.entries = {{kSchematicsAssignComponent, "Assign Component", true},
                  {kSchematicsUnassignComponent, "Unassign Component", false},
                  {kSchematicsNavigateTo3dObject, "Navigate to 3D object", lacks_device},
                  {kSchematicsNavigateToPidSymbol, "Navigate to PID symbol", lacks_symbol}};
}

std::vector<Operation> all_operations() {
  using enum ObjectClass;
  using namespace applies;
  const Classes curves{kLine, kArc, kBCurve};
  const Classes solids{kFeatureRecord, kBody, kPartOccurrence};
  const Classes stock = curves + solids;
  const Classes joints{kControlPoint, kPort};
  const Classes features{kFeatureRecord};
  const Classes components{kPartOccurrence};
  const Classes rcps{kControlPoint};
  const bool service_is_ready =
      sibling<KXS::RoutingUI::Mechanical::ServiceManager>().GetService().IsReady();

  // clang-format off
  return {
      {kEditLine, kAll,
       {.classes = {kLine}, .applies_to = to_line, .on_toolbar = false, .is_default = true}},
      {kEditStockOffsetPoint, kPhysical, {.classes = {kControlPoint, kPoint}, .on_toolbar = false}},
      {kTransformPath, kAll,
       {.classes = stock + joints + Classes{kPoint}, .applies_to = to_path_object,
        .for_several = true}},
      {kDeletePath, kAll,
       {.classes = curves + joints + features, .applies_to = to_path_object, .kind = Kind::kDelete,
        .for_several = true}},
      {kAssignCorner, kAll,
       {.classes = {kBCurve, kControlPoint}, .applies_to = to_corner, .is_default = true}},
      {kAssignDiscontinuity, kAll, {.classes = rcps, .applies_to = to_discontinuity}},
      {kCopeCorner, kMechanical, {.classes = rcps, .applies_to = to_cope, .on_toolbar = false}},
      {kSubdivideSegment, kAll,
       {.classes = curves, .applies_to = to_subdividable_segment, .for_several = service_is_ready}},
      {kSimplifyPath, kAll,
       {.classes = curves, .applies_to = ROUTE_isSegmentValidForSimplifyPath,
        .for_several = service_is_ready}},
      {kUnifyPath, kMechanical,
       {.classes = stock, .applies_to = to_path_object, .for_several = true}},
      {kOffsetPath, kAll, {.classes = {kLine, kArc}, .applies_to = KXS::Routing::IsSegment}},
      {kMovePart, kAll,
       {.classes = components, .applies_to = to_movable_part, .on_toolbar = false,
        .for_several = true}},
      {kRemovePart, kAll,
       {.classes = components, .applies_to = to_work_part_component, .kind = Kind::kDelete,
        .for_several = true}},
      {kReplacePart, kAll,
       {.classes = components, .applies_to = to_work_part_component, .for_several = true}},
      {kEditCharacteristics, kAll,
       {.classes = components, .applies_to = to_movable_part, .for_several = true}},
      {kEditStockCharacteristics, kAll,
       {.classes = stock, .applies_to = to_stock, .for_several = true}},
      {kCreateFabrication, kMechanical,
       {.classes = stock + joints, .applies_to = to_path_object, .for_several = true}},
      {kSplinePath, kAll,
       {.classes = {kBCurve}, .applies_to = to_spline, .on_toolbar = false, .is_default = true}},
      {kNewStock, kMechanical, {.classes = curves + features, .applies_to = to_bare_segment}},
      {kEditStock, kPhysical,
       {.classes = stock, .applies_to = to_stock, .for_several = true, .is_default = true}},
      {kNewOverstock, kPhysical,
       {.classes = stock, .applies_to = to_coverable_object, .for_several = true}},
      {kEditOverstock, kPhysical,
       {.classes = stock, .applies_to = to_overstock, .for_several = true, .is_default = true}},
      {kNewSpaceReservation, kPhysical,
       {.classes = curves + features, .applies_to = to_unreserved_segment}},
      {kEditSpaceReservation, kPhysical,
       {.classes = stock, .applies_to = to_space_reservation, .for_several = true,
        .is_default = true}},
      {kEditFillerStock, kElectrical,
       {.classes = stock, .applies_to = to_filler, .is_default = true}},
      {kEditStockTransition, kPhysical,
       {.classes = stock, .applies_to = to_stock_transition, .for_several = true,
        .is_default = true}},
      {kNewFittingOverstock, kPhysical,
       {.classes = solids, .applies_to = to_bare_fitting, .for_several = true}},
      {kEditFittingOverstock, kPhysical,
       {.classes = solids, .applies_to = to_fitting_overstock, .for_several = true,
        .is_default = true}},
      {kVariantOptions, kElectrical,
       {.classes = components, .applies_to = to_work_part_component, .on_toolbar = false}},
      {kVariantConditions, kElectrical,
       {.classes = components, .applies_to = to_work_part_component, .on_toolbar = false}},
      {kEditBendAngle, kAll, {.classes = rcps, .applies_to = to_bend_angle, .on_toolbar = false}},
      {kDeleteGap, kLogical, {.classes = rcps, .applies_to = to_gap, .for_several = true}},
      {kSchematicsCascade, kMechanical,
       {.classes = components, .applies_to = to_work_part_component, .on_toolbar = false,
        .build_sub_menu = build_schematics_menu}},
      {kActivateRun, kMechanical | kLogical,
       {.classes = curves, .applies_to = to_inactive_run, .on_toolbar = false}},
      {kDeactivateRun, kMechanical | kLogical,
       {.classes = curves, .applies_to = to_active_run, .on_toolbar = false}},
      {kWindCatcher, kMechanical,
       {.classes = features, .applies_to = to_wind_catcher, .on_toolbar = false,
        .is_default = true}},
      {kNewDuctReinforcement, kMechanical,
       {.classes = solids, .applies_to = to_duct_reinforcement, .for_several = true,
        .is_default = true}},
      {kPlatformCreator, kMechanical,
       {.classes = features, .applies_to = to_platform, .is_default = true}},
      {kPipeJoint, kMechanical,
       {.classes = features, .applies_to = to_joint_split, .on_toolbar = false,
        .is_default = true}},
      {kInfoOwningRuns, kMechanical,
       {.classes = {kMethodicObject}, .applies_to = to_run_member, .kind = Kind::kInformation,
        .for_several = true}},
      {kEditEndForm, kMechanical,
       {.classes = {kLine, kBody}, .applies_to = to_end_form, .for_several = true}},
      // The electrical application has Place Splice where the mechanical one has Edit End Form.
      {kPlaceSplice, kElectrical,
       {.classes = {kLine, kBody}, .applies_to = to_end_form, .for_several = true}},
      {kRemoveEndForm, kMechanical,
       {.classes = {kLine, kBody}, .applies_to = to_end_form, .for_several = true}},
      {kPlaceSplice, kAll,
       {.classes = {kSplicePoint, kFeatureRecord},
        .applies_to = KXS::Routing::Electrical::IsSpliceRelatedObject, .is_default = true}},
  };
  // clang-format on
}

}  // namespace

void UI_ROUTE_register_context_operations(ApplicationKind kind) {
  for (const auto& [button, applications, registration] : all_operations()) {
    if (!(applications & application_of(kind))) continue;
    if (!registration.build_sub_menu && GS_is_registered(button)) {
      GS_add_reuse_of_operation(button, registration);
    } else {
      GS_register_operation(button, registration);
    }
  }
}
