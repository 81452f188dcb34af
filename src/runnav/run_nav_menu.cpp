// The run navigator's menus: the menu of the tree's background, with its Columns sub-menu, and
// what the menus of all nodes share.
#include "runnav/run_nav_menu.h"

#include <algorithm>

#include "framework/services/ui_helpers.h"
#include "host/part/assembly.h"
#include "host/part/attributes.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/control_points.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "host/routing/switches.h"
#include "host/system/text.h"
#include "host/ui/application_id.h"
#include "host/ui/listing_device.h"
#include "host/ui/menubar.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_columns.h"
#include "runnav/run_nav_selection.h"

namespace {

using Entry = TL_menu_entry_s;
using namespace KXS;

// The text is used as it stands. Callers pass either text already translated or English that a
// later NAV_create_translated_menu call translates.
Entry command(int id, std::string text) { return {.command = id, .text = std::move(text)}; }
// A separator may carry an id, which lets RUN_NAV_set_entry_flag find it like a command. Without
// one it has the id 0.
Entry separator(int id = 0) { return {.command = id, .kind = Entry::Kind::kSeparator}; }

// The entries that need an idle user interface.
constexpr int kIdleOnlyCommands[] = {kCreateRunCommand,
                                     kCreateRoutingCommand,
                                     kFindRunCommand,
                                     kFindActiveRunCommand,
                                     kFindItemCommand,
                                     kFindByAttributesCommand,
                                     kClearCompareStatusCommand,
                                     kResolveDiscrepanciesCommand};

// Both titles have the same English text but different catalogue keys, so their translations can
// differ. As function statics they are localized once, at the first call, and kept from then on.
std::string find_active_run_title(bool with_export) {
  static const std::string kPlain = System::L10N::Localize(
      "FindActiveRunTitle", "Find Active Run", "Routing->Run Navigator->Find Active Run");
  static const std::string kWithExport = System::L10N::Localize(
      "FindActiveRunTitleRestore", "Find Active Run", "Routing->Run Navigator->Find Active Run");
  return with_export ? kWithExport : kPlain;
}

// The first column cannot be hidden; the others are checks.
Entry columns_submenu(const RUN_NAV_module_root& root) {
  TreeMenu entries;
  bool first = true;
  for (const NAV_column* column : root.ask_column_data()) {
    // Unknown column types are skipped before the first flag is cleared, so the greyed entry is
    // the first known column, even if unknown ones stand before it.
    if (!RUN_NAV_is_known_column_type(column->ask_type())) continue;
    Entry entry = command(kColumnsCommand, column->ask_title());
    // The column entries share one command id, so this pointer is what tells them apart in
    // OnMenuCommand. The entry does not own the column, which has to outlive the menu.
    entry.data = const_cast<NAV_column*>(column);
    // Known columns A, B and C, with B shown and C hidden, come out as greyed, chosen and
    // unchosen.
    entry.flags = first ? Entry::kGreyed : column->ask_shown() ? Entry::kChosen : Entry::kUnchosen;
    entries.push_back(entry);
    first = false;
  }
  entries.push_back(separator());
  entries.push_back(command(kConfigureColumnsCommand, nat110("Configure...")));
  // The sub-menu's own entry has the same id as its columns but no data, so OnMenuCommand does not
  // take it for a column.
  Entry submenu = command(kColumnsCommand, nat110("Columns"));
  submenu.kind = Entry::Kind::kSubmenu;
  submenu.submenu = std::move(entries);
  return submenu;
}

// The labels stay in English, as GetContextMenu translates the whole list in one go. The last
// separator divides them from the entries that it appends afterwards.
TreeMenu background_menu(bool with_export) {
  TreeMenu menu{command(kImportRunsCommand, "Import Runs"),
                command(kCreateRunCommand, "Create Run"),
                command(kCreateRoutingCommand, "Create Routing"),
                separator(kSeparatorCommand),
                command(kFindRunCommand, "Find Run"),
                command(kFindActiveRunCommand, "Find Active Run"),
                command(kFindItemCommand, "Find Item"),
                command(kFindByAttributesCommand, "Find by Attributes"),
                separator(),
                command(kCompareCommand, "Compare"),
                command(kClearCompareStatusCommand, "Clear Compare Status"),
                command(kResolveDiscrepanciesCommand, "Resolve Discrepancies"),
                command(kAssembleCommand, "Assemble"),
                separator(),
                command(kCollapseAllCommand, "Collapse All"),
                command(kExpandAllCommand, "Expand All"),
                separator(),
                command(kExportToBrowserCommand, "Export to Browser"),
                command(kExportToSpreadsheetCommand, "Export to Spreadsheet")};
  if (with_export) menu.push_back(command(kExportZeqxmlCommand, "Export ZEQXML"));
  menu.push_back(separator());
  return menu;
}

// Both ranges include their ends and rest on the numeric order of the command ids. A new id
// reaches its button only if it falls inside one of them.
bool is_button_command(int id) {
  return (id >= kCreateRunCommand && id <= kFindByAttributesCommand) ||
         (id >= kCompareCommand && id <= kConfigureColumnsCommand);
}

// Four left-aligned columns of 35, 10, 25 and 25 characters. The heading and the member lines
// share it so that they line up, but a longer text is not cut and pushes the rest of its line to
// the right.
constexpr char kSpoolListingFormat[] = "%-35s%-10s%-25s%-25s";

// A missing attribute gives an empty text, which leaves a blank column in the spool listing.
std::string attribute_text(Tag object, const std::string& title) {
  const auto value = Routing::AttributesManager::GetAttribute(object, title);
  return value ? ROUTE_GetCharxValueStr(*value) : std::string{};
}

void list_component(Tag component) {
  bui_Object_ListInfo_odb(component);
  base_ListWin_OutputString(nat110("Component Name"), ASSY_ask_name_for_part_occ(component));
  base_ListWin_OutputString(
      nat110("Part Name"),
      PART_name_for_display(PART_ask_filename_of_part(OCC_ask_part_of_part_occ(component)),
                            PartNameForm::kLeaf));
  base_ListWin_OutputSep();
  // Only the titles are taken from this list. Each value is read again through attribute_text,
  // which turns it into text for the listing.
  for (const auto& attribute : KXS::Attr::GetUserAttributes(component)) {
    base_ListWin_OutputString(attribute.title, attribute_text(component, attribute.title));
  }
}

// The spool's id, then a line on each member: its reference id, its kind and its two positions.
void list_spool(const RUN_NAV_spool_set& spool) {
  base_ListWin_OutputLine(
      formatted("%s%s: %s", nat110("Spool Number"), std::string(10, ' '), spool.ask_spool_id()));
  base_ListWin_OutputPrintf(kSpoolListingFormat, nat110("Item"),
                            without_catalogue_marks(nat110("##331Type")), nat110("Spool Position"),
                            nat110("Run Position"));
  base_ListWin_OutputSep();
  for (const Tag member : spool.ask_objects()) {
    // Any member that is not a stock is listed as a component. The marks stay on the text for
    // nat110 and are taken off its result, so the two calls must keep this order.
    const std::string kind = Routing::IsStock(member) ? "##11Stock" : "##39Component";
    base_ListWin_OutputPrintf(kSpoolListingFormat, ROUTE_run_ask_item_ref_id(member).value_or(""),
                              without_catalogue_marks(nat110(kind)),
                              attribute_text(member, "SPOOL_POSITION"),
                              attribute_text(member, "RUN_POSITION"));
  }
}

// A stock by its first body, or its first segment when it has none.
void list_stock(Tag stock) {
  const Tags bodies = ROUTE_stock_ask_bodies(stock);
  const Tags segments = ROUTE_stock_ask_segments(stock);
  if (!bodies.empty()) return bui_Object_ListInfo_odb(bodies.front());
  // A stock with neither bodies nor segments lists nothing.
  if (!segments.empty()) bui_Object_ListInfo_odb(segments.front());
}

// The kinds are tried in turn and the first that fits returns, so the order decides for an object
// that would pass more than one test.
void list_one(Tag object) {
  if (Routing::IsRun(object)) return ROUTE_run_list_run_info(object);
  if (Routing::IsRouting(object)) return ROUTE_run_list_routing_info(object);
  if (ROUTE_is_route_stub_item(object)) {
    const Tag placed = ROUTE_stub_item_ask_item_tag(object);
    // A stub item is listed by the component placed for it, or as itself when there is none.
    return placed ? list_component(placed) : bui_Object_ListInfo_odb(object);
  }
  if (const auto* spool = om::find<RUN_NAV_spool_set>(object)) return list_spool(*spool);
  if (OCC_is_part_occurrence(object)) return list_component(object);
  if (Routing::IsControlPoint(object)) {
    const Tag run = ROUTE_run_return_owning_run(object);
    // A control point shows the information of the run that owns it, and its own only when it has
    // no run.
    return run ? ROUTE_run_list_run_info(run) : bui_Object_ListInfo_odb(object);
  }
  if (Routing::IsStock(object)) return list_stock(object);
  // An assembly-transform context, by the objects that it shows.
  const auto shown = RUN_NAV_ask_associated_displayable_objs(object);
  for (const Tag one : shown->tags()) bui_Object_ListInfo_odb(one);
}

}  // namespace

