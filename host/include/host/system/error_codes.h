// The host's error codes. Their texts are in the stand-in's error_texts.cpp.
#pragma once

enum class [[nodiscard]] ErrorCode{
    kOk = 0,

    kForeignException = 1000,
    kInvalidTag = 1001,
    kWrongObjectClass = 1002,
    kInvalidArgument = 1003,
    kFileNotFound = 1004,
    kMalformedFile = 1005,
    kInjectedFault = 1006,

    kPartNameInUse = 720001,
    kPartInUse = 720002,
    kPartNotLoaded = 720003,
    kCyclicAssembly = 720004,
    kNotInAssembly = 720005,
    kPiecePartEnforced = 720006,
    kLayerNotValid = 720007,
    kAttributeLocked = 720008,

    kDegenerateGeometry = 1040001,
    kUpdateDoesNotSettle = 1040002,
    kNoIntersection = 1040010,

    kExpressionSyntax = 1050001,
    kExpressionUnknownName = 1050002,
    kExpressionNotFinite = 1050003,
    kExpressionIsCircular = 1050004,
    kExpressionNameInUse = 1050005,
    kExpressionIsNoNumber = 1050006,
    kExpressionIsInUse = 1050007,

    kUndoMarkNotFound = 1055001,
    kUndoVetoed = 1055009,

    kRouteInternal = 1525001,
    kRouteInvalidObject = 1525004,
    kRouteNoApplicationView = 1525021,
    kRouteNoMatchingPart = 1525045,
    kRouteNoRequiredCharx = 1525062,
    kRouteInvalidCharxTitle = 1525063,
    kRouteWrongCharxType = 1525064,
    kRouteUnknownMaterial = 1525065,
    kRouteNoWorkPart = 1525070,
    kRouteWorkPartNotDisplayed = 1525071,
    kRouteWorkPartIsTemplate = 1525072,
    kRouteWorkPartIsWorkset = 1525073,
    kRouteSpecificationNotFound = 1525156,
    kRouteDataNotLoaded = 1525141,
    kRouteOperationRefused = 1525395,
    kRouteQuorexBundlesPresent = 1525510,

    kNextGenNeedsPdmLibrary = 4230025,
    kNextGenNeedsPdm = 4230034,
    kNextGenModesConflict = 4230043,
    kNextGenNotForMechanical = 4230044,
};
