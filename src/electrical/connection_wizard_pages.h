// The pages that the connection wizards show for a component and for the stock. Each shows its
// record in the wizard's frame under the title and cue that the wizard has set, and answers as
// every wizard page does: Finish, Cancel, Back, Next, or a step to show, counted from 1.
#pragma once

#include "electrical/connection_record.h"
#include "host/ui/wizard.h"

// Which component a page describes; a page that has acted in itself answers its own step again,
// the mode's number plus 1.
enum class ComponentPageMode { kFrom = 1, kTo = 2, kIntermediate = 3, kComponent = 10 };

/// The page of a From, To or intermediate component, or of the component wizard.
WizardResponse route_conn_wiz_comp_page(ROUTE_conn_wiz_comp_s& record, WizardDialog& wizard,
                                        ComponentPageMode mode);
/// Fills the open page of a connection wizard from a connector device, as a click on its row in a
/// navigator does.
void route_conn_wiz_connector_selected(Tag connector);
/// Lets go of the names that the component pages collected for this run of a wizard.
void route_conn_wiz_free_name_lists();

/// The stock pages answer the stock step again after a choice from the part library.
inline constexpr int kStockStepNumber = 5;
WizardResponse route_conn_wiz_wire_page(ROUTE_conn_wiz_wire_s& wire, WizardDialog& wizard);
/// `cable` clear shows the page of a shield.
WizardResponse route_conn_wiz_cable_page(ROUTE_conn_wiz_cable_s& record, bool cable,
                                         WizardDialog& wizard);
