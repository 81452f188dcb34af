// Path confirmation: the user steps through the candidates of a search and accepts one.
#include "framework/services/object_selection/path_confirmation.h"

#include "framework/services/highlighting.h"
#include "framework/services/object_selection/tracked_selection.h"
#include "host/part/occurrences.h"
#include "host/ui/messages.h"
#include "lumvar/select_objects.h"

namespace {

// Shows the candidates of a path search one at a time and lets the user accept one, step on or
// give up. Each candidate is highlighted while it is shown and loses the highlight before the
// next, so only an accepted path stays lit. A lone candidate is accepted without asking.
// confirm_path leaves the selection list as it is; UI_ROUTE_add_to_selection_list adds the
// accepted objects.
constexpr std::size_t kLongestStatus = 400;
// Follows the order of the popup's button texts, where Previous Path is third.
constexpr PopupResponse kPreviousPath = PopupResponse::kThirdButton;

// Highlights what the candidate would add to the selection, and answers that.
Tags show(const TagSet& candidate, const SEL_list_s& selected) {
  Tags objects;
  for (const Tag object : candidate) {
    const Tag shown = ASSY_get_occ_in_work_occ(object);
    // Objects already selected are left out, so that dropping the candidate later does not take
    // their highlight away.
    if (shown && !SEL_find_in_list(selected, shown)) objects.push_back(shown);
  }
  highlight_as_shown(objects);
  return objects;
}

ConfirmedPath step_through(std::span<const TagSet> candidates, const SEL_list_s& selected,
                           std::string_view name) {
  const ConfirmSelection confirming;
  const std::size_t count = candidates.size();
  // No end condition: the loop is left only by accepting, Back or Cancel.
  for (std::size_t index = 0;;) {
    ConfirmedPath path{.objects = show(candidates[index], selected)};
    const std::string status = formatted("Showing path %d of %d : %s", index + 1, count, name);
    mtStatusAreaImmediate(nat110(truncated(status, kLongestStatus)));
    path.response =
        gt1050("Path Confirmation - MB1 accelerates Next Path", "Accept*Next Path*Previous Path*");
    if (path.is_accepted()) return path;

    unhighlight_as_shown(path.objects);
    if (path.response == PopupResponse::kBack || path.response == PopupResponse::kCancel) {
      // Carries the response alone, so the caller has no objects to add.
      return {path.response};
    }
    // The index is unsigned, so stepping back adds count - 1 instead of subtracting. Of three
    // paths, back from 0 gives (0 + 2) % 3 = 2, and next from 2 gives 0. Any response not handled
    // above counts as next.
    index = (path.response == kPreviousPath ? index + count - 1 : index + 1) % count;
  }
}

}  // namespace

ConfirmedPath confirm_path(std::span<const TagSet> candidates, const SEL_list_s& selected,
                           std::string_view name) {
  if (candidates.empty()) return {};
  // Clears the status line on each way out from here, an exception included.
  const ScopeExit clear_status{mtClearStatusArea};
  if (candidates.size() > 1) return step_through(candidates, selected, name);
  return {kOnlyCandidate, show(candidates.front(), selected)};
}

int UI_ROUTE_add_to_selection_list(const std::vector<TagSet>* candidates, SEL_list_s* list,
                                   const char* name) {
  // A null list of candidates is answered like an empty one, with kNoCandidate.
  const ConfirmedPath path =
      candidates ? confirm_path(*candidates, *list, name ? name : "") : ConfirmedPath{};
  for (const Tag object : path.objects) SEL_add_to_list(*list, object);
  return static_cast<int>(path.response);
}
