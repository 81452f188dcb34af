// How a button row says where the context menu of a selected object offers its button:
//
//   [] { return offered(kEditLineOffer, kAll, {.classes = {kLine}, .applies_to = to_line}); }
#pragma once

#include <vector>

#include "host/ui/context_operations.h"

namespace context {

enum Applications : unsigned {
  kMechanical = 1,
  kElectrical = 2,
  kLogical = 4,
  kPhysical = kMechanical | kElectrical,
  kAll = kPhysical | kLogical,
};

/// The order in which the offers are registered, and so listed in the context menu.
enum Place : int {
  kEditLineOffer,
  kEditStockOffsetPointOffer,
  kTransformPathOffer,
  kDeletePathOffer,
  kAssignCornerOffer,
  kAssignDiscontinuityOffer,
  kCopeCornerOffer,
  kSubdivideSegmentOffer,
  kSimplifyPathOffer,
  kUnifyPathOffer,
  kOffsetPathOffer,
  kMovePartOffer,
  kRemovePartOffer,
  kReplacePartOffer,
  kEditCharacteristicsOffer,
  kEditStockCharacteristicsOffer,
  kCreateFabricationOffer,
  kSplinePathOffer,
  kNewStockOffer,
  kEditStockOffer,
  kNewOverstockOffer,
  kEditOverstockOffer,
  kNewSpaceReservationOffer,
  kEditSpaceReservationOffer,
  kEditFillerStockOffer,
  kEditStockTransitionOffer,
  kNewFittingOverstockOffer,
  kEditFittingOverstockOffer,
  kVariantOptionsOffer,
  kVariantConditionsOffer,
  kEditBendAngleOffer,
  kDeleteGapOffer,
  kSchematicsCascadeOffer,
  kActivateRunOffer,
  kDeactivateRunOffer,
  kWindCatcherOffer,
  kNewDuctReinforcementOffer,
  kPlatformCreatorOffer,
  kPipeJointOffer,
  kInfoOwningRunsOffer,
  kEditEndFormOffer,
  kPlaceSpliceAtEndOffer,
  kRemoveEndFormOffer,
  kPlaceSpliceOffer,
};

struct Offer {
  Place place;
  unsigned applications;
  GS_button_registration registration;
};
using Offers = std::vector<Offer>;
/// Run at each enter, since some offers depend on the session.
using OffersOf = Offers (*)();

inline Offers offered(Place place, unsigned applications, GS_button_registration registration) {
  return {{place, applications, std::move(registration)}};
}

using Classes = std::vector<ObjectClass>;

inline Classes operator+(Classes classes, const Classes& more) {
  classes.insert(classes.end(), more.begin(), more.end());
  return classes;
}

inline const Classes curves{ObjectClass::kLine, ObjectClass::kArc, ObjectClass::kBCurve};
inline const Classes solids{ObjectClass::kFeatureRecord, ObjectClass::kBody,
                            ObjectClass::kPartOccurrence};
inline const Classes stock = curves + solids;
inline const Classes joints{ObjectClass::kControlPoint, ObjectClass::kPort};
inline const Classes features{ObjectClass::kFeatureRecord};
inline const Classes components{ObjectClass::kPartOccurrence};
inline const Classes rcps{ObjectClass::kControlPoint};

/// Whether the mechanical routing service takes several segments at once.
bool service_is_ready();

/// The plant-engineering sub-menu of a component.
void build_schematics_menu(GS_dynamic_data_s& menu);

}  // namespace context
