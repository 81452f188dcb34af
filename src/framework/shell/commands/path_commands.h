// The path buttons that decide from the preselection how their block command starts.
#pragma once

#include "framework/services/button_callback.h"

/// `classic` runs, without the preselection, where the solver is not active.
void transform_path(const Button& button, void (*classic)());
void subdivide_segment(const Button& button);
void simplify_path(const Button& button);
void edit_line(const Button& button);
/// Edits a preselected spline or fold, and otherwise starts a new spline.
void spline_path(const Button& button);
void delete_path(const Button& button);
void create_fabrication(const Button& button);

void UI_ROUTE_assign_corner(const Button& button);
/// The corners that the segment forms.
Tags UI_ROUTE_ask_segment_corners(Tag segment);