TreeMenu RUN_NAV_common_menu() {
  return NAV_create_translated_menu({command(kHideCommand, "Hide"), command(kShowCommand, "Show"),
                                     separator(kSeparatorCommand),
                                     command(kInformationCommand, "Information")});
}

// Gives the other menu sources the same entry as command() makes here. The flags replace the
// entry's flags as a whole.
TL_menu_entry_s RUN_NAV_menu_command(int id, std::string text, unsigned flags) {
  Entry entry = command(id, std::move(text));
  entry.flags = flags;
  return entry;
}

TL_menu_entry_s RUN_NAV_menu_separator(int id) { return separator(id); }

void RUN_NAV_set_entry_flag(TreeMenu& menu, int id, unsigned flag, bool on) {
  for (Entry& entry : menu) {
    // Each entry with the id is changed, not just the first, and sub-menus are searched as well.
    // With flags 5 and flag 4, switching off leaves 1 and switching on again gives 5. The other
    // bits stay untouched.
    if (entry.command == id) {
      entry.flags = on ? entry.flags | flag : entry.flags & ~flag;
    }
    RUN_NAV_set_entry_flag(entry.submenu, id, flag, on);
  }
}

void RUN_NAV_set_entry_hidden(TreeMenu& menu, int id, bool hidden) {
  RUN_NAV_set_entry_flag(menu, id, Entry::kHidden, hidden);
}

