// Annotation: drafting symbols drawn from curves of the part, whose origin may follow a point, and
// the crosshatches that fill them.
#pragma once

#include <string>

#include "host/geometry/math.h"
#include "host/system/tag.h"

struct HatchFill {
  double spacing = 3.0;  // between the hatch lines, in part units
  double angle_degrees = 45.0;
};

/// What the user prefers for new crosshatches.
HatchFill ANN_XHATCH_ask_fill_preferences();
/// Fills what `boundary` encloses, in the plane through its first point normal to `normal`. Raises
/// for an empty boundary, a boundary of anything but curves, and a zero normal.
Tag ANN_XHATCH_create_in_plane(Tag part, const Vec3& normal, const Tags& boundary,
                               const HatchFill& fill);
bool ANN_XHATCH_is_crosshatch(Tag object);

struct ANN_symbol_data_s {
  Vec3 origin;
  Tags items;  ///< curves and crosshatches, in the order that the symbol was made of
};

namespace KXS::Annot {

class UserSymbolFactory {
 public:
  /// A symbol drawn as `items` are, which it keeps and which die with it. Its origin lies at
  /// `point` and moves the drawing with it.
  static Tag SingleUnisymInstance(Tag part, const Tags& items, Tag point);
};

}  // namespace KXS::Annot

/// Raises for anything but a symbol.
ANN_symbol_data_s ANN_SYMBOL_ask_symbol_data(Tag symbol);
/// From now on the symbol moves with `point`. It goes there when it is next regenerated.
void ANN_ORIGIN_associate_to_point(Tag symbol, Tag point);
/// Moves the origin, and the drawing with it; the origin then follows nothing.
void ANN_ORIGIN_set_position(Tag symbol, const Vec3& position);
/// Brings the drawing in step with the origin now. The update does so too.
void ANN_regenerate(Tag symbol);

namespace KXS::Annot {

/// Labels: a text with a leader, which annotates an object of the kind that its context says.
class LabelObject {
 public:
  static Tag Create(Tag part, const std::string& text, int context_type);
  /// True for a label and for every kind of label.
  static bool IsLabel(Tag object);
  /// Raises for anything but a label.
  static int AskContextType(Tag label);
};

}  // namespace KXS::Annot
