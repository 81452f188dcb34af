// Export to PDM and the ZEQXML block commands of Marlistra.
#include "rlist/exchange_pdm.h"

#include "framework/services/validation.h"
#include "host/journal/session.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/exchange.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/siblings/pdm.h"
#include "host/siblings/pdm_named_refs.h"
#include "host/siblings/pdm_zeqxml.h"
#include "host/system/clock.h"
#include "host/system/debug.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/runtime_environment.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/ui/brackets.h"
#include "host/ui/file_dialog.h"
#include "host/ui/messages.h"
#include "rlist/exchange_export.h"
#include "rlist/exchange_quorex.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using KXS::System::L10N::Localize;

constexpr char kItemAttribute[] = "LogicalElectricalItem";
// select_logical_item stores the chosen revision under this title, while the title below is the
// one that is read first. Both must stay known to ask_logical_item_attributes.
constexpr char kImportedRevisionAttribute[] = "LogicalElectricalItemRevision";
constexpr char kRevisionAttribute[] = "LogicalElectricalRevision";
constexpr char kNavigatorContext[] = "RoutingUI::Electrial::Navigator::Utilities";
constexpr char kSyncMark[] = "Connectivity Sync";
constexpr char kExporter[] = "KXS::RoutingUI::MarlistraZEQXMLExporter";
constexpr char kImporter[] = "KXS::RoutingUI::MarlistraZEQXMLImporter";
constexpr char kExportingStatus[] = "Exporting Routing Data";
// The one code that export_to_pdm reports and then carries on from; an error with any other code
// is thrown on after the recovery.
constexpr ErrorCode kReportedPdmError = ErrorCode{920007};
// ZEQXML files to the host's file layer.
constexpr int kZeqxmlFileType = static_cast<int>(HostFileType::kZeqxml);

// Keeps a missing attribute apart from one that holds an empty text: the first gives no value, the
// second an empty string.
std::optional<std::string> text_attribute(Tag part, const char* title) {
  const std::optional<CharxValue> value =
      KXS::Routing::AttributesManager::GetAttribute(part, title);
  if (!value) return std::nullopt;
  return value->GetString();
}

void print_timer(std::string_view operation, const ClockTimer& timer) {
  if (!DEBUG_ask_flag("ROUTE_zeqxml")) return;
  ERROR_lprintf(formatted("%s: %f seconds\n", operation, CLOCK_read_timer(timer)));
}

// The flag that prints the timings also keeps the exported file on disk, so one switch leaves both
// for inspection.
bool keeps_export_file() { return DEBUG_ask_flag("ROUTE_zeqxml"); }

void delete_export_file(const std::string& file) {
  if (!keeps_export_file()) CFI_delete_file(file, HostFileType::kZeqxml);
}

// True means that the user accepts the export to the imported revision. With "B" configured and
// "A" imported, OK answers true and the export goes to "A".
bool reports_revision_conflict(const std::string& item, const std::string& configured,
                               const std::string& imported) {
  return mtWarningDialog(
             "Revision Conflict",
             {formatted("The configured revision (\"%s\") of item \"%s\" is not", configured, item),
              formatted("the revision (\"%s\") that you imported into Routing Electrical.",
                        imported),
              formatted("Press OK to continue with this export to revision \"%s.\"", imported),
              formatted("Otherwise, to export to revision \"%s,\" press Cancel, import from "
                        "revision \"%s,\" then export.",
                        configured, configured)},
             {{"OK", Response::kOk}, {"Cancel", Response::kCancel}}) == Response::kOk;
}

