// Control Entity and Target Entities: the selection dialogs of a logical association.
#include "logical/entity_selection.h"

#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/electrical/assignment.h"
#include "host/routing/logical_associations.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/ui/dialog.h"
#include "host/ui/selection_scope.h"

namespace {

// Objects that a component's occurrence may stand for are taken as the component.
Tag as_component(Tag object) {
  // A part occurrence is exchanged for the one it stands for; anything else comes back unchanged.
  return OCC_is_part_occurrence(object) ? ROUTE_ask_part_occ_of_part_occ(object) : object;
}

bool is_control_segment(Tag object) {
  return KXS::Routing::IsSegment(object) && !ES_ROUTE_is_segment_built_in_path(object);
}

// Leaves only the newest pick in the list, so that a second pick replaces the first.
void keep_newest(GraphicsSelection& selection) {
  // With A picked and then B, B is the newest, so A is taken from the list and loses its
  // highlight. An empty list is left alone.
  const SEL_selected_object_s* newest = selection.list.newest();
  if (!newest) return;
  const Tag kept = newest->object;
  for (const Tag earlier : selection.list.tags()) {
    if (earlier == kept) continue;
    SEL_find_and_remove_from_list(selection.list, earlier);
    SEL_unhighlight_single(earlier);
  }
}

void select_by_name(Dialog& dialog, GraphicsSelection& selection, const std::string& name) {
  // Clearing the name field leaves the picks as they are.
  if (name.empty()) return;
  GIT_select_by_name(selection, name);
  mtChangeNavButtonSensitivity(dialog, NavButton::kOk, !selection.list.empty());
}

class ControlEntityDialog {
 public:
  explicit ControlEntityDialog(Tag control) {
    SEL_enable_rm_types(selection_.mask, {EntityType::kComponent, EntityType::kSegment});
    // A control that was given before is shown as already picked, so OK is available from the
    // start.
    if (control) {
      SEL_add_to_list(selection_.list, control);
      SEL_highlight_single(control);
    }
    dialog_.navigation.ok = control ? NavState::kSensitive : NavState::kInsensitive;
  }

  Response run(Tag& control) {
    // Lives until the function returns, so the scope holds for the whole time the dialog is open.
    const SelectionScope scope{Scope::kWorkPartAndBelow};
    const Response response = mtDialogExtended(dialog_);
    // Back, and a closed window, leave the control as it was, as Cancel does.
    if (response == Response::kOk && !selection_.list.empty()) {
      control = selection_.list.begin()->object;
      SEL_unhighlight_single(control);
    } else if (response != Response::kCancel && response != Response::kBack) {
      // OK with an empty list ends here too, although the button is insensitive as long as nothing
      // is picked.
      ERROR_assert(false, "FALSE");
    }
    return response;
  }

 private:
  void on_pick() {
    keep_newest(selection_);
    mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, !selection_.list.empty());
  }

  // The name and the selection are declared ahead of the dialog because its items refer to them.
  // The callbacks hold `this`, so the object has to stay where it was built.
  std::string name_;
  GraphicsSelection selection_{.gestures = Gestures::kSingle,
                               .filter = UI_ROUTE_la_control_filter,
                               .callback = [this](const SelectionEvent&) { on_pick(); }};
  Dialog dialog_{
      .title = "Control Entity",
      .cue = "Select a connector or a segment as the Control Entity",
      .items = {item::selection(selection_), item::text("Name", name_).on_change([this] {
                  select_by_name(dialog_, selection_, name_);
                })},
  };
};

class TargetEntitiesDialog {
 public:
  TargetEntitiesDialog(Tag control, OrderedTags& targets, bool all_stocks)
      : control_is_segment_{KXS::Routing::IsSegment(control)},
        control_{control},
        all_stocks_{all_stocks} {
    using enum EntityType;
    SEL_enable_rm_types(selection_.mask, {kComponent, kStock, kSegment, kSolid});
    for (const Tag target : targets.tags()) {
      // Remembered apart from the list, so that a given target can be picked again after the user
      // has dropped it. The filter alone would refuse it if an association already targets it.
      given_.insert(target);
      SEL_add_to_list(selection_.list, target);
      SEL_highlight_single(target);
    }
    // The targets now live in the selection, and run puts them back into the caller's list.
    targets.clear();
    const bool segment = control_is_segment_;
    // Both items concern the stocks of the control segment, so they are of no use when the control
    // is a component.
    dialog_.items[kAddAllStock].sensitive = segment;
    dialog_.items[kAlwaysAllStock].sensitive = segment;
    dialog_.navigation.ok =
        all_stocks_ || !selection_.list.empty() ? NavState::kSensitive : NavState::kInsensitive;
  }

