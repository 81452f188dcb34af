// Temporary display: texts, arrows and markers drawn over the model, in the root part's
// coordinates. They are no objects, undo does not know them, and a refresh wipes them.
#pragma once

#include <string_view>

#include "host/display/highlight.h"
#include "host/geometry/math.h"
#include "host/system/guard.h"

/// Names a group of temporary drawings, so that it can be erased alone.
enum class TempLabel { kNone = 0 };

/// Starts a group: what is drawn from now on belongs to it.
TempLabel DSS_TEMP_new_label();
void DSS_TEMP_delete_by_label(TempLabel label);
void DSS_TEMP_erase_temp_display();

/// Owns one group at a time, and erases it when it is replaced or goes out of scope.
class TemporaryDisplay : Guard {
 public:
  TemporaryDisplay() = default;
  ~TemporaryDisplay() { erase(); }

  /// Erases the group drawn so far and starts the next.
  void restart() {
    erase();
    label_ = DSS_TEMP_new_label();
  }
  void erase() {
    if (label_ != TempLabel::kNone) DSS_TEMP_delete_by_label(label_);
    label_ = TempLabel::kNone;
  }

 private:
  TempLabel label_ = TempLabel::kNone;
};

void DSS_TEMP_display_text(const Vec3& position, std::string_view text, double size = 0.5);
void DSS_TEMP_display_marker(const Vec3& position);
void DSS_TEMP_display_csys(const Transform& frame, std::string_view label);
/// A rubber line, or a piece of a preview.
void DSS_TEMP_display_line(const Vec3& from, const Vec3& to);

/// The proportions of an arrow.
struct ConeheadSizes {
  double staff_length = 0.6;
  double total_length = 1.0;
  double cone_radius = 0.05;

  ConeheadSizes scaled(double factor) const {
    return {staff_length * factor, total_length * factor, cone_radius * factor};
  }
};

void DSS_TEMP_display_coneheads(const Vec3& position, const Vec3& direction,
                                const ConeheadSizes& sizes = {});
void DSS_TEMP_display_simple_conehead(const Vec3& position, const Vec3& direction);
/// A curved arrow about `centre` that starts along `from` and turns towards `towards`.
void draw_angular_cone_head(const Vec3& centre, const Vec3& from, const Vec3& towards,
                            double radius = 1.0, Colour colour = Colour::kSystem);
