// The host's classic transformation dialogs and their builders.
#include "host/ui/transformation_dialog.h"

#include <string>

#include "geometry/errors.h"
#include "host/geometry/frames.h"
#include "host/ui/dialog.h"

namespace {

using Labels = std::vector<std::string>;

// Asks for the numbers of a transformation in a dialog and builds the Transform from them. The
// values have no names of their own: the labels here, starting_values() and
// uc_build_transformation() must agree on their count and order for each type. For a rotation
// about a line, 0 to 2 are the point, 3 to 5 the axis and 6 the angle in degrees.
// uc_transformation_dialog() fills the values and shows them, and uc_build_transformation() reads
// them by position.
const Labels& fields_of(TransformationType type) {
  static const Labels kTranslate{"DX", "DY", "DZ"};
  static const Labels kAboutPoint{"XC", "YC", "ZC", "Angle"};
  static const Labels kAboutLine{"XC", "YC", "ZC", "I", "J", "K", "Angle"};
  static const Labels kReposition{"From XC",  "From YC",  "From ZC",  "From X I", "From X J",
                                  "From X K", "From Y I", "From Y J", "From Y K", "To XC",
                                  "To YC",    "To ZC",    "To X I",   "To X J",   "To X K",
                                  "To Y I",   "To Y J",   "To Y K"};
  static const Labels kBetweenAxes{"XC",     "YC",   "ZC",   "From I", "From J",
                                   "From K", "To I", "To J", "To K"};
  switch (type) {
    case TransformationType::kTranslate:
      return kTranslate;
    case TransformationType::kRotateAboutPoint:
      return kAboutPoint;
    case TransformationType::kRotateAboutLine:
      return kAboutLine;
    case TransformationType::kReposition:
      return kReposition;
    case TransformationType::kRotateBetweenAxes:
      return kBetweenAxes;
  }
  return kTranslate;
}

const char* title_of(TransformationType type) {
  switch (type) {
    case TransformationType::kTranslate:
      return "Translate";
    case TransformationType::kRotateAboutPoint:
      return "Rotate About a Point";
    case TransformationType::kRotateAboutLine:
      return "Rotate About a Line";
    case TransformationType::kReposition:
      return "Reposition";
    case TransformationType::kRotateBetweenAxes:
      return "Rotate Between Axes";
  }
  return "Transformation";
}

// Must give one value per label, since the dialog pairs the two by index. Only kTranslate starts
// from the current transform.
TransformationValues starting_values(TransformationType type, const Transform& current) {
  TransformationValues values(fields_of(type).size(), 0.0);
  const Vec3 z = WCS_ask_frame().axes.z;
  switch (type) {
    case TransformationType::kTranslate:
      values = {current.origin.x, current.origin.y, current.origin.z};
      break;
    case TransformationType::kRotateAboutLine:
      // The axis starts as the z axis of the WCS with an angle of 0, so accepting it unedited
      // turns nothing.
      values = {0, 0, 0, z.x, z.y, z.z, 0};
      break;
    case TransformationType::kReposition:
      // Both frames start at the origin with X as 1, 0, 0 and Y as 0, 1, 0. As From equals To, the
      // unedited values move nothing.
      values = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0};
      break;
    case TransformationType::kRotateBetweenAxes:
      // From X to Y: unlike the other rotations, the unedited values already give a quarter turn.
      values = {0, 0, 0, 1, 0, 0, 0, 1, 0};
      break;
    case TransformationType::kRotateAboutPoint:
      // The zeros from above stand: the point is the origin and the angle 0.
      break;
  }
  return values;
}

Vec3 vec_at(const TransformationValues& values, std::size_t first) {
  return {values.at(first), values.at(first + 1), values.at(first + 2)};
}

// Takes degrees, as the dialog shows them, and refuses a zero axis, which has no direction to turn
// about.
Transform rotation_about(const Vec3& point, const Vec3& axis, double degrees) {
  host::require_geometry(!is_zero(axis), "A rotation needs an axis");
  return Transform::rotation(point, axis, to_radians(degrees));
}

}  // namespace

TransformationResponse uc_transformation_dialog(TransformationType type, const Transform& current,
                                                TransformationValues& values) {
  values = starting_values(type, current);
  Dialog dialog{.title = title_of(type)};
  const Labels& fields = fields_of(type);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    dialog.items.push_back(item::real(fields[i], values[i]));
  }
  switch (mtDialogExtended(dialog)) {
    case Response::kOk:
      return TransformationResponse::kOk;
    case Response::kCancel:
      return TransformationResponse::kCancel;
    // Whatever is neither OK nor Cancel counts as Back.
    default:
      return TransformationResponse::kBack;
  }
}

Transform uc_build_transformation(TransformationType type, int subtype,
                                  const TransformationValues& values) {
  switch (type) {
    case TransformationType::kTranslate:
      return Transform::translation(vec_at(values, 0));
    case TransformationType::kRotateAboutPoint:
      // The axis is the z axis of the WCS at the time of building, which may have changed since
      // the dialog was shown.
      return rotation_about(vec_at(values, 0), WCS_ask_frame().axes.z, values.at(3));
    case TransformationType::kRotateAboutLine:
    case TransformationType::kRotateBetweenAxes:
      // The subtype can turn a rotation about a line into one between axes. The values must then
      // hold nine numbers, point, From and To, instead of seven.
      if (subtype == kBetweenAxesSubtype || type == TransformationType::kRotateBetweenAxes) {
        const Vec3 from = vec_at(values, 3);
        const Vec3 to = vec_at(values, 6);
        host::require_geometry(!is_zero(from) && !is_zero(to), "A rotation needs two axes");
        const Matrix3 turn = Matrix3::rotation_between(from, to);
        const Vec3 point = vec_at(values, 0);
        // This origin keeps the point in place. For a quarter turn about z and the point 1, 0, 0,
        // the turned point is 0, 1, 0 and the origin 1, -1, 0; their sum is 1, 0, 0 again.
        return {point - turn * point, turn};
      }
      return rotation_about(vec_at(values, 0), vec_at(values, 3), values.at(6));
    case TransformationType::kReposition: {
      const Transform from{vec_at(values, 0),
                           Matrix3::from_xy(vec_at(values, 3), vec_at(values, 6))};
      const Transform to{vec_at(values, 9),
                         Matrix3::from_xy(vec_at(values, 12), vec_at(values, 15))};
      // Read from the right: the inverse expresses a position in the From frame, and `to` places
      // it in the To frame. With equal axes and origins at x = 1 and x = 5, everything moves by 4
      // along x.
      return to * from.inverse();
    }
  }
  return {};
}