// Lets the PDM system take the structure from the file. Answers whether it did: a failure is
// logged and shown, and the export goes no further.
bool synchronise_structure(Tag part, const std::string& file, std::string& structure_file,
                           std::string_view title) {
  // The revision is unlocked for the synchronisation and locked again at the end, also when the
  // call returns an error code. If something throws in between, the catch block in export_to_pdm
  // updates the dates and sets the lock instead.
  KXMGR_VQ_unlock_reprev(part);
  // A part that is not yet published has its structure exported once and is then added to the
  // publish set, so the next export skips this block.
  if (!electrical::ROUTE_zeqxml_is_part_published(part)) {
    // The name goes into the caller's variable before the file is written, so the caller knows
    // what to delete. It stays empty for a published part.
    structure_file = electrical::ROUTE_zeqxml_create_electrical_zeqxml_file_name(part) + ".tmp";
    UI_ENAV_pdm_export_structure(part, structure_file, kElectricalHarnessDataset);
    electrical::ROUTE_zeqxml_insert_into_publish_set(part);
  }
  mtStatusArea("PDM is importing Routing data");
  const ClockTimer timer = CLOCK_create_timer();
  // The call answers with an integer in which 0 is success; any other value is logged as a number
  // and shown as the translated text of that error code.
  const int result = KXMGR_sync_struct_imp_zeqxml(file);
  print_timer("KXMGR_sync_struct_imp_zeqxml", timer);
  if (result != 0) {
    ERROR_lprintf(
        formatted("*** Marlistra Integration API failed.  KXMGR_sync_struct_imp_zeqxml "
                  "returned error code %d.\n",
                  result));
    mtErrorDialog(title, ERROR_decode_translated(static_cast<ErrorCode>(result)));
  }
  KXMGR_VQ_update_table_dates(part);
  KXMGR_VQ_lock_reprev(part);
  return result == 0;
}

// With a logical item, the exporter gets a null part and the item and revision; without one, it
// gets the part and two empty texts. The event is recorded after the export, so an export that
// throws leaves none. The timer is the caller's and started before this call, so the printed time
// includes deleting an old file and recording the event.
void export_zeqxml(Tag part, const std::string& file, const LogicalItem* logical,
                   const ClockTimer& timer) {
  if (UI_ELEC_route_list_file_exists(file)) CFI_delete_file(file, HostFileType::kZeqxml);
  electrical::ROUTE_zeqxml_set_create_new_marlistra_ids(true);
  if (logical) {
    electrical::ROUTE_zeqxml_export_elec_data(kNullTag, file, logical->item, logical->revision);
  } else {
    electrical::ROUTE_zeqxml_export_elec_data(part, file, "", "");
  }
  electrical::CreateHistoricalEvent(electrical::HistoricalEventKind::kExported, file,
                                    kZeqxmlFileType);
  print_timer("ROUTE_zeqxml_export_elec_data", timer);
}

}  // namespace

// Without an application view this asserts and answers false. Otherwise the PDM session must be
// active before its capability is asked for.
bool UI_ENAV_is_pdm_routing_supported() {
  if (!ROUTE_ask_current_app_view()) {
    ERROR_assert(false, "appView != nullptr");
    return false;
  }
  return RTENV_ask_kxmanager_active() && KXMGR_is_vqrout_capability_supported();
}

bool UI_ENAV_has_zeqxml_dataset_settings() {
  const AppView* view = ROUTE_ask_current_app_view();
  if (!view) {
    ERROR_assertion_failed("Never condition true: appView == nullptr");
    return false;
  }
  const ZeqxmlDatasetSettings settings = ROUTE_ask_app_view_zeqxml_dataset(view);
  // All three settings are needed: a type and a relation without a named reference type still
  // count as not set up.
  return !settings.type.empty() && !settings.relation.empty() &&
         !settings.named_reference_type.empty();
}

bool UI_ENAV_is_work_part_managed() {
  const PdmPartName name = KXMGR_decode_file_string_for_part_number_and_rev_name(
      PART_ask_filename_of_part(CONTEXT_ask_work_part()));
  // Only the part number from the file name is looked up; the revision in the name plays no part
  // in the answer.
  return KXMGR_ask_part_tag(name.number).has_value();
}

