// The piping tools' checks of the work part, each of which the Execute Rules dialog offers.
#pragma once

#include "host/ui/response.h"

// The command of its button: the dialog that runs one rule.
void route_piping_execute_rules();

// Each ends with the answer of its own dialog, or with the last answer to its messages.
Response piping_runless_rules();
Response route_piping_counter_check();
void piping_rule_inconsistent_run_attributes();
void piping_rule_incompatible_connections();
void piping_rule_nominal_sizes();
void piping_rule_incorrect_labels();
void piping_rule_auxiliary_attributes();

// The command of the counter's button.
void piping_counter_option();
