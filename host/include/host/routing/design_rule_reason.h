// Why a design-rule check runs.
#pragma once

// A button's category is such a reason too.
enum JA_ROUTE_CM_design_rule_reason : int {
  kReasonNoCheck = -1,
  kReasonCreatePath = 0,
  kReasonHealPath = 1,
  kReasonAssignCorner = 2,
  kReasonAssignStock = 3,
  kReasonUnroute = 4,
  kReasonPlacePart = 6,
  kReasonCreateFabrication = 7,
  kReasonQualifyPart = 8,
  kReasonDeletePath = 11,
  kReasonSubdivideSegment = 12,
  kReasonSimplifyPath = 13,
  kReasonRemovePart = 14,
  kReasonMovePart = 15,
  kReasonEditCharacteristics = 16,
  kReasonInteractiveCheck = 17,
  kReasonUnifyPath = 20,
  kReasonTransformPath = 21,
  kReasonOffsetPath = 22,
  // The range of the reasons that route wires.
  kReasonFirstWireRouting = 23,
  kReasonAutoRoutePins = 23,  // at pin or mixed level
  kReasonManualRoute = 24,
  kReasonAutoRouteComponents = 25,
  kReasonManualRouteComponents = 26,
  kReasonLastWireRouting = 26,
  kReasonImportElectricalData = 27,  // route-list files, ZEQXML and Quorex
  kReasonPartialAutoRoute = 29,
  kReasonPartialManualRoute = 30,
  kReasonCreatePlatform = 32,
  kReasonEditPlacement = 33,
};
