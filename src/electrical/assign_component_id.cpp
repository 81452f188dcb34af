// The Assign Component ID dialog: one connector, the components that match it to step through,
// and a pick in the graphics window that chooses at once. A component that has connectors already
// is reused, or its connectors are unassigned, as the user says.
#include <algorithm>
#include <string>
#include <utility>

#include "electrical/component_assignment.h"
#include "host/journal/electrical.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/electrical/assignment.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection.h"
#include "host/ui/selection_scope.h"
#include "rlist/rlist_helpers.h"

namespace {

namespace electrical = KXS::Routing::Electrical;

// Lets the user choose the component for one connector, by stepping through the matching
// candidates or by picking in the graphics window. Both ways set the selected component, which the
// run loop reads once the dialog ends with OK. The loop then asks what to do about connectors the
// component already has, and cancelling that question brings the dialog back. The functions at the
// end hold the pick filter and the reuse question, which the dialog uses too.
enum Item { kLabel, kPartButtons, kSeparator, kSkip, kSelection };
enum PartButton { kPrevious, kNext };

// Components that have no connector yet come first, the others after them, each group oldest
// first.
Tags candidates_for(Tag connector) {
  Tags candidates = ELEC_get_parts_matching_conn_device(connector);
  // The partition is stable, so each group keeps the order in which the components came. If A and
  // C have connectors and B and D have none, A, B, C, D becomes B, D, A, C.
  std::ranges::stable_partition(candidates, [](Tag component) {
    return ELEC_get_component_connector_devices(component).empty();
  });
  return candidates;
}

std::string label_for(Tag connector) {
  std::string label = "Component: " + ELEC_ask_relating_device_name(connector);
  // A connector without a name of its own leaves out the arrow: "Component: X" instead of
  // "Component: X->Y".
  if (const std::string name = ELEC_ask_device_name(connector); !name.empty()) {
    label += "->" + name;
  }
  return label;
}

class AssignComponentIdDialog {
 public:
  // The callbacks set up here capture `this`, so the object must stay where it is while the dialog
  // can call them.
  explicit AssignComponentIdDialog(Tag connector)
      : connector_{connector}, candidates_{candidates_for(connector)} {
    dialog_.title = "Assign Component ID";
    dialog_.cue = "Select component for ID assignment";
    UI_ELEC_select_component_in_work(selection_,
                                     [this](const SelectionEvent& event) { on_pick(event); });
    // The order must match Item, and that of the two button labels PartButton, since the
    // sensitivity calls address the buttons by these positions.
    dialog_.items = {
        item::label(label_for(connector)),
        item::button_row({"Previous Part", "Next Part"}, [this](int button) { step(button); }),
        item::separator(),
        item::button("Skip"),
        item::selection(selection_),
    };
    dialog_.on_start = [this] { start(); };
  }

  // Callers should read `component` only after kOk: it is written before the reuse question, which
  // may still send the user back to the dialog.
  Response run(Tag& component) {
    const SelectionScope scope{Scope::kAnyInAssembly};
    for (;;) {
      const Response response = mtDialogExtended(dialog_);
      if (response == Response::kCancel || response == Response::kBack) return response;
      if (response == kSkipConnector) {
        SEL_free_list(selection_.list);
        return response;
      }
      // OK with nothing selected, as when there are no candidates or after a deselection, shows
      // the dialog again.
      if (response != Response::kOk || !selected_) continue;
      component = selected_;
      const ReuseAnswer answer = UI_ELEC_ask_reuse_component(component);
      // Done before the answer is looked at, so a component that the user backs out of does not
      // stay highlighted in the next round.
      SEL_unhighlight_single(ASSY_get_occ_in_work_occ(component));
      if (answer != ReuseAnswer::kCancel) return Response::kOk;
    }
  }

 private:
  void start() {
    const bool several = candidates_.size() > 1;
    mtChangeSensWithinItem(dialog_, kPartButtons, kPrevious, false);
    mtChangeSensWithinItem(dialog_, kPartButtons, kNext, several);
    // Without candidates there is no first one to choose, and indexing the empty list would be
    // undefined. The dialog stays usable for a pick.
    if (candidates_.empty()) return;
    choose(0);
  }

  void choose(std::size_t index) {
    current_ = index;
    selected_ = candidates_[index];
    show_in_list(ASSY_get_occ_in_work_occ(selected_));
  }

