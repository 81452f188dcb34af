// The Shape page of Create Path, on which the user edits one segment as a fixed-length spline.
#pragma once

#include <vector>

#include "paths/create_path/session.h"

namespace create_path {

inline constexpr char kAddPointsCue[] = "Specify points to add";
inline constexpr char kExtensionCue[] = "Specify extension direction";

std::vector<DialogItem> CP_shape_page_items(Session& session);

void CP_enter_shape_page(Session& session);
void CP_leave_shape_page(Session& session);
// Checks the fields of the present operation, and carries it out.
void CP_apply_shape_page(Session& session);

// Shows the items of the present operation and mode, and sets up their selection.
void CP_shape_page_refresh(Session& session);
// The modes and fields that depend on which point is selected.
void CP_offer_point_edits(Session& session);

}  // namespace create_path
