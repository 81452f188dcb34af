// What each error code means to the user.
#include "host/system/errors.h"
#include "host/system/text.h"

std::string ERROR_decode(ErrorCode code) {
  using enum ErrorCode;
  // clang-format off
  switch (code) {
    case kOk: return "";

    case kForeignException: return "Unexpected exception";
    case kInvalidTag: return "The object does not exist";
    case kWrongObjectClass: return "The object is of the wrong class";
    case kInvalidArgument: return "Invalid argument";
    case kFileNotFound: return "File not found";
    case kMalformedFile: return "The file is malformed";
    case kInjectedFault: return "Injected fault";

    case kPartFileNameNotValid: return "The name is not valid for a part file";
    case kPartFileExists: return "A part file of that name already exists";

    case kPartNameInUse: return "A part of that name is already open";
    case kPartInUse: return "The part is displayed or is a component";
    case kPartNotLoaded: return "The part is not loaded";
    case kCyclicAssembly: return "A part cannot contain itself";
    case kNotInAssembly: return "The object is not in that assembly";
    case kPiecePartEnforced: return "A piece part cannot have components";
    case kLayerNotValid: return "There is no such layer";
    case kAttributeLocked: return "The attribute is locked";

    case kDegenerateGeometry: return "The geometry is degenerate";
    case kNoIntersection: return "The objects do not intersect";
    case kUpdateDoesNotSettle: return "The update does not come to an end";

    case kExpressionSyntax: return "Syntax error in the expression";
    case kExpressionUnknownName: return "The expression does not exist";
    case kExpressionNotFinite: return "The value is not a finite number";
    case kExpressionIsCircular: return "The expression would depend on itself";
    case kExpressionNameInUse: return "The name is in use";
    case kExpressionIsNoNumber: return "The expression is not a number";
    case kExpressionIsInUse: return "The expression is in use";

    case kUndoMarkNotFound: return "The undo mark does not exist";
    case kUndoVetoed: return "Undo is not possible at this point";

    case kRouteInternal: return "Internal routing error";
    case kRouteInvalidObject: return "The object is not valid for this routing operation";
    case kRouteNotASegment: return "The object is not a routing segment";
    case kRouteSegmentFormsCorner: return "The segment forms a corner";
    case kRouteSegmentIsInterior: return "The segment runs inside a part";
    case kRouteSegmentIsFixed: return "The shape of the segment is controlled by another object";
    case kRouteInvalidCorner: return "The corner does not fit at this place";
    case kRouteNotOnePath: return "The segments do not form a single path";
    case kRouteCrossSectionOpen: return "The cross section encloses no area";
    case kRouteCrossSectionNotPlanar: return "The curves do not lie in one plane";
    case kRouteCrossSectionOffset: return "An offset is too large for the curves";
    case kRouteNoApplicationView: return "There is no current application view";
    case kRoutePluginNotDefined: return "The plug-in is not defined";
    case kRouteNoInstanceNames: return "There are no instance names to look up";
    case kRouteNoStockData: return "No stock data was found";
    case kRouteNoMatchingPart: return "No part of the library has these characteristics";
    case kRouteNoRequiredCharx: return "The object has none of the required characteristics";
    case kRouteInvalidCharxTitle: return "The title of the characteristic is not valid";
    case kRouteWrongCharxType: return "The application view defines another type for this characteristic";
    case kAbstractMethod: return "An operation without a body was called";
    case kRouteUnknownMaterial: return "The material is not in the material library";
    case kRouteNoWorkPart: return "There is no work part";
    case kRouteReplacementNotLoaded: return "The part chosen to replace with could not be loaded";
    case kRouteWorkPartNotDisplayed: return "The work part must be the displayed part";
    case kRouteWorkPartIsTemplate: return "The work part is the template of a part family";
    case kRouteWorkPartIsWorkset: return "The work part is a workset";
    case kRouteSpecificationNotFound: return "The specification is not in the part library";
    case kRouteExtensionData: return "The extension length is not valid";
    case kRouteNoExplicitPath: return "No explicit path leaves the multi-port";
    case kRouteCutBackNotPositive: return "The cut back length must be greater than zero";
    case kRouteCutBackTooLong: return "The cut back length exceeds the explicit path length";
    case kRouteDataNotLoaded: return "The part is minimally loaded";
    case kRouteNotATerminalPort: return "The port is not a terminal port";
    case kRouteOperationRefused: return "The routing model does not allow this operation";
    case kRouteInvalidName: return "The name is not valid";
    case kRouteTerminalBelongsToArray: return "The terminal port is named by its terminal port array";
    case kRouteStubPartWithoutPorts: return "The part placed for the stub item has no ports";
    case kRouteMatingNotConverted: return "The mating conditions of components are not converted";
    case kRouteInvalidFilter: return "The filter is not well formed";
    case kUserStopped: return "User stopped processing";
    case kFileExists: return "The file exists already";
    case kRouteNoDataToExport: return "The work part has no electrical routing data to export";
    case kRouteWorkPartNotManaged: return "The work part is not managed by the PDM system";
    case kRouteQuorexNotLoggedIn: return "You are not logged in to Quorex";
    case kRouteQuorexReadFailed: return "The harness data could not be read from Quorex";
    case kRouteQuorexNoContext: return "The work part has no Quorex context";
    case kRouteQuorexDataInvalid: return "The harness data of Quorex are not valid";
    case kRouteNoQuorexBundleStocks: return "The work part has no Quorex bundle stocks";
    case kRouteQuorexBundleMismatch: return "The Quorex bundles do not match the work part";
    case kRouteConnectionsToSplices: return "Connections of the Quorex data end at splices";
    case kRouteSaveAfterZeqxmlExport: return "The ZEQ XML file has been exported. Do you want to save the work part?";
    case kRouteElecBadNavigatorType: return "The navigator type is not valid";
    case kRouteElecNoModuleRoot: return "The electrical navigators have no module root";
    case kRouteElecNoConnectionNavigator: return "The connection navigator is not open";
    case kRouteNoZeqxmlImportSettings: return "The application view has no ZEQ XML import settings";
    case kRouteNoZeqxmlExportSettings: return "The application view has no ZEQ XML export settings";
    case kRouteAutoRouteNotSupported: return "Routing is not supported for the bundles of this harness";
    case kRouteAutoRouteNotSupportedHere: return "Routing is not supported in this part";
    case kRouteQuorexBundlesPresent: return "The work part holds bundle stocks from Quorex";
    case kRouteElecJumperNotWire: return "A jumper connection without a path must be a wire";
    case kRouteElecSpliceObject: return "The operation is not allowed on a splice object";
    case kRlistCannotOpenFile: return "The route list file cannot be opened";
    case kRlistBadFile: return "The route list file is not well formed";
    case kRouteElecNoPath: return "No path joins the ends of the connection";
    case kRouteElecEndNotInPart: return "An end of the connection is not placed in the part";
    case kRouteElecNoTerminal: return "The component has no terminal for the pin";
    case kRouteElecNoConnection: return "The device has no connection between two pins";
    case kRouteElecAutoRouteFailed: return "Auto Route failed";
    case kRouteElecUnrouteFailed: return "Unroute failed";
    case kRouteElecManualRouteFailed: return "Manual Route failed";
    case kRlistNoFileFormat: return "Unable to find Route List export format.";
    case kRlistCannotWriteFile: return "The route list file cannot be written";
    case kRlistFileOfAnotherList: return "The file is no route list file of this list";
    case kRlistFileFieldsDiffer: return "The file's fields are not those of the import format";
    case kRlistFileNotComplete: return "The route list file ends before its last line";
    case kRlistUnknownConnector: return "The work part has no connector";
    case kRlistUnknownHarness: return "The work part has no harness";
    case kRlistUnknownCable: return "The work part has no cable";
    case kRlistRowWithoutName: return "A row of the route list file has no name";

    case kNextGenNeedsPdmLibrary: return "5HX routing needs the part library in the PDM system";
    case kNextGenNeedsPdm: return "5HX routing needs the PDM system";
    case kNextGenModesConflict: return "5HX routing and next-generation assemblies exclude each other";
    case kNextGenNotForMechanical: return "Next-generation routing is not set up for mechanical routing";
  }
  // clang-format on
  return formatted("Error %d", code);
}
