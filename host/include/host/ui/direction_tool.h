// The direction tool and the vector constructor. Every direction is new and lies in the tool's
// part.
#pragma once

#include <string>
#include <vector>

#include "host/geometry/math.h"
#include "host/ui/construction_tool.h"

enum class DirectionMethod {
  kInferred = 0,
  kTwoPoints = 1,
  kAtAngle = 2,  // in the plane of XC and YC, from the origin towards a click
  kCurve = 3,    // along a line, or the axis of an arc
  kTangent = 4,
  kFaceNormal = 5,
  // These six give their direction as soon as they are chosen.
  kXC = 8,
  kYC = 9,
  kZC = 10,
  kMinusXC = 11,
  kMinusYC = 12,
  kMinusZC = 13,
  kPortAlignment = 15,
  kConstructor = 22,  // the constructor's own dialog
};

constexpr bool is_work_axis(DirectionMethod method) {
  return method >= DirectionMethod::kXC && method <= DirectionMethod::kMinusZC;
}

enum class PortAlignment { kNotOffered, kOffered };

class DirectionTool final : public ConstructionTool {
 public:
  // It offers every method but perhaps one. The null tag stands for whichever part is the work
  // part.
  explicit DirectionTool(PortAlignment ports = PortAlignment::kNotOffered, Tag part = kNullTag);

  DirectionMethod method() const { return DirectionMethod{method_}; }
  void set_method(DirectionMethod method) { set_method_code(static_cast<int>(method)); }

  // What the latest direction was picked from, as it was picked; null for a free direction.
  Tag parent() const { return parent_; }

 private:
  friend Construction UI_DIRR_construct(DirectionTool& tool, const Vec3& initial);

  void prepare(GraphicsSelection& selection) const override;
  bool accepts(Tag object) const override;
  Tag make(const SelectionEvent& event) override;
  Tag make_at_once() override;
  Tag construct_for_callback() override;

  Tag make_free(const Vec3& in_work_coordinates);

  Tag parent_ = kNullTag;
};

inline DirectionTool UI_DIRR_init_options(PortAlignment ports = PortAlignment::kNotOffered) {
  return DirectionTool{ports};
}

inline DialogItem UI_DIRR_add_menu(DirectionTool& tool, std::string label,
                                   Response constructor_request) {
  return tool.menu(std::move(label), constructor_request);
}
inline void UI_DIRR_deactivate_selection(DirectionTool& tool) { tool.deactivate(); }

// Ends with the first direction. Its fields start at `initial`, a vector of the tool's part. The
// tool is left inactive.
Construction UI_DIRR_construct(DirectionTool& tool, const Vec3& initial = kZAxis);
