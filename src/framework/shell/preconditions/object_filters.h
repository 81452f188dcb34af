// The buttons' filters: which preselected objects a command can use. Each is given the object as
// the user selected it, and most refuse one that lies outside the work part.
#pragma once

#include "host/system/tag.h"

// Paths
bool is_subdividable_segment(Tag selected);
bool is_unflexed_segment(Tag selected);
bool is_unifiable(Tag selected);
bool is_editable_line(Tag selected);
bool is_editable_spline(Tag selected);
bool is_point_or_control_point(Tag selected);
bool is_junction(Tag selected);
bool is_bend_corner(Tag selected);
bool is_discontinuity(Tag selected);

// Where new stock can go
bool can_take_stock(Tag selected);
bool can_take_space_reservation(Tag selected);
bool can_take_stock_transition(Tag selected);
bool can_take_overstock(Tag selected);

// A stock of that kind, or a segment that might carry one
bool may_mean_space_reservation(Tag selected);
bool may_mean_filler_stock(Tag selected);
bool may_mean_stock_transition(Tag selected);
bool has_fitting_overstock(Tag selected);

// These are given the stock that was gathered, and not what the user selected.
bool UI_ROUTE_is_editable_stock(Tag stock);
bool is_editable_stock_or_fitting_overstock(Tag stock);
bool is_unflexed(Tag stock);
bool has_own_style(Tag stock);
bool is_replaceable_stock(Tag stock);
bool is_renamable_stock(Tag stock);

// Ducts, platforms and components
bool is_duct_segment(Tag selected);
bool is_duct_reinforcement(Tag selected);
bool is_loaded_platform(Tag selected);
bool is_adoptable(Tag selected);
