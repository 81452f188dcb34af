// What Characteristic Search lists of one entry of the part library.
#include "stock/characteristics/library_entry.h"

#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/info_text.h"
#include "host/routing/materials.h"
#include "host/routing/part_library.h"
#include "host/siblings/part_preview.h"
#include "host/siblings/pdm.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "host/system/runtime_environment.h"
#include "host/ui/application_id.h"
#include "host/ui/messages.h"

namespace {

// Shows the user what a library entry holds: its characteristics as text in the listing window,
// the preview image of its part, and a warning when its material cannot be assigned. The three
// public functions are independent of each other and start from the entry's map alone. For the
// preview, a name found in the map is turned into a file name, by way of the part manager when
// that is active and by way of the directories otherwise.
std::string listing_line(const std::string& title, const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kInteger:
      return formatted("%-20s = %d\n", title, value.GetInteger());
    case CharxType::kReal:
      return formatted("%-20s = %f\n", title, value.GetReal());
    default:
      return formatted("%-20s %s\n", title, value.GetString());
  }
}

// In logical routing the symbol's name goes first; an entry without one falls back to its part
// name.
std::string part_name_of(const CharxMap& entry) {
  const bool schematic = APP_is_current_application(ApplicationId::kLogicalRouting);
  const std::string name = schematic ? ROUTE_FindSymbolNameInCharx(entry) : "";
  return name.empty() ? ROUTE_FindPartNameInCharx(entry) : name;
}

// That of the part's configured revision; empty when there is none.
std::string managed_file_of(const std::string& name) {
  const std::string number = KXMGR_decode_file_string_for_part_number_and_rev_name(name).number;
  const std::optional<PdmItem> part = KXMGR_ask_part_tag(number);
  // Each lookup needs the one before. An unknown part, or one without a configured revision, ends
  // in an empty name, for which preview_of answers no image.
  const std::optional<PdmRevision> revision = part ? KXMGR_ask_configured_rev(*part) : std::nullopt;
  return revision ? KXMGR_encode_part_filename({number, KXMGR_ask_part_revision_id(*revision)})
                  : "";
}

std::string native_file_of(const std::string& name) {
  // A name that has a directory is used as it stands; a bare one is searched for.
  return PART_get_leaf(name).directory.empty() ? ROUTE_find_part_in_path(name) : name;
}

}  // namespace

void list_entry(const CharxMap& entry) {
  std::string text = ROUTE_FindPartNumberInCharx(entry);
  if (!text.empty()) ROUTE_add_info_newline(text);
  ROUTE_add_info_delimiter(text);
  ROUTE_add_info_newline(text);
  // One pass per type puts integers first, then reals, then strings. A string A, a real B of 2.5
  // and an integer C come out as C, B, A, with B written as 2.500000.
  for (const CharxType type : {CharxType::kInteger, CharxType::kReal, CharxType::kString}) {
    for (const auto& [title, value] : entry) {
      if (value.GetType() == type) text += listing_line(title, value);
    }
  }
  ROUTE_add_info_newline(text);
  listUIaddLine(text);
}

std::string preview_of(const CharxMap& entry) {
  const std::string name = part_name_of(entry);
  if (name.empty()) return "";
  const std::string file =
      RTENV_ask_kxmanager_active() ? managed_file_of(name) : native_file_of(name);
  return file.empty() ? "" : UI_PREV_read_preview_image(file, "images/preview").value_or("");
}

void check_stock_material(const CharxMap& entry) {
  using namespace KXS::Routing;
  if (entry.empty()) return;
  // The material check takes an object and not a map, so the entry is put on a temporary holder,
  // and the status is read while that still exists.
  const Tag scratch =
      unjournaled<VQOpen::Routing::RouteManager>().CreateAttributeHolder(CONTEXT_ask_work_part());
  AttributesManager::SetAttribute(scratch, entry, AttributesManager::SourceCategory::kNone);
  const MaterialStatus status = MaterialAssigner::GetMaterialAttributeStatus(scratch);
  // Gone at once: left for the next update, an undo of that update would bring it back.
  om::destroy(scratch);

  const ErrorCode code = MaterialAssigner::TranslateMaterialStatusToErrorCode(status);
  if (code == ErrorCode::kOk) return;
  const KXS::UString title =
      KXS::System::L10N::Localize("uiRouteAttributeSearchValidateStockMaterialMessageDialogTitle",
                                  "Material Assignment", "UI_ROUTE_AttributeSearch");
  MT_user_controlled_message("Route_Attribute_Search_ValidateStockMaterial_Alert",
                             MessageType::kWarning, title, ERROR_decode_translated(code));
}
