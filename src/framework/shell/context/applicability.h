// Whether the context menu offers an operation for the object that the user selected. These tests
// are stricter than the buttons' filters, and show no message.
#pragma once

#include "host/system/tag.h"

namespace applies {

// Paths
bool to_path_object(Tag selected);
bool to_line(Tag selected);
bool to_spline(Tag selected);
bool to_subdividable_segment(Tag selected);

// Control points
bool to_gap(Tag selected);
bool to_corner(Tag selected);
bool to_discontinuity(Tag selected);
bool to_cope(Tag selected);
bool to_bend_angle(Tag selected);

// Components
bool to_work_part_component(Tag selected);
bool to_movable_part(Tag selected);

// Where new stock can go
bool to_bare_segment(Tag selected);
bool to_unreserved_segment(Tag selected);
bool to_coverable_object(Tag selected);
bool to_bare_fitting(Tag selected);

// Stock that is there
bool to_stock(Tag selected);
bool to_overstock(Tag selected);
bool to_space_reservation(Tag selected);
bool to_stock_transition(Tag selected);
bool to_filler(Tag selected);
bool to_fitting_overstock(Tag selected);

// Features
bool to_wind_catcher(Tag selected);
bool to_platform(Tag selected);
bool to_duct_reinforcement(Tag selected);
bool to_joint_split(Tag selected);
bool to_end_form(Tag selected);

// Runs
bool to_inactive_run(Tag selected);
bool to_active_run(Tag selected);
bool to_run_member(Tag selected);

}  // namespace applies
