// Between a fixed-length spline and the dialog: reading its data into the record, and writing the
// user's texts into its scalars.
#pragma once

#include <string>

#include "host/system/text.h"
#include "paths/create_path/session.h"

namespace create_path {

// The one in progress on the Simple page, the adopted one on the Shape page. It may be null.
Tag CP_current_spline(const Session& session);
inline KXS::BCURVE_fixed_length_parms CP_adopted_parms(const Session& session) {
  return KXS::BCURVE_fixed_length_parms{session.shape.spline};
}

// The record's entry for the selected definition point; null when there is none.
DefinitionPoint* CP_selected_point(Session& session);

void CP_shape_read_spline_data(Session& session);
// Fills the Forward and Back fields.
void CP_show_extension(ShapeData& shape, const SplineExtension& extension);

// Updates the adopted spline and reads it anew. A change that it cannot follow is undone to the
// latest mark.
void CP_update_and_check(Session& session);

// The expression scalar that takes the place of `scalar`, which may be null, and holds `text`.
Tag CP_write_scalar(Tag scalar, const std::string& text);
// Of a text that has passed its field's check.
double CP_value_of(const std::string& text);
inline std::string CP_text_of(double value) { return formatted("%lf", value); }

}  // namespace create_path
