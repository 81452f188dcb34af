// The piping tools that work on selected objects: labels and the passing of attributes.
#pragma once

#include "host/ui/response.h"
#include "host/ui/selection_dialogs.h"

// The answer of the selection; none when the label formats are missing.
ClassSelectionResponse route_piping_create_label();
void route_piping_pass_attributes();