bool RUN_NAV_is_flow_assignable(const TL_tree_list& tree) {
  const Tags selected = RUN_NAV_ask_selected_objects(tree);
  // The size is tested first because front() needs an element. Several selected runs are refused
  // even if each would pass alone.
  if (selected.size() != 1 || !Routing::IsRun(selected.front())) return false;
  // One subroute whose flow is not forward is enough. A run without subroutes gives false, as
  // any_of does on an empty range.
  return std::ranges::any_of(ROUTE_run_ask_subroutes(selected.front()), [](Tag subroute) {
    return ROUTE_ask_subroute_flow(subroute) != SubrouteFlow::kForward;
  });
}

void RUN_NAV_list_information(const Tags& objects) {
  // The device is held for the whole loop, so that all the objects are listed while it exists.
  const ListingDevice listing;
  for (const Tag object : objects) list_one(object);
}

namespace KXS {

TreeMenu RUN_NAV_nav::GetContextMenu(const TL_tree_list&) const {
  const bool with_export = Routing::EnvironmentVariable::IsExportRunToZeqXlmEnabled();
  TreeMenu menu = NAV_create_translated_menu(background_menu(with_export));
  // This title is already localized, so it replaces the text after the translation. The result of
  // find is used without a test, which means that background_menu has to keep a Find Active Run
  // entry.
  std::ranges::find(menu, kFindActiveRunCommand, &Entry::command)->text =
      find_active_run_title(with_export);
  // Without a module root there are no columns to offer, and the sub-menu is left out.
  if (const RUN_NAV_module_root* root = RUN_NAV_ask_module_root()) {
    menu.push_back(columns_submenu(*root));
  }
  menu.push_back(command(kPropertiesCommand, nat110("Properties")));
  menu.push_back(command(kHelpCommand, nat110("Help")));
  // The entries are hidden rather than removed, so the rest of the menu keeps its order.
  if (!UI_ROUTE_is_ui_idle()) {
    for (const int id : kIdleOnlyCommands) RUN_NAV_set_entry_hidden(menu, id, true);
  }
  // Assemble needs both the mechanical routing application and its switch. If either is missing,
  // the entry is hidden.
  const bool assemble = APP_is_current_application(ApplicationId::kMechanicalRouting) &&
                        Routing::EnvironmentVariable::IsMechAssembleCommandEnabled();
  RUN_NAV_set_entry_hidden(menu, kAssembleCommand, !assemble);
  return menu;
}

void RUN_NAV_nav::OnMenuCommand(const TL_tree_list&, int id, void* data) const {
  if (id == kColumnsCommand && data) {
    // The data is the column pointer that columns_submenu stored, so the cast must name the same
    // type.
    const auto& column = *static_cast<const NAV_column*>(data);
    // Choosing a column turns its check over: a shown one is hidden and a hidden one shown.
    // update_columns follows so that it works from the new state.
    column.set_shown(!column.ask_shown());
    return update_columns();
  }
  // Ids outside the two button ranges do nothing here.
  if (is_button_command(id)) (void)MB_activate_button(id);
}

}  // namespace KXS