// Fills only what the part has. A field whose attribute is missing keeps the value that the caller
// put there, so a fresh LogicalItem stays empty for a part that was never linked to an item.
void UI_ENAV_ask_logical_item_attributes(LogicalItem& logical) {
  const Tag part = CONTEXT_ask_work_part();
  if (auto item = text_attribute(part, kItemAttribute)) logical.item = *item;
  // Import from PDM writes the revision under the other title; without this one, read that.
  auto revision = text_attribute(part, kRevisionAttribute);
  // The second title is read only when the first is missing altogether; a first attribute with an
  // empty text is still used.
  if (!revision) revision = text_attribute(part, kImportedRevisionAttribute);
  if (revision) logical.revision = *revision;
}

// True means that the export can go to the logical item. Without an item, or when PDM knows no
// such item or no configured revision of it, the answer is false and no question is asked. The
// fields of logical may be filled even then, so the caller must go by the answer and not by the
// fields.
bool UI_ENAV_check_configured_revision(LogicalItem& logical) {
  UI_ENAV_ask_logical_item_attributes(logical);
  if (logical.item.empty()) return false;
  const std::optional<PdmItem> item = KXMGR_ask_part_tag(logical.item);
  const std::optional<PdmRevision> configured =
      item ? KXMGR_ask_configured_rev(*item) : std::nullopt;
  if (!configured) return false;
  const std::string configured_id = KXMGR_ask_part_revision_id(*configured);
  // Equal revisions need no question: "B" configured and "B" on the part answers true at once,
  // whereas "A" on the part brings up the conflict dialog.
  if (configured_id == logical.revision) return true;
  return reports_revision_conflict(logical.item, configured_id, logical.revision);
}

void UI_ENAV_pdm_export_structure(Tag part, const std::string& file,
                                  const std::string& dataset_type) {
  if (!UI_ENAV_is_pdm_routing_supported()) return;
  const electrical::ZeqxmlPartName name = electrical::ROUTE_zeqxml_decode_part_name(part);
  mtStatusArea("PDM is exporting Routing Data");
  try {
    KXMGR_sync_struct_exp_zeqxml(name.item, name.revision, 1, dataset_type, file);
  } catch (const KXS::Error::Exception& error) {
    // Errors that are not marked for rethrowing are reported and end here, so the status line
    // below is cleared for them too.
    if (error.ShouldRethrow()) throw;
    error.Report();
  }
  mtClearStatusArea();
}

// Unsupported PDM routing ends the command silently, while missing settings or missing data are
// shown as errors. The checks run before the status line is set, so an early return leaves no
// message standing there.
void UI_ENAV_export_zeqxml_to_marlistra() {
  if (!UI_ENAV_is_pdm_routing_supported()) return;
  if (!UI_ENAV_has_zeqxml_dataset_settings()) {
    return UIFW_display_error(ErrorCode::kRouteNoZeqxmlExportSettings);
  }
  if (!ROUTE_PartHasDataToExport(CONTEXT_ask_work_part())) {
    return UIFW_display_error(ErrorCode::kRouteNoDataToExport);
  }
  mtStatusArea(Localize("ZlFileSelectWithContextDialogStatusAreaExportPrompt1", kExportingStatus,
                        "Electrical connection/component navigator"));
  // Both branches run the same command. The bracket is opened only when kxUIifSpecial() answers
  // false, and it closes with the end of its block.
  if (kxUIifSpecial()) {
    UIFW_edit_command(kExporter, BlockArgument{});
  } else {
    const SpecialBracket bracket;
    UIFW_edit_command(kExporter, BlockArgument{});
  }
  mtClearStatusArea();
}

