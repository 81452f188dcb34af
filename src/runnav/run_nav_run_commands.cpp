// The commands of the run node's menu that act on the selected runs: defining and editing a run,
// its path and stock, placing a part with its characteristics, its attributes, integrating,
// splitting and transforming runs, and highlighting their connected members.
#include "runnav/run_nav_run_commands.h"

#include <unordered_set>

#include "host/display/highlight.h"
#include "host/geometry/update.h"
#include "host/journal/preferences.h"
#include "host/journal/runs.h"
#include "host/journal/session.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/part_library.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/solver.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/text.h"
#include "host/ui/application_id.h"
#include "host/ui/block_commands.h"
#include "host/ui/brackets.h"
#include "host/ui/messages.h"
#include "lumvar/checks.h"
#include "lumvar/parts.h"
#include "parts/place/place_part.h"
#include "parts/replace/replace_part.h"
#include "paths/transform_path/transform_path.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_commands.h"
#include "runnav/run_nav_selection.h"
#include "stock/spools/designate_delimiters.h"

namespace {

using KXS::Routing::IsRun;

// Titles of the run attributes that RunPlacementPresets reads. They are looked up exactly as
// written, without the GetFullAttributeName step that RUN_NAV_ask_pid_attribute puts before its
// lookup.
constexpr char kDiscipline[] = "DISCIPLINE";
constexpr char kSpecification[] = "SPECIFICATION";

// A missing attribute and one that holds empty text both come back as an empty string, so callers
// can test for empty but cannot tell the two apart.
std::string text_attribute(Tag object, std::string_view title) {
  const auto value = KXS::Routing::AttributesManager::GetAttribute(object, title);
  return value ? value->GetString() : std::string{};
}

// Reads the tree's selection afresh on each call, keeps its order and drops the rows that are not
// runs: a selection of spool, run A, run B gives A, B. A command that changes the selection has to
// call this first.
Tags selected_runs() {
  Tags runs;
  for (const Tag object : RUN_NAV_ask_tree_selection()) {
    if (IsRun(object)) runs.push_back(object);
  }
  return runs;
}

// The characteristics and discipline of the run go to the placement that follows, and the
// discipline is cleared again on every way out.
class RunPlacementPresets {
 public:
  explicit RunPlacementPresets(Tag run)
      : charx_(ROUTE_AskAllCharx(run)),
        discipline_(text_attribute(run, kDiscipline)),
        specification_(text_attribute(run, kSpecification)) {
    // The members are filled before this body runs, in the order of their declaration. They are
    // kept as members so that the text pointers passed below stay valid until the object is
    // destroyed.
    route_place_part_set_charx(charx_);
    ROUTE_UpdateCharxEnvironment(LibraryKind::kPart, charx_);
    ROUTE_UpdateCharxEnvironment(LibraryKind::kStock, charx_);
    route_place_part_set_discipline(discipline_.c_str(), specification_.c_str());
  }
  // A copy would clear the discipline when it is destroyed, while the first object's placement may
  // still need it.
  RunPlacementPresets(const RunPlacementPresets&) = delete;
  // Only the discipline is taken back here. The characteristics handed over in the constructor
  // stay set once the object is gone.
  ~RunPlacementPresets() { route_place_part_clear_discipline(); }

  const std::string& specification() const { return specification_; }