  // The place is found from the selected component, not from `current_`, because a pick may have
  // replaced it. When the selection is no candidate, or is null, the buttons do nothing.
  void step(int button) {
    const auto at = std::ranges::find(candidates_, selected_);
    if (at == candidates_.end()) return;
    const auto index = static_cast<std::size_t>(at - candidates_.begin());
    if (button == kNext && index + 1 < candidates_.size()) {
      choose(index + 1);
    } else if (button == kPrevious && index > 0) {
      choose(index - 1);
    } else {
      return;
    }
    // With three candidates, Next from index 1 goes to 2: Previous is on since 2 > 0, and Next
    // goes off since 3 < 3 is false.
    mtChangeSensWithinItem(dialog_, kPartButtons, kPrevious, current_ > 0);
    mtChangeSensWithinItem(dialog_, kPartButtons, kNext, current_ + 1 < candidates_.size());
  }

  void show_in_list(Tag object) { UI_RLIST_sync_selection_list(selection_.list, {object}); }

  void on_pick(const SelectionEvent& event) {
    if (is_select(event.reason)) {
      // Prefers the object's counterpart in the work part, and falls back to the picked object
      // when there is none.
      const Tag in_work = ROUTE_ask_object_in_work(event.object);
      selected_ = in_work ? in_work : event.object;
      // A pick counts as pressing OK, so run() goes straight on to the reuse question.
      mtEndDialog(dialog_, Response::kOk);
    } else if (is_deselect(event.reason)) {
      SEL_free_list(selection_.list);
      // Cleared together with the list, so that OK cannot return a component that is no longer
      // shown as selected.
      selected_ = kNullTag;
    }
  }

  Tag connector_;
  Tags candidates_;
  std::size_t current_ = 0;
  Tag selected_ = kNullTag;
  GraphicsSelection selection_;
  Dialog dialog_;
};

}  // namespace

Response UI_ELEC_assign_component_id_dialog(Tag connector, Tag& component) {
  return AssignComponentIdDialog{connector}.run(component);
}

// The root occurrence never qualifies. An object with a counterpart in the work part is judged by
// that alone: it must be a part occurrence. Only without a counterpart do ports in the work part
// decide.
bool UI_ELEC_is_component_in_work(Tag object) {
  if (OCC_is_root_part_occ(object)) return false;
  if (const Tag in_work = ROUTE_ask_object_in_work(object)) return OCC_is_part_occurrence(in_work);
  return !ROUTE_get_all_zola_ports_in_work(object).empty();
}

void UI_ELEC_select_component_in_work(GraphicsSelection& selection, SelectionCallback on_pick) {
  SEL_set_defaults(
      selection, Gestures::kSingle,
      [](SelectionCandidate& candidate) { return UI_ELEC_is_component_in_work(candidate.object); },
      std::move(on_pick));
  SEL_enable_rm_types(selection.mask, {EntityType::kComponent});
}

// A component without connectors is reused without asking. Otherwise the connectors are unassigned
// only on that explicit choice; Reuse and Cancel change nothing here.
ReuseAnswer UI_ELEC_ask_reuse_component(Tag component) {
  const Tags connectors = ELEC_get_component_connector_devices(component);
  if (connectors.empty()) return ReuseAnswer::kReuse;
  const Response response = mtWarningDialog(
      "Assign Component ID",
      "The selected component already has an ID assigned.\nDo you want to reuse this component "
      "or unassign\nthe other connectors?",
      {{"&Reuse", Response::kOk},
       {"&Unassign Others", Response{static_cast<int>(ReuseAnswer::kOthersUnassigned)}},
       {"&Cancel", Response::kCancel}});
  // The second button carries a ReuseAnswer number as its response, so the cast gives it back.
  // Reuse and Cancel come as Response values, so those enumerators must have the same numbers in
  // both types.
  const auto answer = static_cast<ReuseAnswer>(static_cast<int>(response));
  if (answer == ReuseAnswer::kOthersUnassigned) {
    // Walks the list fetched before the question, so unassigning does not disturb the loop.
    for (const Tag connector : connectors) {
      journaled<VQOpen::Routing::Electrical::ConnectorDevice>().Unassign(connector);
    }
  }
  return answer;
}
