// The stub item row: a placeholder of a run for a part still to be placed or assigned. Its menu
// places a part by the stub's characteristics, assigns a component, replaces or removes the
// assigned part, edits its characteristics, suppresses the stub and goes to its symbol.
#include <algorithm>
#include <unordered_set>

#include "framework/services/command_entry.h"
#include "framework/services/companions.h"
#include "framework/services/highlighting.h"
#include "host/geometry/update.h"
#include "host/journal/preferences.h"
#include "host/journal/route_manager.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/part_library.h"
#include "host/routing/part_manager.h"
#include "host/routing/placement.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/siblings/component_library.h"
#include "host/siblings/plant_engineering.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/text.h"
#include "host/ui/application_id.h"
#include "host/ui/brackets.h"
#include "host/ui/messages.h"
#include "host/ui/selection_dialogs.h"
#include "host/ui/selection_mask.h"
#include "host/ui/selection_scope.h"
#include "lumvar/applications.h"
#include "lumvar/view.h"
#include "parts/place/place_part.h"
#include "parts/replace/replace_part.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_menu.h"
#include "runnav/run_nav_registry.h"
#include "runnav/run_nav_run_commands.h"
#include "runnav/run_nav_selection.h"
#include "stock/characteristics/edit_characteristics.h"

namespace KXS {
namespace {

using Entry = TL_menu_entry_s;
using Routing::AttributesManager::SourceCategory;

// Builds the menus of a stub's row, fills its cells and carries out its commands. Most commands
// set an undo mark in OnMenuCommand and hand a function without arguments to the host, and that
// function asks the tree selection again for its stubs. Placing a part runs through
// prepare_placement and stub_place_part, which tries the stub's part number, then asks the user,
// copies the stub's attributes and has put_part_in_run exchange the stub for the part in each run.
// A run changed there gets a new status before its edit notice is fired.
constexpr char kSpecification[] = "SPECIFICATION";
constexpr char kRunStubItem[] = "RUN_STUB_ITEM";
constexpr int kReplacePartFlag = 1;

Entry item(int id, std::string_view label) { return RUN_NAV_menu_command(id, std::string{label}); }
Entry separator() { return RUN_NAV_menu_separator(); }

// The entry is hidden, not greyed, so the menus below list all their entries first and then take
// out those that do not apply.
void disable(TreeMenu& menu, int id) { RUN_NAV_set_entry_hidden(menu, id, true); }

// Either sign is enough: the running application or the kind of the current part. Both menus hide
// the suppress entries in that case.
bool is_logical() {
  return APP_is_current_application(ApplicationId::kLogicalRouting) ||
         ROUTE_is_object_in_logical_part(RM_ask_current_part());
}

// A stub without a point and a point without the attribute both give empty text, which the menu
// reads as having nothing to navigate to.
std::string point_attribute(Tag stub, std::string_view name) {
  const Tag point = ROUTE_stub_item_ask_condemned_point(stub);
  return point ? RUN_NAV_ask_pid_attribute(point, name) : std::string{};
}

Tags referencing_runs(Tag stub) {
  Tags runs;
  RUN_NAV_collect_referencing_runs(stub, runs);
  return runs;
}

// The stubs among the selection, and the parts placed or assigned for them.
Tags selected_stubs() {
  Tags stubs;
  for (const Tag object : RUN_NAV_ask_tree_selection()) {
    if (ROUTE_is_route_stub_item(object)) stubs.push_back(object);
  }
  return stubs;
}

// Stubs without a part are skipped and shared parts are repeated, so the result does not line up
// with the stubs by index and may hold duplicates.
Tags assigned_items(const Tags& stubs) {
  Tags items;
  for (const Tag stub : stubs) {
    if (const Tag assigned = ROUTE_stub_item_ask_item_tag(stub)) items.push_back(assigned);
  }
  return items;
}

// A missing attribute and an empty one look the same to the callers, which test only for empty
// text.
std::string attribute_text(Tag object, std::string_view title) {
  const auto value = Routing::AttributesManager::GetAttribute(object, title);
  return value ? value->GetString() : std::string{};
}

std::string text_of(const CharxMap& charx, std::string_view title) {
  const auto found = charx.find(std::string{title});
  return found == charx.end() ? std::string{} : found->second.GetString();
}

// The one entry of the part library with the stub's part number, placed without asking.
Tag place_by_part_number(Tag stub, CharxMap& placement) {
  // A null result tells stub_place_part to let the user choose, so each doubtful case ends in
  // null.
  if (!stub || !ROUTE_stub_item_ask_condemned_point(stub)) return kNullTag;
  const std::string part_number = text_of(placement, charx_title::kPartNumber);
  if (part_number.empty()) return kNullTag;
  const auto entries =
      ROUTE_MatchCharxInPlib(Routing::ReuseLibraryDatabase::Get().GetPartRoot(),
                             CharxMap{{charx_title::kPartNumber, CharxValue{part_number}}});
  // No match leaves nothing to place, and two or more leave a choice that only the user can make.
  if (entries.size() != 1) return kNullTag;
  TagSet placed;
  const Response placing = UI_ROUTE_ask_rovatcomp_functions().PlacePart(
      LibraryKind::kPart, entries.front(), kNullTag, {}, placement, "", true, placed, {});
  if (placing != Response::kOk) return kNullTag;
  Tags created{placed.begin(), placed.end()};
  // Sorting makes the lowest matching tag win, whatever order the set of placed objects has.
  std::ranges::sort(created);
  for (const Tag object : created) {
    // The placement may report several objects; the one that carries the stub's part number is
    // taken as the part.
    const auto number = Routing::AttributesManager::GetAttribute(object, charx_title::kPartNumber);
    if (number && number->GetString() == part_number) return object;
  }
  return kNullTag;
}

Tag place_interactively(CharxMap& placement) {
  // The marker goes into the caller's map, so copy_attributes later meets it among the placement
  // titles and removes it from the part.
  placement[kRunStubItem] = CharxValue{kRunStubItem};
  TagSet placed;
  route_place_part(&placed, placement, true);
  return placed.empty() ? kNullTag : *placed.begin();
}

// Titles that the application view asks for on parts are left to the placement; the stub's
// reference id always stays.
CharxMap attributes_to_copy(CharxMap charx) {
  // The map is taken by value, so the titles erased here stay in the caller's placement map, which
  // the placement still needs.
  const AppView* view = ROUTE_ask_current_app_view();
  for (const CharxMap& defined :
       {ROUTE_AskAppViewPartRequiredCharx(view), ROUTE_AskAppViewPartOptionalCharx(view)}) {
    for (const auto& [title, value] : defined) {
      // If the stub has titles A, B and the reference id, and the view asks for A and the
      // reference id, then B and the reference id remain.
      if (!equals_ignoring_case(title, charx_title::kReferenceId)) charx.erase(title);
    }
  }
  return charx;
}

void copy_attributes(Tag part, const CharxMap& placement, const CharxMap& attributes) {
  // Clearing covers the whole placement map, the marker of an interactive placement included. The
  // second map was made before that marker was added and without the view's titles, so neither is
  // written back below.
  for (const auto& [title, value] : placement) {
    Routing::AttributesManager::RemoveAttribute(part, title);
  }
  const Tag target = Routing::AttributesManager::GetStorageTarget(part);
  for (const auto& [title, value] : attributes) {
    // A value that the storage target already has wins over the stub's.
    if (Attr::HasUserAttribute(target, title)) continue;
    Routing::AttributesManager::SetAttribute(target, title, value, SourceCategory::kPartLibrary,
                                             true);
  }
}

std::string port_name(Tag port) {
  // The name of an occurrence is read from its object in work; if there is none, the port itself
  // is asked.
  const Tag in_work = OCC_is_occurrence(port) ? ROUTE_ask_object_in_work(port) : port;
  return OM::UserObjectName(in_work ? in_work : port);
}

// The port that the stub's point names for the run, else the one whose name ends the run's PID
// connector value; a port without a name matches nothing.
Tag port_matched_by_name(Tag stub, Tag run, const Tags& ports, const std::string& connector) {
  // With the stub's reference id N1 and the run id R7 the title is KX$_N1_R7, so one point can
  // name a different port for each run.
  const std::string title =
      "KX$_" + Routing::GetRoutingStubReferenceId(stub) + "_" + Routing::GetRunId(run);
  const Tag point = ROUTE_stub_item_ask_condemned_point(stub);
  const auto named = point ? Routing::AttributesManager::GetAttribute(point, title) : std::nullopt;
  for (const Tag port : ports) {
    const std::string name = port_name(port);
    // Every text ends with an empty one, so an unnamed port would otherwise match any connector
    // value.
    if (name.empty()) continue;
    // Once the point names a port, only that name counts, in any case of letters, and the
    // connector is not tried as a second chance. Without it the ending must match exactly: the
    // connector value P100-N2 fits a port named N2. The first fitting port in the list wins.
    if (named ? equals_ignoring_case(name, named->GetString()) : connector.ends_with(name)) {
      return port;
    }
  }
  return kNullTag;
}

// The choice falls from a port that is already connected, to one matched by name, to the first in
// the list. The list must not be empty; stub_place_part turns away a part without ports before it
// comes here.
Tag new_end_item(Tag stub, Tag run, RunItemKind kind, const Tags& ports) {
  for (const Tag port : ports) {
    if (Routing::GetPortConnection(port)) return port;
  }
  const std::string connector =
      attribute_text(run, kind == RunItemKind::kFrom ? "PidConnectorFrom" : "PidConnectorTo");
  if (const Tag named = port_matched_by_name(stub, run, ports, connector)) return named;
  return ports.front();
}

void put_part_in_run(Tag stub, Tag run, Tag part, const Tags& ports) {
  const RunItemKind kind = Routing::GetRunItemType(run, stub);
  // The kind must be read before the removals below, since it says where the replacement goes. A
  // run that does not hold the stub, or a kind beyond kStub, leaves the run as it is.
  if (kind == RunItemKind::kNone || static_cast<int>(kind) > static_cast<int>(RunItemKind::kStub)) {
    return;
  }
  ROUTE_run_remove_item(run, stub, kind);
  // The stub is removed under its own kind and also as a stub item, so that neither entry stays
  // behind in the run.
  ROUTE_run_remove_item(run, stub, RunItemKind::kStub);
  // This has to follow the removals. For a stub in two runs the count is 1 after the first run and
  // the stub stays; after the second it is 0 and the stub is logged.
  if (RUN_NAV_count_referencing_runs(stub) == 0) Routing::LogStubForDelete(stub);
  if (kind == RunItemKind::kFrom || kind == RunItemKind::kTo) {
    // An end of a run is a port, not the part. The part's ports are first taken out of the
    // members, so that the port chosen as the end is not a member as well.
    for (const Tag port : ports) ROUTE_run_remove_item(run, port, RunItemKind::kMember);
    ROUTE_run_add_item(run, new_end_item(stub, run, kind, ports), kind);
  } else {
    ROUTE_run_add_item(run, part, RunItemKind::kMember);
  }
  // The status is set before the notice is fired, so whoever reacts to the notice finds the run in
  // its new state.
  ROUTE_run_set_run_status(run, ROUTE_run_is_run_valid(run));
  ROUTE_run_edited_reason().fire(run);
}

// Called for a part without ports, which offers nothing to serve as a run's end. The warning is
// shown whatever the removal returns.
void remove_placed_part(Tag part) {
  (void)journaled<VQOpen::Routing::RouteManager>().RemoveParts(CONTEXT_ask_work_part(), Tags{part});
  mtWarningDialog(nat110("Place Part"),
                  {ERROR_decode_translated(ErrorCode::kRouteStubPartWithoutPorts)});
}

void stub_place_part() {
  const Tags selected = RUN_NAV_ask_tree_selection();
  // The action takes no arguments and reads the selection itself, so it must cope with an empty
  // one. The first selected stub supplies the part number, the point and the reference id for the
  // placement.
  if (selected.empty()) return;
  const Tag stub = selected.front();
  const Tags runs = referencing_runs(stub);
  if (runs.empty()) return;
  // Read from the first run of that stub only; the other runs have no say in the specification
  // used for the choice of part.
  const std::string run_specification = attribute_text(runs.front(), kSpecification);
  const Tag point = ROUTE_stub_item_ask_condemned_point(stub);
  CharxMap placement = point ? ROUTE_AskAllCharx(point) : CharxMap{};
  const std::string reference_id = ROUTE_stub_item_ask_ref_id(stub);
  // The stub's own reference id replaces the one among the point's characteristics; an empty one
  // leaves the point's value in place.
  if (!reference_id.empty()) placement[charx_title::kReferenceId] = CharxValue{reference_id};
  // Taken before the placement, because placing works on the placement map itself and can add
  // titles that must not be copied to the part.
  const CharxMap attributes = attributes_to_copy(placement);

  Tag part = kNullTag;
  RUN_NAV_with_specification_restored([&](RunNavSpecificationSwitch& specification) {
    part = place_by_part_number(stub, placement);
    // A part found by its number ends the step here, before the specification is switched; only
    // the interactive placement runs under the run's specification.
    if (part) return;
    specification.switch_to(runs.front(), run_specification);
    part = place_interactively(placement);
  });
  // A cancelled placement gives null. Leaving here keeps the stub in its runs, since no run has
  // been touched yet.
  if (!part || !OCC_is_part_occurrence(part)) return;
  const Tags ports = ROUTE_get_extracted_ports_of_part_occ(part);
  if (ports.empty()) return remove_placed_part(part);
  copy_attributes(part, placement, attributes);
  // The one placed part takes the place of every selected stub, in each run that refers to it, not
  // only of the stub that supplied the part number.
  for (const Tag each : selected_stubs()) {
    for (const Tag run : referencing_runs(each)) put_part_in_run(each, run, part, ports);
  }
  // One update follows after all runs are changed, not one for each run.
  UPDATE_do_update();
}

void stub_replace_parts() {
  Tags instances;
  for (const Tag assigned : assigned_items(selected_stubs())) {
    Tag occurrence = assigned;
    // The end of a run is held as a port, so the part is reached through the port's occurrence. A
    // port without one is left out of the replacement.
    if (Routing::IsPort(assigned)) {
      const Tag port_occ = ROUTE_get_port_occ_from_port(assigned);
      occurrence = port_occ ? OCC_ask_part_occurrence(port_occ) : kNullTag;
    }
    if (occurrence && OCC_is_part_occurrence(occurrence)) {
      instances.push_back(OCC_ask_instance_of_part_occ(occurrence));
    }
  }
  if (!instances.empty()) route_replace_parts_from_navigator(instances, {}, kReplacePartFlag);
}

// One call for each assigned part; a part that two stubs share goes once.
void stub_remove_parts() {
  std::unordered_set<Tag> met;
  for (const Tag assigned : assigned_items(selected_stubs())) {
    // Tested anew on each turn, because removing an earlier part may already have deleted this one
    // or logged it for deletion.
    const bool gone = !om::is_alive(assigned) || UPDATE_is_entity_logged_to_delete(assigned);
    if (gone || !met.insert(assigned).second) continue;
    // An occurrence is removed through its instance; anything else, such as a port, is passed on
    // as it is.
    const Tag removed =
        OCC_is_part_occurrence(assigned) ? OCC_ask_instance_of_part_occ(assigned) : assigned;
    ROUTE_remove_parts(Tags{removed});
  }
}

// The one component that the user picks, unhighlighted; none otherwise.
Tag select_component() {
  GraphicsSelection selection;
  SEL_set_defaults(selection, Gestures::kSelectMany);
  SEL::FilterManager::EnableInFilter(selection.mask, SEL::FilterManager::kComponents);
  // Set up before the dialog, so the selection list is freed on each way out, a cancelled dialog
  // included. The tags are copied out of the list before that happens.
  const ScopeExit free_list{[&selection] { SEL_free_list(selection.list); }};
  const SelectionScope scope{Scope::kWorkPartAndBelow};
  if (SEL_select_class("Select Components", "Assign Part", selection) !=
      ClassSelectionResponse::kOk) {
    return kNullTag;
  }
  const Tags picked = selection.list.tags();
  // One picked object that is no part occurrence turns down the whole pick. Of several components
  // only the first is returned, though the highlight is taken off them all.
  if (picked.empty() || !std::ranges::all_of(picked, OCC_is_part_occurrence)) return kNullTag;
  UI_ROUTE_highlight_objects(picked, Highlight::kOff);
  return picked.front();
}

void stub_assign_part() {
  const Tags selected = RUN_NAV_ask_tree_selection();
  // Exactly one stub is needed, since a single component is assigned; anything else ends before
  // the dialog opens.
  if (selected.size() != 1 || !ROUTE_is_route_stub_item(selected.front())) return;
  const Tag stub = selected.front();
  const Tags runs = referencing_runs(stub);
  const Tag component = select_component();
  if (!component || !om::is_alive(component)) return;
  if (runs.empty() || Routing::GetRunItemType(runs.front(), stub) == RunItemKind::kNone) return;
  const std::string stub_id = Routing::GetRoutingStubReferenceId(stub);
  const std::string part_id = attribute_text(component, charx_title::kReferenceId);
  // The user is told only if both ids are set and differ: N1 against N2 warns, N1 against an empty
  // id does not. The message is for information and the assignment goes on after it.
  if (!stub_id.empty() && !part_id.empty() && stub_id != part_id) {
    mtWarningDialog(nat110("Assign Part"),
                    {nat110("Reference ID of stub item will replace the Reference ID of the "
                            "part being placed.")});
  }
  // The mark stands before the first assignment, and the early returns above it leave no mark
  // behind.
  UNDO_KX_set_mark(MarkVisibility::kHidden, "");
  for (const Tag run : runs) {
    Routing::AssignComponentToStubItem(component, stub);
    ROUTE_run_edited_reason().fire(run);
  }
  UPDATE_do_update();
}

void set_suppressed(bool suppressed) {
  for (const Tag stub : selected_stubs()) {
    if (ROUTE_is_route_virtual_stub_item(stub)) continue;
    // A stub already in the wanted state is skipped, which also spares its runs a new validity
    // check.
    if (ROUTE_stub_item_is_suppressed(stub) == suppressed) continue;
    ROUTE_stub_item_set_suppressed(stub, suppressed);
    for (const Tag run : referencing_runs(stub)) {
      // Validity is judged again for each run of the stub, so this must come after the stub's
      // state has changed.
      ROUTE_run_set_run_status(run, ROUTE_run_is_run_valid(run));
    }
  }
}

// The host starts an action without arguments, so the direction needs a function of its own for
// each command.
void stub_suppress() { set_suppressed(true); }
void stub_unsuppress() { set_suppressed(false); }

// Must run before stub_place_part is started, as it hands the characteristics of the stub's point
// to the part placement and to the part and stock environments. A stub without a point hands over
// empty maps, not those of an earlier stub.
void prepare_placement(Tag stub) {
  const Tag point = ROUTE_stub_item_ask_condemned_point(stub);
  const CharxMap charx = point ? ROUTE_AskAllCharx(point) : CharxMap{};
  CharxMap kept = charx;
  if (const auto found = charx.find(charx_title::kReferenceId); found != charx.end()) {
    kept[charx_title::kReferenceId] = found->second;
  }
  route_place_part_set_charx(kept);
  ROUTE_UpdateCharxEnvironment(LibraryKind::kPart, charx);
  ROUTE_UpdateCharxEnvironment(LibraryKind::kStock, charx);
}

void edit_characteristics(const Tags& items) {
  const ExceptionBracket bracket;
  std::string route_level;
  (void)UI_ROUTE_edit_characteristics(items, route_level);
}

}  // namespace

TreeMenu RUN_NAV_stub_item_node::get_single_menu() const {
  TreeMenu menu{item(kHideCommand, "Hide"),
                item(kSuppressCommand, "Suppress"),
                item(kUnsuppressCommand, "Unsuppress"),
                separator(),
                item(kReplacePartCommand, "Replace Part"),
                item(kPlacePartCommand, "Place Part"),
                item(kAssignPartCommand, "Assign Part"),
                item(kRemovePartCommand, "Remove Part"),
                separator(),
                item(kNavigateTo3dCommand, "Navigate to 3D Object"),
                item(kNavigateToPidCommand, "Navigate to PID Symbol"),
                separator(),
                item(kInformationCommand, "Information")};
  const Tag stub = AskObject();
  const bool assigned = ROUTE_stub_item_ask_item_tag(stub) != kNullTag;
  // A stub with a part offers to replace or remove it, one without to place or assign one.
  disable(menu, assigned ? kAssignPartCommand : kReplacePartCommand);
  // Together with the line above, an assigned stub keeps Replace Part and Remove Part, and an
  // unassigned one keeps Place Part and Assign Part.
  disable(menu, assigned ? kPlacePartCommand : kRemovePartCommand);
  if (referencing_runs(stub).empty()) return NAV_create_translated_menu(menu);
  if (is_logical()) {
    disable(menu, kSuppressCommand);
    disable(menu, kUnsuppressCommand);
  } else {
    // Only the entry that would change the stub's state stays.
    disable(menu, ROUTE_stub_item_is_suppressed(stub) ? kSuppressCommand : kUnsuppressCommand);
  }
  const std::string pid = point_attribute(stub, "piduid");
  // Both ways of navigating need the connection and a piduid; the 3D object needs a deviceuid too.
  // With a piduid alone, only the PID symbol is offered.
  if (!UI_ROUTE_IsVarikConnected() || pid.empty()) {
    disable(menu, kNavigateTo3dCommand);
    disable(menu, kNavigateToPidCommand);
  } else if (point_attribute(stub, "deviceuid").empty()) {
    disable(menu, kNavigateTo3dCommand);
  }
  return NAV_create_translated_menu(menu);
}

TreeMenu RUN_NAV_stub_item_node::get_multi_menu() const {
  TreeMenu menu{item(kHideCommand, "Hide"),
                item(kSuppressCommand, "Suppress"),
                item(kUnsuppressCommand, "Unsuppress"),
                separator(),
                item(kReplacePartCommand, "Replace Part"),
                item(kPlacePartCommand, "Place Part"),
                item(kRemovePartCommand, "Remove Part"),
                separator(),
                item(kInformationCommand, "Information")};
  const TL_tree_list* tree = GetTreeList();
  // A node without a tree counts as having nothing selected.
  const Tags selected = tree ? RUN_NAV_ask_selected_objects(*tree) : Tags{};
  if (is_logical()) {
    disable(menu, kSuppressCommand);
    disable(menu, kUnsuppressCommand);
  } else {
    // Makes a test for one state, which an object that is no stub fails for either state.
    const auto stub_in = [](bool suppressed) {
      return [suppressed](Tag object) {
        return ROUTE_is_route_stub_item(object) &&
               ROUTE_stub_item_is_suppressed(object) == suppressed;
      };
    };
    // An entry goes only if it would change nothing for the whole selection. Two suppressed stubs
    // and one unsuppressed keep both entries, and so does a selection that contains an object
    // other than a stub. An empty selection passes the first test and loses Suppress.
    if (std::ranges::all_of(selected, stub_in(true))) {
      disable(menu, kSuppressCommand);
    } else if (std::ranges::all_of(selected, stub_in(false))) {
      disable(menu, kUnsuppressCommand);
    }
  }
  disable(menu, kPlacePartCommand);
  return NAV_create_translated_menu(menu);
}

std::string RUN_NAV_stub_item_node::ask_label(const NAV_column& column) const {
  const Tag stub = AskObject();
  switch (column.ask_type()) {
    case kItemColumn:
      return ROUTE_stub_item_ask_ref_id(stub);
    case kCompareStatusColumn:
      return RUN_NAV_ask_item_compare_status(*this);
    case kAttributeColumn: {
      const Tag assigned = ROUTE_stub_item_ask_item_tag(stub);
      // Once a part is assigned, the cell shows that part's value alone: a title missing on the
      // part gives an empty cell even if the stub's point has it.
      const Tag holder = assigned ? assigned : ROUTE_stub_item_ask_condemned_point(stub);
      const auto value = holder ? ROUTE_FindCharxByTitle(holder, column.ask_title()) : std::nullopt;
      return value ? value->GetString() : std::string{};
    }
    default:
      return {};
  }
}

void RUN_NAV_stub_item_node::OnMenuCommand(const TL_tree_list& tree, TreeItem row, int command,
                                           void* data) const {
  const Tags selected = RUN_NAV_ask_selected_objects(tree);
  const Tags items = assigned_items(selected);
  // The selected objects are sorted by tag, so this is the lowest tag and not the row selected
  // first. The two navigate commands act on this one.
  const Tag first = selected.empty() ? kNullTag : selected.front();
  // The mark is set before the action starts, so that undoing to it takes back the action's
  // changes.
  const auto launch = [](std::string_view mark, ButtonAction action) {
    RUN_NAV_set_undo_mark(mark);
    UI_ROUTE_enter_button_action(kNoButton, action);
  };
  switch (command) {
    case kHideCommand:
    case kShowCommand:
    case kInformationCommand:
      return RUN_NAV_node::OnMenuCommand(tree, row, command, data);
    case kCenterSelectedCommand:
      // The view is moved to the assigned parts, not to the stubs; stubs without a part add
      // nothing to the list.
      return UI_ROUTE_center_routing_objects(static_cast<int>(items.size()), items.data());
    case kFitViewCommand:
      return UI_ROUTE_fit_routing_objects(static_cast<int>(items.size()), items.data());
    case kPlacePartCommand:
      RUN_NAV_set_undo_mark("Place Part");
      prepare_placement(AskObject());
      return UI_ROUTE_enter_button_action(kNoButton, stub_place_part);
    case kAssignPartCommand:
      return launch("Assign Part", stub_assign_part);
    case kReplacePartCommand:
      return launch("Replace Part", stub_replace_parts);
    case kRemovePartCommand:
      return launch("Remove Part", stub_remove_parts);
    case kEditCharacteristicsCommand:
      RUN_NAV_set_undo_mark("Edit Characteristics");
      // The edit applies to the parts assigned to the selected stubs, so stubs without one are
      // left out of it.
      return edit_characteristics(items);
    case kSuppressCommand:
      return launch("Suppress", stub_suppress);
    case kUnsuppressCommand:
      return launch("Unsuppress", stub_unsuppress);
    case kNavigateTo3dCommand:
      return UI_ROUTE_ask_routevarikcomp_functions().NavigateTo3dObjectById(
          point_attribute(first, "deviceuid"));
    case kNavigateToPidCommand:
      return UI_ROUTE_ask_routevarikcomp_functions().NavigateToPidSymbolById(
          point_attribute(first, "piduid"));
    default:
      return;
  }
}

}  // namespace KXS