 private:
  CharxMap charx_;
  std::string discipline_;
  std::string specification_;
};

// The context passed with the messages of report_bad_run_specification. It is part of how they are
// looked up for translation, so it has to stay the same for all of them.
constexpr std::string_view kMakeActiveContext = "Routing->Run Navigator->Make Active Run";

bool in_run_application() {
  return APP_is_current_application(ApplicationId::kMechanicalRouting) ||
         APP_is_current_application(ApplicationId::kLogicalRouting);
}

void report_bad_run_specification(Tag run) {
  // The run's id goes into the message, so a run that is no longer alive is not reported at all.
  if (!in_run_application() || !om::is_alive(run)) return;
  using KXS::System::L10N::Localize;
  const std::string fault =
      formatted(Localize("RunNavDisplayBadRunSpecificationAlertMessage1",
                         "Run specification not found for run: \"%s\".", kMakeActiveContext),
                KXS::Routing::GetRunId(run));
  const std::string remedy = Localize("RunNavDisplayBadRunSpecificationAlertMessage2",
                                      "Unable to make run active.", kMakeActiveContext);
  mtErrorDialog(Localize("DisplayBadRunSpecificationAlertTitle", "Run Navigator Make Active Run",
                         kMakeActiveContext),
                {fault + '\n' + remedy});
}

// The active run is read back from the work part instead of being passed in. After a switch that
// was refused and undone, the status line therefore names the run that the part still records as
// active, and nothing is written when there is none.
void show_active_run_status() {
  if (!in_run_application()) return;
  const Tag part = CONTEXT_ask_work_part();
  const Tag run = part ? ROUTE_get_mech_data_root(part).active_run : kNullTag;
  if (!run) return;
  mtStatusArea(formatted("%s \"%s\"", nat110("New routing objects will be added to active run"),
                         KXS::Routing::GetRunId(run)));
}

// Called by the integrate and split commands before they open their dialogs. The lookup of the
// objects and the change of display are both inside the try, so neither can stop the dialog from
// opening.
void unhighlight_run(Tag run) {
  try {
    RUN_NAV_highlight_objects(*RUN_NAV_ask_associated_displayable_objs(run), false);
  } catch (const KXS::Error::Exception&) {
    // The run's objects are left as they are lit; the command goes on.
  }
}

// Replaces each part occurrence by its extracted ports and keeps other items as they are, in
// order. For example, an item P followed by an occurrence with ports A and B gives P, A, B.
Tags as_ports(const Tags& items) {
  Tags ports;
  for (const Tag item : items) {
    if (!OCC_is_part_occurrence(item)) {
      ports.push_back(item);
      continue;
    }
    for (const Tag port : ROUTE_get_extracted_ports_of_part_occ(item)) ports.push_back(port);
  }
  return ports;
}

bool holds_stub(const Tags& items) { return std::ranges::any_of(items, ROUTE_is_route_stub_item); }

// The one way between the ends through segments and fittings; none when there is none or more.
std::optional<Tags> single_path(const Tags& from, const Tags& to) {
  RouteSearch search;
  search.method = RouteMethod::kPath;
  search.start = from.front();
  search.end = to.front();
  search.kinds = RouteKinds::kSegments | RouteKinds::kComponents;
  auto candidates = ROUTE_find_route_objects(search);
  ROUTE_filter_path_lists(candidates);
  // Counted after the filter, so three routes found of which one survives are accepted as a path,
  // while two survivors give nothing. RUN_NAV_run_assign_path then leaves the choice to the
  // dialog.
  if (candidates.size() != 1) return std::nullopt;
  return Tags{candidates.front().begin(), candidates.front().end()};
}

}  // namespace

const KXS::TL_tree_list* RUN_NAV_ask_tree() {
  const KXS::RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  const KXS::RUN_NAV_nav* navigator = root ? root->ask_run_nav() : nullptr;
  return navigator ? navigator->ask_tree() : nullptr;
}

Tags RUN_NAV_ask_tree_selection() {
  const KXS::TL_tree_list* tree = RUN_NAV_ask_tree();
  return tree ? RUN_NAV_ask_selected_objects(*tree) : Tags{};
}

MarkId RUN_NAV_set_undo_mark(std::string_view label) {
  const std::string name = nat110(label);
  try {
    return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, name);
  } catch (const KXS::Error::Exception&) {
    // No value is returned after this call, so the function depends on ERROR_internal not coming
    // back.
    ERROR_internal(formatted("Failed to set undo mark for \"%s\"", name));
  }
}

MarkId RUN_NAV_set_guarded_undo_mark(std::string_view label) {
  // Callers that keep the result have to allow for kNoMark, as UI_RUN_NAV_make_run_active does
  // before it undoes to its mark.
  if (!BUI_safe_to_add_undo_mark()) return kNoMark;
  return RUN_NAV_set_undo_mark(label);
}

std::string RUN_NAV_ask_pid_attribute(Tag object, std::string_view name) {
  if (!om::is_alive(object)) return {};
  return text_attribute(object, KXS::Routing::GetFullAttributeName(name));
}

