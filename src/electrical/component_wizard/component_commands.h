// The commands of the component navigator that make and edit connector devices through the
// component wizard, and the navigators' Select By Filter and Assemble Connections.
#pragma once

#include "electrical/component_record.h"
#include "electrical/connection_record.h"

/// Create Components: a component wizard for each new connector device until the user finishes
/// or gives up; each Next is an undo step of its own.
void UI_ENAV_create_components();
/// Edit Components: the component wizard on each connector device selected in the component
/// navigator, walked with Next and Back; Cancel undoes the whole walk.
void UI_ENAV_edit_components();

/// The component wizard on one record, to make a component or to edit one. Its answer says how
/// it ended.
WizardResult route_create_comp_wizard(ROUTE_conn_wiz_comp_s& record);
WizardResult route_edit_comp_wizard(ROUTE_conn_wiz_comp_s& record);
