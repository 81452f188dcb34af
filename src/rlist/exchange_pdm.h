// The exchange of the work part's electrical data with the PDM system Marlistra: the block
// commands of the current exchange, and the older one, which writes a ZEQXML file and has the
// PDM system synchronise its structure from it.
#pragma once

#include <string>
#include <string_view>

#include "host/system/tag.h"
#include "host/ui/response.h"

/// Only while the PDM integration is active and holds routing data.
void UI_ENAV_export_zeqxml_to_marlistra();
void UI_ENAV_import_zeqxml_from_marlistra();
/// A failure of the PDM system's synchronisation is shown in an error box titled `title`, the
/// label of the command.
void UI_ENAV_export_to_pdm(std::string_view title);
/// Imports the logical item's electrical data that the user chooses, and brings the model's
/// objects in step with them; a failure takes back all that it did.
void UI_ENAV_import_from_pdm();

bool UI_ENAV_is_pdm_routing_supported();
bool UI_ENAV_has_zeqxml_dataset_settings();
bool UI_ENAV_is_work_part_managed();

// The logical item that holds the work part's electrical data, and its revision; a missing
// attribute leaves its text as it is.
struct LogicalItem {
  std::string item;
  std::string revision;
};
void UI_ENAV_ask_logical_item_attributes(LogicalItem& logical);
/// True when the export may go to the imported revision: it is the item's configured one, or the
/// user accepts the conflict.
bool UI_ENAV_check_configured_revision(LogicalItem& logical);
/// The PDM system's item dialog, starting at the work part's logical item; on OK the choice is
/// the work part's logical item and the PDM system exports its structure into the file.
Response UI_ENAV_select_logical_item(const std::string& file, const std::string& dataset_type,
                                     LogicalItem& logical);
void UI_ENAV_pdm_export_structure(Tag part, const std::string& file,
                                  const std::string& dataset_type);
