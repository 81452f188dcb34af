// Saving the work part as the user asks for it: the part-name templates dialog, then the save.
#pragma once

#include "host/system/tag.h"
#include "host/ui/response.h"

// What the templates dialog is opened for.
enum class PartNameTemplates { kSaveWorkPart = 4 };

/// The dialog of another product, recorded; it answers OK unless the scenario answers
/// "PartNameTemplates" with cancel.
Response UI_PART_name_templates_dialog(Tag part, PartNameTemplates purpose);
/// Saves the work part. Recorded: the stand-in keeps its parts in memory.
void bui_Part_Save();
