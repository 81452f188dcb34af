// The point tool and the point constructor.
//
// An existing point or a control point is handed over as it was picked, perhaps as an occurrence.
// Every other point is new and condemned, and lies in the tool's part.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/geometry/surface.h"
#include "host/ui/construction_tool.h"

enum class PointMethod {
  kInferred = 0,  // whichever of the others suits the pick
  kCursor = 1,
  kExistingPoint = 2,
  kEnd = 3,
  kEndOrMiddle = 4,
  kIntersection = 5,
  kCentre = 6,
  kAngleOnArc = 7,
  kQuadrant = 8,
  kOnCurve = 9,
  kOnFace = 10,
  kBetweenPoints = 15,
  kRouteObject = 17,  // a control point, a port or an anchor
  kConstructor = 20,  // the constructor's own dialog, and the coordinates typed there
};

enum class PointType { kPlain = 0, kSmart = 2 };

// How a point came about.
struct PointSource {
  PointMethod method = PointMethod::kCursor;  // never kInferred
  Tag parent = kNullTag;                      // as it was picked; null for a free position
  FaceParameters face_parameters;
};

// What the constructor's dialog opens with, and what it was left with.
struct PointConstructorState {
  Vec3 origin;  // the typed coordinates, in the work coordinate system
  PointMethod method = PointMethod::kInferred;
};

class PointTool final : public ConstructionTool {
 public:
  // The null tag stands for whichever part is the work part.
  explicit PointTool(const std::vector<PointMethod>& methods, Tag part = kNullTag);

  PointMethod method() const { return PointMethod{method_}; }
  void set_method(PointMethod method) { set_method_code(static_cast<int>(method)); }

  // Of the latest point.
  const PointSource& source() const { return source_; }
  // Whether the tool made the latest point, rather than handing over the one that was picked.
  bool made(Tag point) const { return point != source_.parent; }
  void reset() { source_ = {}; }

  std::string title = "Point Constructor";
  PointType type = PointType::kSmart;
  // The methods that kInferred may choose, each as the bit of its code.
  int snap_mask = ~0;

 private:
  friend Construction UI_POINT_construct(PointTool& tool, PointConstructorState& state);

  void prepare(GraphicsSelection& selection) const override;
  bool accepts(Tag object) const override;
  Tag make(const SelectionEvent& event) override;
  Tag construct_for_callback() override;
  bool configure(std::span<const std::string> words) override;

  PointSource source_;
};

inline PointTool UI_POINT_init_options(const std::vector<PointMethod>& methods) {
  return PointTool{methods};
}

// A menu whose request for the constructor ends the dialog with Response::kPointConstructor.
inline DialogItem UI_POINT_show_toolbar(PointTool& tool) {
  return tool.menu("Point Method", Response::kPointConstructor);
}
inline int UI_POINT_ask_snap_toggles_mask(const PointTool& tool) { return tool.snap_mask; }
inline void UI_POINT_set_snap_toggles_mask(PointTool& tool, int mask) { tool.snap_mask = mask; }

// Ends with the first point. One that was typed holds absolute coordinates, also while the work
// part is a component; its source's method is kConstructor. The tool is left inactive.
Construction UI_POINT_construct(PointTool& tool, PointConstructorState& state);
inline Construction UI_POINT_construct(PointTool& tool) {
  PointConstructorState state;
  return UI_POINT_construct(tool, state);
}

struct Location {
  Response response = Response::kCancel;
  Vec3 position;  // after OK; in the work part's coordinates
};

// Asks for a position alone, and leaves no point behind.
Location LOC_location(std::string_view cue);