void UI_ENAV_import_zeqxml_from_marlistra() {
  if (!UI_ENAV_is_pdm_routing_supported()) return;
  if (!UI_ENAV_has_zeqxml_dataset_settings()) {
    return UIFW_display_error(ErrorCode::kRouteNoZeqxmlImportSettings);
  }
  const auto session = journaled<VQOpen::Session>();
  // Set before the command runs, so that what the import changes can be undone as one step.
  const MarkId mark =
      session.SetUndoMark(MarkVisibility::kVisible,
                          Localize("ImportZEQXMLFromMarlistra", "Import ZEQXML from Marlistra",
                                   "Electrical connection/component navigator"));
  Response response = Response::kOk;
  {
    // The inner block closes the bracket as soon as the command has ended, before the undo mark is
    // dealt with. The response is declared outside so that it outlives the block.
    const SpecialBracket bracket;
    response = UIFW_create_command(kImporter);
  }
  // A cancelled import has no step worth keeping, so its mark is removed from the undo list.
  if (response == Response::kCancel) session.DeleteUndoMark(mark);
  mtClearStatusArea();
}

void UI_ENAV_export_to_pdm(std::string_view title) {
  // An unmanaged part or one without data is refused with a message; an inactive PDM session or a
  // missing capability ends the command silently. No file is written before all these checks have
  // passed.
  if (!UI_ENAV_is_work_part_managed())
    return UIFW_display_error(ErrorCode::kRouteWorkPartNotManaged);
  const Tag part = CONTEXT_ask_work_part();
  if (!ROUTE_PartHasDataToExport(part)) return UIFW_display_error(ErrorCode::kRouteNoDataToExport);
  if (!RTENV_ask_kxmanager_active() || !KXMGR_is_vqrout_capability_supported()) return;
  LogicalItem logical;
  // Decides the form of the export: to the logical item when true, else to the part itself, for
  // which export_zeqxml gets a null pointer.
  const bool to_logical_item = UI_ENAV_check_configured_revision(logical);
  mtStatusArea(kExportingStatus);
  const std::string file = electrical::ROUTE_zeqxml_create_electrical_zeqxml_file_name(part);
  std::string structure_file;
  // Starts as true and changes only when the PDM call reports failure. With the debug flag that
  // skips the PDM step, the offer to save is therefore still made.
  bool synchronised = true;
  const ClockTimer timer = CLOCK_create_timer();
  try {
    export_zeqxml(part, file, to_logical_item ? &logical : nullptr, timer);
    if (!DEBUG_ask_flag("ROUTE_zeqxml_without_marlistra")) {
      synchronised = synchronise_structure(part, file, structure_file, title);
    }
  } catch (const KXS::Error::Exception& error) {
    ERROR_lprintf(formatted("%s: %s\n", "exchange_pdm.cpp", error.what()));
    // The same timer has run since before the export, so this time covers everything up to the
    // error.
    print_timer("KXMGR_sync_struct_imp_zeqxml__ERROR_RECOVER", timer);
    // The error may have struck while the revision was unlocked, so the dates are updated and the
    // lock is set here, before anything is thrown on.
    KXMGR_VQ_update_table_dates(part);
    KXMGR_VQ_lock_reprev(part);
    delete_export_file(file);
    if (error.ShouldRethrow() || error.askCode() != kReportedPdmError) throw;
    error.Report();
  }
  // Only a part that was not yet published has a structure file; for the others the name is empty
  // and there is nothing to delete.
  if (!structure_file.empty()) CFI_delete_file(structure_file, HostFileType::kZeqxml);
  delete_export_file(file);
  if (synchronised) UI_ELEC_ask_save_after_zeqxml_export();
  mtClearStatusArea();
}

