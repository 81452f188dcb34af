// The Summary of the connection wizards: the lines that describe a connection record, and the
// page that shows them.
#pragma once

#include <string>
#include <vector>

#include "electrical/connection_record.h"
#include "host/ui/wizard.h"

/// The summary of the record, translated: the connection and, unless `stock_only`, its From, To
/// and intermediate components, then its stock. Each line ends in a carriage return.
std::vector<std::string> route_conn_wiz_summary_lines(const ROUTE_conn_wiz_data_s& data,
                                                      bool stock_only);

/// The Summary page; its button writes the lines to the listing window.
WizardResponse route_conn_wiz_summary_page(const ROUTE_conn_wiz_data_s& data, bool stock_only,
                                           WizardDialog& wizard);
