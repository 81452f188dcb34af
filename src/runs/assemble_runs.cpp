// Assemble: the displayed assembly's own runs give way to those of its sub-assembly parts, which
// are blanked in it and whose runs are brought up one part at a time.
#include "runs/assemble_runs.h"

#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/layers.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/connections.h"
#include "host/routing/run_assembly.h"
#include "host/routing/runs.h"
#include "host/routing/solver.h"
#include "host/routing/transform_path.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"
#include "runnav/run_nav_commands.h"

namespace {
constexpr std::size_t kSeparatorWidth = 81;

bool is_displayed_part(Tag part) { return part == CONTEXT_ask_root_part(); }

// A set iterates in ascending tag order without duplicates, so this order decides which
// sub-assembly is assembled first and which parts count as left over after a failure.
std::vector<Tag> from(const std::set<Tag>& parts) { return {parts.begin(), parts.end()}; }

std::string names_of(std::span<const Tag> parts) {
  std::vector<std::string> names;
  for (const Tag part : parts)
    names.push_back(PART_ask_name_of_occ_part(part, PartNameForm::kLeaf));
  return joined(names, ", ");
}

// The copy failed for a reason that its own dialog did not tell.
void tell_of_copy_failure(int failure, std::span<const Tag> parts, std::size_t failed) {
  std::vector<std::string> lines{
      ERROR_decode(static_cast<ErrorCode>(failure)),
      formatted("The runs of %s could not be assembled.",
                PART_ask_name_of_occ_part(parts[failed], PartNameForm::kLeaf))};
  // With three parts and `failed` at 1, 2 < 3 holds and subspan(2) names the third; with `failed`
  // at 2 nothing follows, so the line is left out rather than shown with an empty list.
  if (failed + 1 < parts.size()) {
    lines.push_back(formatted("Not assembled either: %s", names_of(parts.subspan(failed + 1))));
  }
  mtErrorDialog("Assemble Runs", lines);
}

// Stops at the first part that fails. Runs brought up from earlier parts stay, and since nothing
// is returned the caller goes on to its closing steps either way.
void assemble_sub_assemblies(std::span<const Tag> parts) {
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const int failure = UI_RUN_DISCREPANCY_assemble_runs(parts[index], true);
    if (failure == 0) continue;
    // For unconverted mating conditions the copy step has already shown a dialog with the remedy,
    // so a second one here would only repeat the failure.
    if (ROUTE_zrk3_ask_active_reason(parts[index]) != SolverReason::kNotConverted) {
      tell_of_copy_failure(failure, parts, index);
    }
    return;
  }
}

}  // namespace

void UI_RUN_NAV_assemble_runs_in_work_part() {
  const Tag work_part = CONTEXT_ask_work_part();
  if (!is_displayed_part(work_part)) {
    mtErrorDialog("Assemble", "The Assemble command can only be executed in the displayed part");
    return;
  }
  const KXS::Routing::ChildrenPartsWithRuns children =
      KXS::Routing::GetChildrenPartsWithRuns(work_part);
  // Unloaded parts are only reported; the command carries on with the parts that are loaded.
  if (!children.not_fully_loaded.empty()) {
    UI_RUN_NAV_list_unloaded_parts(from(children.not_fully_loaded));
  }
  // This test has to come before the deletion below, or the work part would lose its own runs with
  // nothing to take their place.
  if (children.with_runs.empty()) {
    UIFW_message(
        "No Run was found in sub-assembly parts so no Run has been assembled in the work part.");
    return;
  }
  const std::vector<Tag> parts = from(children.with_runs);
  // The old runs go first because assembling matches by run id: a leftover run with the same id
  // would be merged with the sub-assembly's run instead of giving way to it.
  UI_RUN_NAV_delete_work_part_runs();
  for (const Tag part : parts) UI_RUN_NAV_blank_part_occurrences(work_part, part);
  assemble_sub_assemblies(parts);
  // Every run now in the work part came from the assembling above, so all can be marked without
  // telling them apart.
  UI_RUN_NAV_mark_assemble_runs(work_part);
  ROUTE_merge_duplicate_rcps_in_part(work_part);
  ROUTE_RebuildConnections();
  UI_RUN_NAV_refresh_run_validity();
  UPDATE_do_update();
}

void UI_RUN_NAV_delete_work_part_runs() {
  const Tags runs = ROUTE_run_ask_runs_in_part(CONTEXT_ask_work_part());
  if (runs.empty()) return;
  std::set<Tag> referenced;
  for (const Tag run : runs) {
    // The references are gathered while the run still exists, as its items can't be asked for them
    // once it is deleted. The set keeps an object shared by two runs from being logged twice.
    KXS::Routing::GetReferencedItemsOfRunItems(KXS::Routing::GetAllRunItemObjects(run), false,
                                               referenced);
    KXS::Routing::DeleteRunAndAllItems(run);
  }
  for (const Tag object : referenced) {
    // Deleting the runs may have taken some of these objects along, so each tag is checked before
    // it is logged.
    if (RM_is_entity(object)) UPDATE_log_entity_to_delete(object);
  }
  UPDATE_do_update();
}

void UI_RUN_NAV_blank_part_occurrences(Tag work_part, Tag part) {
  const QuietRootPart root{work_part};
  OCC_apply_to_part_occ_tree(
      OCC_ask_root_of_occ_part(PART_ask_occ_part_of_part(work_part)), [part](Tag part_occ) {
        // The root is passed over, so the work part itself is never blanked, even if it is the
        // part asked for.
        if (!OCC_is_root_part_occ(part_occ) && OCC_ask_part_of_part_occ_tol(part_occ) == part) {
          ES_write_blank_status(part_occ, true);
        }
        // Returned for matches too, so that the walk goes on and a part placed three times is
        // blanked in all three places.
        return true;
      });
}

void UI_RUN_NAV_mark_assemble_runs(Tag part) {
  for (const Tag run : ROUTE_run_ask_runs_in_part(part)) ROUTE_run_set_assemble_run(run, true);
}

void UI_RUN_NAV_list_unloaded_parts(const std::vector<Tag>& parts) {
  listUIinit();
  listUIaddLine("Assemble Run Information:");
  const std::string separator(kSeparatorWidth, '-');
  listUIfprintf("%s\n", separator);
  listUIaddLine(
      "Following parts are not fully loaded. Any run information associated with them \nhas not "
      "been brought into the work part.");
  listUIaddLine(
      "Fully load these parts using Open->Component Fully option in Assembly Navigator \nand "
      "execute Assemble command again.\n");
  for (const Tag part : parts) listUIaddLine(PART_ask_name_of_occ_part(part, PartNameForm::kLeaf));
  listUIfprintf("\n%s\n", separator);
}