  Response run(OrderedTags& targets, bool& all_stocks) {
    const SelectionScope scope{Scope::kWorkPart};
    const Response response = mtDialogExtended(dialog_);
    if (response != Response::kOk && response != Response::kBack && response != Response::kCancel) {
      return response;
    }
    // Done for Back and Cancel as well as OK: the constructor emptied the caller's list, which
    // would otherwise stay empty.
    for (const Tag target : selection_.list.tags()) {
      targets.insert(target);
      SEL_unhighlight_single(target);
    }
    all_stocks = all_stocks_;
    return response;
  }

 private:
  // These index the dialog's items, so they must keep the same order: the selection is 0 and the
  // toggle is 3.
  enum Item { kSelection, kName, kAddAllStock, kAlwaysAllStock };

  bool accepts(SelectionCandidate& candidate) const {
    Tag object = ROUTE_ask_object_in_work(candidate.object);
    // A picked solid that is the body of a stock is replaced by that stock.
    if (const Tag stock = ROUTE_stock_body_ask_stock(object)) object = stock;
    object = as_component(object);
    // Both forms are looked up, since the set holds the tags just as the caller gave them, which
    // need not be the converted ones.
    if (given_.contains(object) || given_.contains(candidate.object)) {
      candidate.object = object;
      return true;
    }
    // Written before the call because the filter reads the object from the candidate.
    candidate.object = object;
    return filter_(candidate);
  }

  // OK becomes available, and stays so.
  void update_ok() {
    if (all_stocks_ || !selection_.list.empty()) {
      mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, true);
    }
  }

  void add_all_existing_stock() {
    if (!control_is_segment_) return;
    for (const Tag stock : ROUTE_ask_segment_all_stocks(control_)) {
      // Highlights just the stocks that the list reports as added, so one that is refused is not
      // touched.
      if (SEL_add_to_list(selection_.list, stock)) SEL_highlight_single(stock);
    }
    update_ok();
  }

  bool control_is_segment_;
  Tag control_;
  bool all_stocks_;
  std::string name_;
  TagSet given_;
  // Built once with the dialog, so the associations are read a single time and not again for each
  // candidate.
  LaTargetFilter filter_;
  GraphicsSelection selection_{
      .gestures = Gestures::kSelectMany,
      .filter = [this](SelectionCandidate& candidate) { return accepts(candidate); },
      .callback = [this](const SelectionEvent&) { update_ok(); }};
  Dialog dialog_{
      .title = "Target Entities",
      .cue = "Select Target Entities",
      .items = {item::selection(selection_), item::text("Name", name_).on_change([this] {
                  select_by_name(dialog_, selection_, name_);
                }),
                item::button("Add All Existing Stock", [this] { add_all_existing_stock(); }),
                item::toggle("Always Include All Stock", all_stocks_).on_change([this] {
                  update_ok();
                })},
  };
};

}  // namespace

// A segment is decided by its own rule and never reaches the component test. Components are split
// by the component list: those in it can be controls, and the others can be targets.
bool is_la_control_entity(Tag object) {
  if (KXS::Routing::IsSegment(object)) return is_control_segment(object);
  return OCC_is_part_occurrence(object) && ELEC_component_is_in_component_list(object);
}

bool is_la_target_entity(Tag object) {
  if (KXS::Routing::IsStock(object)) return true;
  return OCC_is_part_occurrence(object) && !ELEC_component_is_in_component_list(object);
}

bool UI_ROUTE_la_control_filter(SelectionCandidate& candidate) {
  if (!candidate.object) return false;
  // The candidate is changed even if it is then refused.
  candidate.object = as_component(candidate.object);
  return is_la_control_entity(candidate.object);
}

// Walks from the work part's associations through their actions to the targets, and keeps these as
// a set. Associations made later are not noticed by this filter.
LaTargetFilter::LaTargetFilter() {
  for (const Tag association : ROUTE_ask_logical_associations(CONTEXT_ask_work_part())) {
    for (const Tag action : ROUTE_logical_association_ask_actions(association)) {
      for (const Tag target : ROUTE_logical_action_ask_targets(action)) targeted_.insert(target);
    }
  }
}

bool LaTargetFilter::operator()(SelectionCandidate& candidate) const {
  if (!candidate.object) return false;
  candidate.object = as_component(candidate.object);
  // An object that some association of the work part already targets is refused, even if it is of
  // the right kind.
  return is_la_target_entity(candidate.object) && !targeted_.contains(candidate.object);
}

bool UI_ROUTE_la_target_filter(SelectionCandidate& candidate) {
  // Builds a new filter for each candidate: the answer is up to date, but each call walks all the
  // associations.
  return LaTargetFilter{}(candidate);
}

Response UI_ROUTE_select_control_entity(Tag& control) {
  return ControlEntityDialog{control}.run(control);
}

Response UI_ROUTE_select_target_entities(Tag control, OrderedTags& targets, bool& all_stocks) {
  // The constructor takes the targets out of the caller's list and run returns them to it, so the
  // same list is passed to both.
  return TargetEntitiesDialog{control, targets, all_stocks}.run(targets, all_stocks);
}
