// The host's own commands for assemblies.
#pragma once

#include "host/system/tag.h"
#include "host/ui/response.h"

/// Whether the displayed part has components.
bool UI_ASSY__any_components();

/// Lets the user shift and turn a component; OK moves it.
Response UI_ASSY_reposition_create_dialog(Tag part_occ);

/// False, after telling the user why, when the component cannot become the work part.
bool UI_ASSY_can_set_work_part_with_message(Tag part_occ);
void UI_ASSY_set_work_part(Tag part_occ);

/// Gives a flexible component the feature that shapes it in the work part. Asks the user nothing
/// unless `interactive`.
void UI_FLEX_deform_part_occ_in_work_part(Tag part_occ, bool interactive);