// A visible mark where the host allows one now; a mark that cannot be set is fatal.
MarkId set_guarded_journaled_mark(std::string_view label) {
  return BUI_safe_to_add_undo_mark() ? RUN_NAV_set_journaled_mark(nat110(label)) : kNoMark;
}

// Sets a mark, then makes the run active through the journal. On failure it logs the error and
// rolls back to the mark. Only a specification that was not found is turned into a message for the
// user; other host errors are passed on to the caller, and the status line is then not updated.
void UI_RUN_NAV_make_run_active(Tag run) {
  const MarkId mark = set_guarded_journaled_mark("Active Run");
  try {
    if (!IsRun(run)) ERROR_raise(ErrorCode::kInvalidArgument, "The object is not a run");
    journaled<VQOpen::Routing::Run>().MakeActive(run);
  } catch (const KXS::Error::Exception& error) {
    ERROR_lprintf(formatted("Make Active Run: %s", error.what()));
    // There may be no mark at all, or the failed call may have taken it away, so both are checked
    // before undoing.
    if (mark != kNoMark && UNDO_KX_ask_mark_exist(mark)) {
      journaled<VQOpen::Session>().UndoToMark(mark);
    }
    // Tested after the rollback, so the part is already back at the mark when the error is passed
    // on or the dialog appears.
    if (error.askCode() != ErrorCode::kRouteSpecificationNotFound) throw;
    report_bad_run_specification(run);
  }
  show_active_run_status();
}

void UI_RUN_NAV_make_run_inactive(Tag run) {
  set_guarded_journaled_mark("Inactive Run");
  journaled<VQOpen::Routing::Run>().MakeInactive(run);
  // A blank text overwrites the message that show_active_run_status may have left for this run.
  mtStatusArea(" ");
}

// Serves both the Edit entry and a double click on a run. Each assertion is followed by a plain
// test of the same pointer, so the command still leaves quietly if the assertion returns.
void RUN_NAV_run_define() {
  const KXS::RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  ERROR_assert(root != nullptr, "moduleRoot != NULL");
  if (!root) return;
  const KXS::RUN_NAV_nav* navigator = root->ask_run_nav();
  ERROR_assert(navigator != nullptr, "runNavigator != NULL");
  if (!navigator) return;
  ERROR_assert(navigator->ask_tree() != nullptr, "tree != NULL");
  if (!navigator->ask_tree()) return;
  const Tags selected = RUN_NAV_ask_tree_selection();
  // The dialog is opened even without a selection or with a dead first object; it then receives
  // the null tag instead of a run.
  const Tag run = !selected.empty() && om::is_alive(selected.front()) ? selected.front() : kNullTag;
  const SpecialBracket special;
  UIFW_create_command("KXS::RoutingUI::DefineRun", run);
}

// Needs exactly one selected row, and it must be a run. With both ends known and one path between
// them the run is edited directly; in the other cases the Assign Path dialog opens for the user to
// decide.
void RUN_NAV_run_assign_path() {
  const Tags selected = RUN_NAV_ask_tree_selection();
  if (selected.size() != 1 || !IsRun(selected.front())) return;
  const Tag run = selected.front();
  const Tags from = ROUTE_run_ask_from_items(run);
  const Tags to = ROUTE_run_ask_to_items(run);
  const auto open_block_command = [run] { UIFW_create_command("KXS::RoutingUI::AssignPath", run); };
  // An end that is missing or is a stub leaves nothing definite to search between, so the search
  // is skipped. This also keeps the ends non-empty for the steps below.
  if (from.empty() || to.empty() || holds_stub(from) || holds_stub(to)) {
    return open_block_command();
  }
  const std::optional<Tags> path = single_path(as_ports(from), as_ports(to));
  if (!path || path->empty()) {
    ERROR_assert(!OCC_is_occurrence(run), "!selectedRun.IsOccurrence()");
    return open_block_command();
  }
  // The mark is set only on the direct edit, after the last point where the command could turn to
  // the dialog. EditRun gets the run's own id and its From and To items unchanged, not the ports
  // used for the search, so only the path is new.
  RUN_NAV_set_undo_mark("Assign Path");
  journaled<VQOpen::Routing::Run>().EditRun(run, KXS::Routing::GetRunId(run), from, to, *path);
}

