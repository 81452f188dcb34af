// The Create and Edit Connection Wizards and the Assign Stock wizard: they edit a connection
// record in memory, step by step, and change nothing in the model.
#pragma once

#include <cstddef>
#include <string>

#include "electrical/connection_record.h"
#include "host/ui/wizard.h"

/// How many characters a text field of the wizards holds.
inline constexpr std::size_t kFieldCharacters = 1156;
/// The text cut to what a field holds, counted in characters, not bytes.
std::string within_field(std::string text);

/// How a wizard entry answers the page that ended it.
WizardResult wizard_result_of(WizardResponse response);

/// Runs the Create Connection Wizard on a fresh record in `harness_name`; the record is left in
/// `handle` however the wizard ended.
WizardResult route_create_wizard(const std::string& harness_name, ConnectionWizardHandle& handle);
/// Runs the Edit Connection Wizard on the caller's record, filled from the model.
WizardResult route_edit_wizard(ROUTE_conn_wiz_data_s& data);
/// Runs the Assign Stock wizard on the caller's record: only its stock may change.
WizardResult route_assign_stock(ROUTE_conn_wiz_data_s& data);

/// The Connection page. `read_only` greys all but the stock type, `stock_type_fixed` that too.
WizardResponse route_conn_wiz_connection_page(ROUTE_conn_wiz_conn_s& connection,
                                              WizardDialog& wizard, bool read_only,
                                              bool stock_type_fixed);