// The item and revision already on the part are offered as the first choice. The response tells
// whether an item was chosen, not whether PDM wrote the file: an error that is only reported still
// returns kOk. After a cancel, logical holds what was read from the part.
Response UI_ENAV_select_logical_item(const std::string& file, const std::string& dataset_type,
                                     LogicalItem& logical) {
  UI_ENAV_ask_logical_item_attributes(logical);
  const std::optional<KXMGR_part_id> chosen = UI_KXMGR_uicomp_file_select_dialog(
      "Select Logical Item", "Select item that holds bool    electrical data",
      PdmSelectionKind::kItemRevision, false, {logical.item, logical.revision});
  const Response response = chosen ? Response::kOk : Response::kCancel;
  if (chosen) {
    logical = {chosen->item, chosen->revision};
    try {
      const Tag part = CONTEXT_ask_work_part();
      using KXS::Routing::AttributesManager::SetAttribute;
      // Storing the choice on the part lets the next selection start from it and lets
      // export_to_pdm find the item to write to.
      SetAttribute(part, kItemAttribute, CharxValue{logical.item},
                   KXS::Routing::AttributesManager::SourceCategory::kRouting);
      SetAttribute(part, kImportedRevisionAttribute, CharxValue{logical.revision},
                   KXS::Routing::AttributesManager::SourceCategory::kRouting);
      mtStatusArea("PDM is exporting Routing Data");
      KXMGR_sync_struct_exp_zeqxml(logical.item, logical.revision, 1, dataset_type, file);
    } catch (const KXS::Error::Exception& error) {
      if (error.ShouldRethrow()) throw;
      error.Report();
    }
  }
  mtClearStatusArea();
  return response;
}

void UI_ENAV_import_from_pdm() {
  const std::string title =
      Localize("ImportUpdateFromPDMBlockMsgTitle", "Import from PDM", kNavigatorContext);
  // Both Quorex checks come before the selection dialog, so a refused import has changed no
  // attributes of the part.
  if (UI_ENAV_is_quorex_connected_mode()) return UI_ENAV_warn_quorex_mode_on(title);
  if (!UI_ROUTE_check_quorex_bundle_stocks(
          Localize("ImportUpdateFromPDMNotSupportedMsg", "Import from PDM", kNavigatorContext))) {
    return;
  }
  const std::string exported =
      electrical::ROUTE_zeqxml_create_electrical_zeqxml_file_name(CONTEXT_ask_work_part()) + ".pdm";
  // A new temporary name holds no file yet.
  CFI_delete_file(exported, HostFileType::kZeqxml);
  LogicalItem logical;
  // PDM writes the file during this call, so the name must be fixed and cleared of any older file
  // beforehand.
  if (UI_ENAV_select_logical_item(exported, kElectricalHarnessDataset, logical) != Response::kOk) {
    return;
  }
  ErrorCode code = ErrorCode::kOk;
  // This call answers with a mark and puts the reason for a failure into code, so the missing mark
  // is turned into an exception here. Without a mark, the rollback below would have nothing to
  // return to.
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, kSyncMark, &code);
  if (mark == kNoMark) ERROR_raise(code, formatted("cannot set UNDO mark for %s", kSyncMark));
  const electrical::ConnectivitySynchronization synchronization;
  tidy_on_failure(
      [&] {
        const std::string file =
            electrical::FindZEQXMLFile(exported, logical.item, logical.revision);
        electrical::ROUTE_zeqxml_import_elec_data(file, electrical::ImportMode::kUpdate);
        // Item and revision are simply joined, so "H1" and "A" give "H1A". The synchronisation is
        // given the same text as the recorded event, so the two must not be built differently.
        const std::string event = logical.item + logical.revision;
        electrical::CreateHistoricalEvent(electrical::HistoricalEventKind::kImported, event,
                                          kZeqxmlFileType);
        mtStatusArea("Synchronizing with existing objects");
        // Runs after the import, since it matches the data just read with the objects already in
        // the part.
        synchronization.SynchronizeObjects(event);
        synchronization.CleanUp();
      },
      [&] {
        // The order matters: the synchronisation is cleaned up, the part is rolled back to the
        // mark, and only then is the mark deleted, because the rollback needs it.
        synchronization.CleanUp();
        UNDO_KX_undo_to_mark_no_status(mark);
        UNDO_KX_delete_mark(mark);
      });
  UNDO_KX_delete_mark(mark);
  mtClearStatusArea();
}