void RUN_NAV_run_assign_stock() {
  const Tags runs = selected_runs();
  if (runs.empty()) return;
  // Gathers the segments of all selected runs in one set, so a segment that belongs to two of them
  // is handed to the dialog once.
  TagSet segments;
  for (const Tag run : runs) {
    for (const Tag segment : ROUTE_ask_run_segments(run)) segments.insert(segment);
  }
  // With several runs selected, the first one supplies the characteristics and discipline for all
  // the segments. The object has to outlive the call below, since its destructor clears the
  // discipline.
  const RunPlacementPresets presets{runs.front()};
  UIFW_create_command("KXS::RoutingUI::StockUI", {}, segments);
}

void RUN_NAV_run_replace_stock() {
  Tags stocks;
  std::unordered_set<Tag> met;
  for (const Tag run : selected_runs()) {
    for (const Tag segment : ROUTE_ask_run_segments(run)) {
      const Tags on_segment = ES_ROUTE_ask_segment_stock(segment);
      // Only the first stock of a segment counts, and a stock that runs along many segments is
      // listed once: segments carrying S1, S1, S2 give S1, S2. The vector keeps the order in which
      // they were met, which the set alone would not.
      if (!on_segment.empty() && met.insert(on_segment.front()).second) {
        stocks.push_back(on_segment.front());
      }
    }
  }
  RUN_NAV_set_guarded_undo_mark("Replace Stock");
  UI_ROUTE_replace_stock(static_cast<int>(stocks.size()), stocks.data());
}

// A specification that the part library does not know is reported, and the part is placed under
// the one before.
void RUN_NAV_run_place_part() {
  const Tags runs = selected_runs();
  if (runs.empty()) return;
  const Tag run = runs.front();
  // The presets live inside the placement function, so the discipline is cleared before the
  // earlier specification is set back.
  RUN_NAV_with_specification_restored([run](RunNavSpecificationSwitch& specification) {
    const RunPlacementPresets presets{run};
    try {
      specification.switch_to(run, presets.specification());
    } catch (const KXS::Error::Exception& error) {
      // Other errors leave the placement, and the specification is restored on the way out. For
      // this one the warning is shown and the placement below still takes place.
      if (error.askCode() != ErrorCode::kRouteSpecificationNotFound) throw;
      mtWarningDialog(nat110("Place Part"),
                      {nat110("Run specification not found in Reuse Library, Use EditRun to "
                              "change the specification")});
    }
    TagSet placed;
    route_place_part(&placed, {}, false);
  });
  // Logged and updated after the specification has been restored, so the update does not run under
  // the run's specification.
  UPDATE_log_entity_to_update(run);
  UPDATE_do_update();
}

void RUN_NAV_run_attributes() {
  const Tags selected = RUN_NAV_ask_tree_selection();
  if (selected.empty()) return;
  RUN_NAV_set_guarded_undo_mark("Object Properties");
  UIFW_create_command("KXS::PortavoUI::AttributeProperties", {}, selected);
}

void RUN_NAV_run_integrate() {
  const Tags selected = RUN_NAV_ask_tree_selection();
  // Integration joins exactly two objects, the same count that the menu entry is greyed by.
  if (selected.size() != 2) return;
  for (const Tag run : selected) unhighlight_run(run);
  UIFW_create_command("KXS::RoutingUI::IntegrateRuns", {},
                      TagSet{selected.begin(), selected.end()});
}

void RUN_NAV_run_split() {
  const Tags selected = RUN_NAV_ask_tree_selection();
  if (selected.size() != 1) return;
  unhighlight_run(selected.front());
  UIFW_create_command("KXS::RoutingUI::SplitRun", {}, TagSet{selected.front()});
}

