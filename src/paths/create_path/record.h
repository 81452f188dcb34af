// All that Create Path remembers, within a run and from one run to the next. Every undo mark of the
// command saves the whole record, so an undo inside the dialog takes it back with the model.
#pragma once

#include <string>

#include "host/geometry/math.h"
#include "host/routing/application_view.h"
#include "host/routing/fixed_length_spline.h"
#include "host/undo/undo.h"

namespace create_path {

// Each is also the index of its item in the dialog.
enum class Page { kSimple = 0, kShape = 20, kSettings = 43 };

enum class SimpleMode {
  kNone,
  kSpecifyPoints,
  kConnectedCurves,
  kWcsOffset,
  kAxisParallel,
  kDynamicAxis,
};

enum class Axis { kXC, kYC, kZC, kPort, kViewXOrY, kViewXAndY };
enum class ViewAxis { kNone, kX, kY };
enum class SlopeType { kDegrees, kPercent, kRatio };

inline constexpr char kDefaultStockOffset[] = "MAX_PATH_STOCK_DIA/2.0";

struct SimpleData {
  SimpleMode mode = SimpleMode::kNone;
  bool create_stock_offset_points = false;
  std::string stock_offset_expression = kDefaultStockOffset;
  Tag stock_offset_vector = kNullTag;
  Vec3 wcs_offset;
  Axis axis = Axis::kXC;
  double axis_offset = 0.0;
  SlopeType slope_type = SlopeType::kDegrees;
  std::string slope_value = "0.0";
  double slope_angle = 0.0;
  double face_offset = 0.0;

  Tag port = kNullTag;  // at the last control point
  Vec3 axis_vector;     // of the work coordinate system; for a port, of the work part
  bool lock_axis = false;
  ViewAxis view_axis = ViewAxis::kNone;  // the latest choice, which the lock freezes
  Tag curr_spline = kNullTag;
  ROUTE_chain_input_s chain_input;
  Tag stock_start_object = kNullTag;  // whose stock "Start Object" copies
};

enum class ShapeOperation { kEditPoints, kDeletePoints, kLockLength, kAssignSlack };
enum class ShapeMode { kMovePoints, kAddPoints, kEditPosition, kEditExtensions };
enum class DeleteChoice { kPoint, kExtension };

// The text of a field, and the last one that stood there unrefused.
struct CheckedText {
  CheckedText(const char* initial) : text{initial}, accepted{initial} {}
  CheckedText& operator=(const std::string& shown) {
    text = accepted = shown;
    return *this;
  }

  void accept() { accepted = text; }
  void restore() { text = accepted; }

  std::string text;
  std::string accepted;
};

struct ShapeData {
  ShapeOperation operation = ShapeOperation::kEditPoints;
  ShapeMode mode = ShapeMode::kMovePoints;
  bool create_smart_points = true;
  CheckedText forward_extension = "0.00000";
  CheckedText back_extension = "0.00000";
  DeleteChoice delete_choice = DeleteChoice::kPoint;
  CheckedText length = "0.00000";
  bool lock_length = false;
  std::string current_length = "0.0000";
  SlackType slack_mode = SlackType::kPercent;
  CheckedText slack_value = "0.0000";
  double minimum_length = 0.0;
  std::string minimum_length_text = "0";

  Tag spline = kNullTag;  // the adopted one
  Tag selected_point = kNullTag;
};

enum class AssignStock { kNone, kDefault, kStartObject };

struct Settings {
  bool create_smart_rcps = true;
  bool use_interpart_extracts = true;
  AssignStock assign_stock = AssignStock::kNone;
  bool assign_default_corner = false;
  bool assign_default_elbow = false;
  bool generate_splines = false;
  SplineMethod spline_method = SplineMethod::kByPoints;
};

struct Marks {
  MarkId first = kNoMark;  // of the run
  MarkId latest = kNoMark;
  MarkId first_shape = kNoMark;
  MarkId simple_spline = kNoMark;  // from before the first point of the spline in progress
};

struct Record {
  SimpleData simple_data;
  ShapeData shape_data;
  Settings settings;

  Page current_page = Page::kSimple;
  Tag last_rcp = kNullTag;  // where the next segment starts
  Marks marks;
  int allowed_curves = 0;  // bits of AllowedCurves
  bool solver_active = false;

  BCURVE_fixed_length_data_s spline_data;
  Tag point_display = kNullTag;  // the parent of the definition points' handles
  Tag animation = kNullTag;      // of the spline while it follows the cursor
  Tag animation_occurrence = kNullTag;

  bool allows_splines() const { return (allowed_curves & kAllowSplines) != 0; }
};

}  // namespace create_path
