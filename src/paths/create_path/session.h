// One run of Create Path: the record, the dialog and the tools that the pages work with.
#pragma once

#include <optional>

#include "host/display/display_objects.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/direction_tool.h"
#include "host/ui/manipulator.h"
#include "host/ui/point_tool.h"
#include "host/ui/selection.h"
#include "paths/create_path/record.h"

namespace create_path {

// In dialog order.
enum Item {
  kSimplePage,
  kStartNewPath,
  kSimpleMode,
  kSimpleToolbar,
  kCreateStockOffsetPoints,
  kStockOffsetExpression,
  kStockOffsetVector,
  kCycleOffsetVector,
  kOffsetXC,
  kOffsetYC,
  kOffsetZC,
  kAxis,
  kAxisOffset,
  kPointConstructor,
  kLockAxis,
  kSlopeType,
  kSlopeValue,
  kSimpleLayoutMarker,
  kFaceOffset,
  kSimplePageEnd,

  kShapePage,
  kShapeOperation,
  kShapeToolbar,
  kShapeMode,
  kCreateSmartPoints,
  kStockOffsetPoint,
  kExtensionDirection,
  kForwardExtension,
  kBackExtension,
  kReverseExtension,
  kDeleteChoice,
  kMinimumLengthLabel,
  kMinimumLength,
  kLength,
  kLockLength,
  kCurrentLengthLabel,
  kCurrentLength,
  kSlackMode,
  kSlackValue,
  kSpecifySlackDirection,
  kResetSlackDirection,
  kShapeLayoutMarker,
  kShapePageEnd,

  kSettingsPage,
  kCreateSmartRcps,
  kUseInterpartExtracts,
  kStockSeparator,
  kAssignStock,
  kAssignDefaultCorner,
  kAssignDefaultElbow,
  kSplineSeparator,
  kGenerateSplines,
  kSplineMethod,
  kSettingsPageEnd,

  kGraphicsSelection,
};

inline constexpr char kRcpCue[] = "Select location for routing control point";

// The drag that is under way.
struct Drag {
  Vec3 cursor;  // a shown position, at the previous step
  Vec3 origin;  // where the dragged point lay in the work part
  bool is_refused = false;
};

struct Session {
  explicit Session(Record& kept);

  Record& record;
  SimpleData& simple = record.simple_data;
  ShapeData& shape = record.shape_data;
  Settings& settings = record.settings;

  Dialog dialog;
  GraphicsSelection selection;
  PointTool simple_points;
  PointTool shape_points;
  DirectionTool directions{PortAlignment::kOffered};
  Manipulator manipulator;
  DisplayObjectScope display_objects;
  Drag drag;
  std::optional<HelpContext> help;  // of the page that is shown

  bool is_on(Page page) const { return record.current_page == page; }
  bool is_in(SimpleMode mode) const { return simple.mode == mode; }
};

// Precedes every change to the model: sets the undo mark for it, and saves the record.
void CP_set_undo_mark(Session& session);
// Brings the dialog back in step whenever the user undoes to one of the command's marks.
Registration CP_listen_to_undo(Session& session);

// Fills the session's dialog with its items and callbacks.
void CP_build_dialog(Session& session);
// Sets up what the current page lets the user do in the graphics window.
void CP_restart_selection(Session& session);
// Of the current application view, unless that has none or an invalid one.
void CP_read_default_stock_offset(Session& session);

// Runs the vector constructor, whose fields start at `initial`.
Construction CP_construct_direction(Session& session, const Vec3& initial = kZAxis);

// Empties the spline data, and gives it the defaults for a new spline.
void CP_reset_spline_data(Record& record);

}  // namespace create_path
