// The parts list itself is the routing model's; this file finds its format and has it placed.
#include "stock/bill_of_materials.h"

#include "framework/services/companions.h"
#include "framework/services/plugin_call.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/files.h"
#include "host/routing/application_view.h"
#include "host/routing/parts_list.h"
#include "host/routing/tolerance.h"
#include "host/siblings/pdm.h"
#include "host/siblings/tables.h"
#include "host/system/environment.h"
#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection.h"
#include "host/undo/undo.h"

namespace {

using namespace KXS::Routing;
using KXS::Error::Severe;

// Makes a routing parts list from a format part and lets the user place it on the screen. The
// format part is searched for by name and loaded if need be, the list is created from it, and a
// dialog waits for a position. Giving up deletes the list, while an exception rolls back to the
// undo mark set at the start. A missing format part does not stop the command: creation is still
// tried with a null part, and the user is told if the result is not the one asked for.
constexpr char kTitle[] = "Routing Bill of Materials";

bool has_parts_list(Tag part) {
  // Lets the caller pass the work part without checking that there is one.
  if (part == kNullTag) return false;
  if (PLIST_get_single_plist(part) != kNullTag) return true;
  for (const Tag table : RM_cycle_entities_by_type(part, EntityType::kTabularNote)) {
    if (RM_ask_entity_subtype(table) == kPartsListSubtype) return PLIST_is_parts_list(table);
  }
  return false;
}

void refuse_second_list() {
  mtErrorDialog(
      "Multiple Parts List Error",
      {"Cannot create multiple parts lists when the KXII_UPDATE_ALL_ID_SYMBOLS_WITH_PLIST "
       "variable is turned on.",
       "To create another parts list, set this variable to 0."});
}

std::string format_part_name() {
  if (std::string name = GetBomTemplateName(); !name.empty()) return name;
  ERROR_lprintf(
      "No Bom_Format_Part defined in the Routing Electrical Application View. Using default "
      "template part names.\n");
  // Any unit other than inches gets the millimetre template.
  return ROUTE_ask_part_units() == PartUnits::kInches ? "bom_format_inch.prt" : "bom_format_mm.prt";
}

// A name that is on neither search path is answered as it is.
std::string locate(const std::string& name) {
  // A name that brings its own directory is taken literally and not searched for.
  if (!PART_get_leaf(name).directory.empty()) return name;
  for (const char* variable : {"KXII_ROUTING_BOM_PATH", "KXII_TABLE_TEMPLATES"}) {
    // A variable that is not set stands for the current directory. If only KXII_TABLE_TEMPLATES is
    // set, a file in the current directory is therefore found before one in the template folders.
    const std::string folders = ENV_translate_variable(variable).value_or(".");
    if (const std::optional<std::string> file = DIRPATH_find_file(folders, name)) return *file;
  }
  return name;
}

struct FormatPart {
  Tag part = kNullTag;  // null when none could be found or loaded
  // Tells create_parts_list whether to unload the part afterwards. It stays false for a part that
  // was already in the session, which must remain loaded.
  bool was_loaded_for_this = false;
};

FormatPart load_format_part(const std::string& file, const std::string& name) {
  try {
    return {.part = PART_load(file), .was_loaded_for_this = true};
  } catch (const Severe& error) {
    // A failed load is only logged, and the null part returned lets the command go on without a
    // format. Exceptions of other types pass through to UI_ROUTE_BOM_create.
    ERROR_lprintf(formatted("Could not import parts list format part named %s.\n", name));
    ERROR_lprintf(formatted("Error: %s\n", ERROR_decode(error.askCode())));
    return {};
  }
}

FormatPart UI_ROUTE_BOM_find_format_part() {
  const std::string name = format_part_name();
  if (const std::optional<std::string> file = KXMGR_decode_cli_part_file(locate(name))) {
    // Asked before the disk is looked at, so a part that is already loaded is used as it is in the
    // session and never marked for unloading.
    if (const Tag loaded = PART_ask_tag_of_filename(*file)) return {.part = loaded};
    if (CFI_file_exists(*file)) return load_format_part(*file, name);
  }
  ERROR_lprintf(formatted("Could not find parts list format part named %s.\n", name));
  return {};
}

void report_creation_failure(BomStatus status) {
  const std::string name = GetBomTemplateName();
  std::string message = nat110("Could not create Routing Bill of Materials from template");
  // The name is empty when no template is defined and a default name was used; the sentence then
  // simply ends.
  message += name.empty() ? "." : " " + name;
  if (status == BomStatus::kGeneric) message += nat110("\nCreated generic parts list instead.");
  mtInformationDialog(kTitle, message);
}

// The null tag when none could be made.
Tag create_parts_list() {
  const FormatPart format = UI_ROUTE_BOM_find_format_part();
  const CreatedBom created = Routing_CreateRoutingBOM(format.part);
  // Must wait until the list has been created, since creation reads the format part.
  if (format.was_loaded_for_this) PART_unload(format.part);
  // A status other than kCreated does not mean that there is no list: a generic one can come back,
  // and it is placed like any other.
  if (created.status != BomStatus::kCreated) report_creation_failure(created.status);
  return created.list;
}

// False when the user gives up.
bool place(Tag list) {
  GraphicsSelection selection;
  Registration shown_at_cursor;
  Dialog dialog{.cue = "Indicate a position for a new Routing Bill of Materials",
                .items = {item::selection(selection)},
                .navigation = {.ok = NavState::kInsensitive, .back = NavState::kInsensitive}};
  dialog.on_start = [&] {
    // The list follows the cursor for as long as this registration is held. It is dropped once a
    // position is given, or on return if the user gives up.
    shown_at_cursor = sibling<KXS::Table::ITableDisplay>().ShowAtCursor(list);
  };
  SEL_set_defaults(selection, Gestures::kPosition, {}, [&](const SelectionEvent& event) {
    // The origin is set before the list is displayed, so that it appears at the indicated place.
    TABNOT_set_origin(list, UIPOS_in_wcs_plane_with_snap(event.pick));
    TABNOT_display(list);
    shown_at_cursor.reset();
    // The OK button is insensitive, so indicating a position is what ends the dialog with kOk;
    // place takes any other response as giving up.
    mtEndDialog(dialog, Response::kOk);
  });
  return mtDialogExtended(dialog) == Response::kOk;
}

void create_and_place() {
  const Tag list = create_parts_list();
  if (list == kNullTag) return;
  if (!place(list)) {
    // The list exists before it is placed, so giving up has to remove it. Logging only marks it;
    // the update carries out the deletion.
    UPDATE_log_entity_to_delete(list);
    UPDATE_do_update_no_message();
    return;
  }
  mtStatusArea("Parts List Section");
  Routing_UpdateBOMFromCustomerDefaults(list);
}

}  // namespace

void UI_ROUTE_BOM_create() {
  // A second list is refused only while symbols are updated with the parts list; otherwise the
  // part is not even examined.
  if (PLIST_update_symbols_with_plist_state_in_on() && has_parts_list(CONTEXT_ask_work_part())) {
    return refuse_second_list();
  }
  // Set before anything is created, so that the undo below removes whatever was made up to the
  // exception.
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, kTitle);
  try {
    create_and_place();
  } catch (const std::exception& error) {
    UNDO_KX_undo_to_mark_no_status(mark);
    // The exception ends here, after the undo, so route_bill_of_materials still goes on to the
    // plug-in.
    Severe::Convert(error).Report();
  }
}

void UI_ROUTE_BOM_call_plugin() {
  PluginData unused;
  call_plugin(PluginReason::kBillOfMaterials, unused);
}