void RUN_NAV_run_transform_path() {
  const KXS::TL_tree_list* tree = RUN_NAV_ask_tree();
  if (!tree) return;
  // The runs have to be collected before the loop below deselects the rows, because selected_runs
  // reads that same selection and would come back empty afterwards.
  const Tags runs = selected_runs();
  for (const TreeItem item : tree->AskSelectedItems()) tree->Select(item, false);
  Tags members;
  std::unordered_set<Tag> met;
  for (const Tag run : runs) {
    for (const Tag member : ROUTE_run_ask_member_items(run)) {
      // Members that are neither segments nor part occurrences are left out. A member shared by
      // two selected runs is taken once, so it is not passed for transforming twice.
      const bool movable = KXS::Routing::IsSegment(member) || OCC_is_part_occurrence(member);
      if (movable && met.insert(member).second) members.push_back(member);
    }
  }
  if (ROUTE_is_zrk3_active(CONTEXT_ask_work_part())) {
    UIFW_create_command("KXS::RoutingUI::TransformPathUI", {},
                        TagSet{members.begin(), members.end()});
  } else {
    route_transform_path(members);
  }
  UI_ROUTE_check_concurrent(kReasonTransformPath);
}

void RUN_NAV_run_designate_delimiters() {
  const Tags runs = selected_runs();
  if (!runs.empty()) route_designate_delims(runs.front());
}

void RUN_NAV_highlight_connected(const Tags& runs, bool connected, const std::string& label) {
  RUN_NAV_set_guarded_undo_mark(label);
  // Clears what an earlier call lit, so that highlights from another set of runs do not mix with
  // this one.
  DSS_ATTN_clear_all();
  for (const Tag run : runs) {
    if (!IsRun(run)) continue;
    const Tag part = PART_ask_part_of_object(run);
    const Tags members = ROUTE_run_ask_member_items(run);
    const DisplaySeries series;
    for (const Tag member : members) {
      // A member of another part is left as it is.
      if (PART_ask_part_of_object(member) != part) {
        ERROR_assert(false,
                     "PART_ask_part_of_object(*memberIter) == "
                     "PART_ask_part_of_object(run->GetTag())");
        continue;
      }
      // Lit when the member's state equals the one asked for. With connected false, a member
      // without the attribute gives false == false and is highlighted, while a connected one is
      // unhighlighted.
      const bool lit = KXS::Routing::HasConnectedMemberAttribute(run, member) == connected;
      (lit ? DSS_HILT_highlight_object : DSS_HILT_unhighlight_object)(member);
    }
  }
}

namespace {

void set_current_specification(const std::string& specification) {
  journaled<VQOpen::Preferences::RoutingApplicationView>().SetCurrentSpecification(specification);
}

bool apply_run_filters(Tag run) {
  // Without filters the library is left untouched and false is returned, which tells restore()
  // that there is nothing to drop.
  const std::vector<std::string> filters = KXS::Routing::GetRunAttributesAsFilters(run);
  if (filters.empty()) return false;
  KXS::Routing::ReuseLibraryDatabase::Get().ApplyRunFiltersOnPartsLibrary(filters);
  return true;
}

}  // namespace

RunNavSpecificationSwitch::RunNavSpecificationSwitch()
    : saved_(KXS::Routing::ReuseLibraryDatabase::Get().GetSpecificationName()) {}

// Switched before the first step that may fail, so that a failure sets back what it began.
void RunNavSpecificationSwitch::switch_to(Tag run, const std::string& specification) {
  switched_ = true;
  specification_ = specification;
  set_current_specification(specification);
  filtered_ = apply_run_filters(run);
}

void RunNavSpecificationSwitch::restore() {
  // The flag is cleared as it is read, so a second call does nothing, and neither does a call
  // without a switch before it.
  if (!std::exchange(switched_, false)) return;
  set_current_specification(saved_);
  // Case is ignored: with "abc" saved and "ABC" set for the run, the two count as the same
  // specification, so the library is told explicitly. If they differ, setting the saved one back
  // is all that is done.
  if (filtered_ && equals_ignoring_case(specification_, saved_)) {
    KXS::Routing::ReuseLibraryDatabase::Get().UpdateSpecificationChanged(saved_);
  }
}

void RUN_NAV_with_specification_restored(
    const std::function<void(RunNavSpecificationSwitch&)>& placement) {
  RunNavSpecificationSwitch specification;
  // The object is declared outside both functions, so the saved name and the flags survive a
  // placement that throws and are there for restore().
  tidy_afterwards([&] { placement(specification); }, [&] { specification.restore(); });
}
