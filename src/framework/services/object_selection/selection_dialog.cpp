// The routing object selection dialog. With the method Standard each pick selects one object; with
// Path, Branch and Routing the picks are the ends of a search, whose result takes their place.
#include "framework/services/object_selection/selection_dialog.h"

#include <tuple>

#include "framework/services/highlighting.h"
#include "framework/services/object_selection/length_report.h"
#include "framework/services/object_selection/object_filter.h"
#include "framework/services/object_selection/path_confirmation.h"
#include "framework/services/object_selection/specify_stock.h"
#include "framework/services/object_selection/tracked_selection.h"
#include "framework/services/object_selection/wanted_stock.h"
#include "host/routing/application_view.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection_dialogs.h"

namespace {

using enum SelectionOperation;

// The order has to match that of dialog_.items in build_dialog(), because responses and
// sensitivity changes address an item by its number. An item that is not visible still takes its
// place, so Specify Stock stays number 5 when no stock is shown. The selection item at the end
// needs no number here.
enum Item {
  kMethod,
  kMethodSeparator,
  kClassSelection,
  kStockSeparator,
  kStockChoice,
  kSpecifyStock,
  kLastActionRow,
  kModeSeparator,
  kMode,
  kRemoveExistingStock,
};
enum LastActionButton { kTakeBack, kReselect };
enum class StockChoice { kAll, kSpecified };

// This relies on the order of the SelectionOperation enumerators: those after kFlexedObjects show
// the stock items, with kExtractedPorts as the exception. An enumerator inserted there changes
// what the dialog shows.
bool shows_stock_choice(SelectionOperation operation) {
  return operation == kGeneral || operation == kStockLength ||
         (operation > kFlexedObjects && operation != kExtractedPorts);
}

struct PickedEnd {
  Tag object = kNullTag;
  Vec3 position;
  bool was_selected = false;  // before this pick, and so it stays when the pick is withdrawn
};

// The pick under way, which for a path takes two clicks.
struct Pick {
  PickedEnd start;
  PickedEnd end;
  // One select completes a pick with Standard, Branch or Routing. With Path the first select
  // leaves this false and the second sets it.
  bool is_complete = false;
};

// Counts the finished picks since the selection was last cleared. A first pick that is a path sets
// count to 1 and only_path to its ends; the second makes count 2 and empties only_path for good,
// until start_afresh() resets both.
struct PickHistory {
  int count = 0;
  std::optional<PathEnds> only_path;  // while one path is all that was ever picked
};

// run() shows the dialog until act_on() yields a response to return. Between showings, select
// events go through on_selection(), which records them in selection_, advances pick_ and, once the
// pick is complete, lets finish_pick() search or simply end the action. selection_ works on the
// list inside graphics_, so the dialog, the searches and the stock completion share one list. Each
// change by the user should close with end_action(), or it runs into the next one when taken back.
class ObjectSelectionDialog {
 public:
  // The arguments are kept by reference and must outlive the dialog. A change to the method or the
  // options reaches the caller at once, whatever the response turns out to be.
  ObjectSelectionDialog(const ObjectRequest& request, RouteMethod& method, ROUTE_sel_opt_s& options)
      : request_{request},
        method_{method},
        options_{options},
        stock_choice_{options.specified_stock ? StockChoice::kSpecified : StockChoice::kAll},
        filter_{request.scope, options.operation} {
    // The callbacks hold `this`, so the object must not be copied or moved once it is built.
    SEL_set_defaults(
        graphics_, Gestures::kSelectMany | Gestures::kSelectAll,
        [this](SelectionCandidate& candidate) { return may_pick(candidate); },
        [this](const SelectionEvent& event) { on_selection(event); });
    apply_method();
    build_dialog();
  }

  Response run(Tags& objects) {
    // The exchange empties the caller's list at the start, which is why the responses other than
    // OK need no code of their own to return none.
    offer_at_start(std::exchange(objects, {}));
    const ScopeExit clean_up{[this] {
      SEL_free_list(graphics_.list);
      filter_.hide_revealed_ports();
    }};
    std::optional<Response> outcome;
    while (!outcome) outcome = act_on(show());

    // A path with its start picked but no end has that start on the list. It has to go before
    // collect(), or OK would return it as a chosen object.
    withdraw_unconfirmed_ends();
    if (outcome == Response::kOk && !is_length_report(options_.operation)) {
      objects = selection_.collect(request_.scope);
      graphics_.list = {};  // the result keeps its highlight
    }
    return *outcome;
  }

 private:
  void build_dialog() {
    const bool shows_stock = shows_stock_choice(options_.operation);
    const bool is_report = is_length_report(options_.operation);
    const bool assigns_stock = options_.operation == kAssignStock;
    dialog_.title = request_.title;
    dialog_.cue = request_.cue;
    dialog_.items = {
        item::choice("Method", {"##14Standard", "##05Path", "Branch", "##09Routing"}, method_)
            .with_icons(
                {"rt_select_standard", "rt_select_path", "rt_select_branch", "rt_select_routing"})
            .on_change([this] { on_method_changed(); }),
        item::separator(),
        item::button("Class Selection"),
        item::separator().visible_if(shows_stock),
        item::choice("##22Stock", {"All", "Specified"}, stock_choice_)
            .visible_if(shows_stock)
            .on_change([this] { on_stock_choice_changed(); }),
        item::button("Specify Stock")
            .visible_if(shows_stock)
            .sensitive_if(options_.specified_stock),
        item::button_row({"Deselect Last", "Reselect"},
                         [this](int button) { button == kTakeBack ? take_back() : reselect(); }),
        item::separator().visible_if(is_report || assigns_stock),
        item::choice("##27Mode", {"Summary", "##19Detail"}, mode_).visible_if(is_report),
        item::toggle("Remove Existing Stock", options_.remove_existing_stock)
            .visible_if(assigns_stock),
        item::selection(graphics_),
    };
    dialog_.on_start = [this] { on_start(); };
    // What follows is for length reports: they get Apply, and their OK writes the report, empties
    // the selection and returns no objects.
    if (!is_report) return;

    dialog_.navigation.apply = NavState::kSensitive;
    dialog_.on_apply = [this] { report(); };
    dialog_.on_ok = [this] {
      report();
      reselect(StockHighlight::kOff);  // the report took it off
      return true;
    };
  }

  // The loop

  Response show() {
    const SelectionScope scope{Scope::kAnyInAssembly};
    return mtDialogExtended(dialog_);
  }

  // Answers nothing when the dialog is to be shown again.
  std::optional<Response> act_on(Response response) {
    bool is_cancelled = false;
    if (response == response_of(kClassSelection)) {
      is_cancelled = select_by_class() == ClassSelectionResponse::kCancel;
    } else if (response == response_of(kSpecifyStock)) {
      specify_stock();
    } else if (response == Response::kGraphicsClick) {
      // With Standard, && stops here and pending_ stays as it is. With the other methods whatever
      // is pending gets confirmed, and Cancel in that popup cancels the whole dialog.
      is_cancelled = method_ != RouteMethod::kStandard &&
                     confirm(std::exchange(pending_, {})).response == PopupResponse::kCancel;
    } else if (response != response_of(kMethod)) {
      // A response of none of the items handled here, such as OK, ends the loop in run(). A change
      // of method falls through and has the dialog shown again.
      return response;
    }
    return is_cancelled ? std::optional{Response::kCancel} : std::nullopt;
  }

  void offer_at_start(const Tags& objects) {
    TagSet candidate;
    for (const Tag object : objects) {
      // An instance is replaced by its part occurrence. The set drops repeats, so an instance and
      // its own occurrence count once.
      candidate.insert(OCC_is_instance(object) ? ROUTE_ask_part_occ_of_instance(object) : object);
    }
    if (!candidate.empty()) pending_ = {std::move(candidate)};
  }

  void on_start() {
    // The exchange empties pending_, so a later showing does not offer the same objects again.
    // end_action() closes the confirmed objects as an action, and clearing can_take_back_
    // afterwards keeps Deselect Last from removing what the caller passed in.
    if (!pending_.empty()) {
      confirm(std::exchange(pending_, {}));
      end_action();
      can_take_back_ = false;
    }
    apply_method();
    show_last_action();
    if (options_.operation == kSingleObject) restrict_to_single_object();
  }

  void restrict_to_single_object() {
    for (const RouteMethod other :
         {RouteMethod::kPath, RouteMethod::kBranch, RouteMethod::kRouting}) {
      mtChangeSensWithinItem(dialog_, kMethod, static_cast<int>(other), false);
    }
    mtChangeItemSensitivity(dialog_, kClassSelection, false);
    // method_ refers to the caller's variable, so the caller finds Standard there afterwards.
    method_ = RouteMethod::kStandard;
    apply_method();
    // This follows apply_method() because that call is handed graphics_ to set up and could
    // replace the gestures.
    graphics_.gestures = without(graphics_.gestures, Gestures::kSelectAll) | Gestures::kSelect;
  }

  ClassSelectionResponse select_by_class() {
    // Class selection works on the same graphics_, so its events reach on_selection() and change
    // all of this. Back returns to the state saved here; the other responses keep the changes.
    const auto saved_state = std::tuple{pick_, history_, can_take_back_};
    TrackedSelection::Snapshot saved_selection = selection_.save();
    const SelectionScope scope{Scope::kAnyInAssembly};
    // While this is set, on_selection() leaves the Deselect Last button alone, since the dialog
    // that has it is not up. on_start() brings the button up to date at the next showing.
    is_selecting_by_class_ = true;
    const ClassSelectionResponse response =
        SEL_select_class(request_.cue, "Select Objects", graphics_);
    is_selecting_by_class_ = false;
    if (response == ClassSelectionResponse::kBack) {
      std::tie(pick_, history_, can_take_back_) = saved_state;
      selection_.restore(std::move(saved_selection));
    }
    return response;
  }

  void report() {
    write_length_report(selection_, request_.scope, options_, mode_, history_.only_path);
  }

  // Methods and picks

  void apply_method() { set_up_selection_for(method_, request_.kinds, graphics_); }

  void on_method_changed() {
    apply_method();
    // The ends are read from pick_, so they are withdrawn before it is emptied. A path start
    // picked before switching to Branch is thereby deselected, unless it was selected before the
    // pick.
    withdraw_ends();
    pick_ = {};
    mtClearStatusArea();
    show_prompt();
  }

  void show_prompt() const {
    // Indexed by the value of RouteMethod, so the order must stay Standard, Path, Branch, Routing,
    // as in the Method choice.
    constexpr const char* kFirstPrompts[] = {"Select routing objects", "Select start of path",
                                             "Select root segment for branch",
                                             "Select object in routing"};
    const bool awaits_end = method_ == RouteMethod::kPath && pick_.start.object;
    mtPromptArea(awaits_end ? "Select end of path" : kFirstPrompts[static_cast<int>(method_)]);
  }

  bool may_pick(SelectionCandidate& candidate) {
    // A complete pick of a search method takes no further selects until finish_pick() has emptied
    // it, so the ends cannot change under the search. Deselecting stays possible.
    const bool awaits_search = method_ != RouteMethod::kStandard && pick_.is_complete;
    return filter_.accepts(candidate) && (!awaits_search || is_deselect(candidate.reason));
  }

  void on_selection(const SelectionEvent& event) {
    selection_.note(event);
    advance_pick(event);
    // With a single object, a select replaces the whole selection and finish_pick() is skipped. An
    // event that deselects something goes the ordinary way.
    if (options_.operation == kSingleObject && event.deselected.empty()) {
      keep_only(event.object);
    } else if (pick_.is_complete) {
      finish_pick();
    }
    if (!is_selecting_by_class_) show_last_action();
    show_prompt();
  }

  void advance_pick(const SelectionEvent& event) {
    if (is_select(event.reason)) {
      const bool is_path = method_ == RouteMethod::kPath;
      pick_.is_complete = !is_path || pick_.start.object;
      // The slot has to be chosen before anything is stored. For a path, the first select finds
      // start empty and fills it; the second finds it filled and goes to end.
      PickedEnd& slot = is_path && pick_.start.object ? pick_.end : pick_.start;
      // An object that was on the list already adds nothing to event.selected, and that is how
      // was_selected is found.
      slot = {event.object, event.pick.position, event.selected.empty()};
      return;
    }
    // Any other event completes the pick with no end added, so a path never has both ends here and
    // finish_pick() starts no search. A deselect also gives up a path start that was waiting for
    // its end.
    pick_.is_complete = true;
    if (is_deselect(event.reason)) withdraw(std::exchange(pick_.start, {}));
  }

  void keep_only(Tag object) {
    // Clearing also drops the object just picked, so it is added again afterwards. As no action is
    // ended, Deselect Last is not offered for it.
    start_afresh();
    pick_.start.object = object;
    selection_.add(Tags{object});
  }

  void finish_pick() {
    const bool has_path = method_ == RouteMethod::kPath && pick_.start.object && pick_.end.object;
    const bool has_root =
        (method_ == RouteMethod::kBranch || method_ == RouteMethod::kRouting) && pick_.start.object;
    if ((has_path || has_root) && !search()) {
      // Nothing was accepted, so the pick does not count in history_ and the previous action can
      // still be taken back.
      pick_ = {};
      return;
    }
    history_.only_path.reset();
    if (++history_.count == 1 && has_path)
      history_.only_path = {pick_.start.object, pick_.end.object};
    end_action();
  }

  void withdraw(const PickedEnd& end) {
    if (end.object && !end.was_selected) selection_.remove(Tags{end.object});
  }

  void withdraw_ends() {
    withdraw(pick_.start);
    withdraw(pick_.end);
  }

  // With no pick under way pick_ is empty, and withdraw() passes over null objects, so this then
  // does nothing.
  void withdraw_unconfirmed_ends() {
    if (method_ != RouteMethod::kStandard && !pick_.is_complete) withdraw_ends();
  }

  // Searches

  // Whether the user has accepted something that was found.
  bool search() {
    mtPromptArea("");
    mtStatusArea("Finding routing objects...");
    const ScopeExit clear_status{mtClearStatusArea};
    // The ends leave the selection but stay in pick_, where find_candidates() reads them. They
    // return if the accepted result contains them.
    withdraw_ends();
    const bool is_accepted = confirm(find_candidates()).is_accepted();
    // Reads the segments from the list, so it has to follow confirm(), which puts the found ones
    // there.
    complete_stock();
    return is_accepted;
  }

  std::vector<TagSet> find_candidates() const {
    // Stock is left out of the search because complete_stock() adds it afterwards from the
    // segments found.
    RouteSearch wanted{.method = method_,
                       .start = ROUTE_ask_object_in_work(pick_.start.object),
                       .end = ROUTE_ask_object_in_work(pick_.end.object),
                       .kinds = without(request_.kinds, RouteKinds::kStock)};
    if (method_ == RouteMethod::kBranch) {
      wanted.confirm_branch = ROUTE_ask_app_view_confirm_branch_sel(ROUTE_ask_current_app_view());
      wanted.view_position = UIPOS_in_current_view(pick_.start.position);
    }
    std::vector<TagSet> candidates = ROUTE_find_route_objects(wanted);
    ROUTE_filter_path_lists(candidates);
    for (TagSet& candidate : candidates) {
      std::erase_if(candidate,
                    [&](Tag object) { return !ROUTE_scope_object(object, request_.scope); });
    }
    return candidates;
  }

  ConfirmedPath confirm(const std::vector<TagSet>& candidates) {
    ConfirmedPath path = confirm_path(candidates, selection_.list());
    selection_.add_shown(path.objects);  // confirming highlighted them
    return path;
  }

  // Stock

  // Makes the selection hold the wanted stock of its segments, and no other of their stock.
  void complete_stock() {
    if (!has_any(request_.kinds, RouteKinds::kStock) || options_.operation == kNoStockCompletion) {
      return;
    }
    const WantedStock wanted{options_};
    Tags taken, dropped;
    // The segments report stock as it is in the work part, while the list holds occurrences, hence
    // the conversion. If segments carry stocks A, B and C and the options want A and B, then A and
    // B are added and C is removed; one already selected is not recorded as added again.
    for (const Tag stock : selection_.stock_on_selected_segments()) {
      (wanted.contains(stock) ? taken : dropped).push_back(ASSY_get_occ_in_work_occ(stock));
    }
    selection_.add(taken);
    selection_.remove(dropped);
  }

  void on_stock_choice_changed() {
    options_.specified_stock = stock_choice_ == StockChoice::kSpecified;
    mtChangeItemSensitivity(dialog_, kSpecifyStock, options_.specified_stock);
    if (has_any(request_.kinds, RouteKinds::kStock)) {
      // Without this the stock of a segment picked as path start would be selected as well, though
      // the path may never be finished.
      withdraw_unconfirmed_ends();
      complete_stock();
      end_action();
      show_last_action();
    }
    show_prompt();
  }

  void specify_stock() {
    withdraw_unconfirmed_ends();
    const Tags segments = selection_.collect_segments(request_.scope);
    // Specify Stock has a selection of its own and leaves this one as it was.
    const Tags shown = selection_.list().tags();
    // The same tags are highlighted again after the inner dialog, so `shown` is a copy taken
    // before it opens.
    unhighlight_as_shown(shown);
    UI_ROUTE_specify_stock_dialog(segments, options_.stock_definitions);
    highlight_as_shown(shown);
    complete_stock();
    // The button is not updated here because the dialog is down; on_start() does it when the
    // dialog is shown again.
    end_action();
  }

  // The last action

  void end_action() {
    selection_.end_action();
    // An action that came to nothing, such as selecting an object and deselecting it again, leaves
    // nothing to take back.
    can_take_back_ = !selection_.last_action().empty();
    pick_ = {};
  }

  void show_last_action() {
    mtChangeSensWithinItem(dialog_, kLastActionRow, kTakeBack, can_take_back_);
    if (!can_take_back_) return;
    // If the last action only deselected, taking it back selects, and the label says so. If it did
    // both, the label is Deselect Last.
    const bool only_removed = selection_.last_action().added.empty();
    mtChangeLabelWithinItem(dialog_, kLastActionRow, kTakeBack,
                            only_removed ? "Select Last" : "Deselect Last");
  }

  void take_back() {
    selection_.take_back_last_action();
    // One action is remembered, so the button stays insensitive until another has ended.
    can_take_back_ = false;
    show_last_action();
  }

  void start_afresh(StockHighlight stock = StockHighlight::kOn) {
    selection_.clear(stock);
    pick_ = {};
    history_ = {};
    can_take_back_ = false;
    mtClearStatusArea();
  }

  void reselect(StockHighlight stock = StockHighlight::kOn) {
    start_afresh(stock);
    show_last_action();
    show_prompt();
  }

  const ObjectRequest& request_;
  RouteMethod& method_;
  ROUTE_sel_opt_s& options_;
  StockChoice stock_choice_;
  ReportMode mode_ = ReportMode::kSummary;

  Dialog dialog_;
  GraphicsSelection graphics_;
  // Bound to the list inside graphics_, which must therefore be declared first and outlive it.
  // Assigning a new value to graphics_.list is fine, as the list object stays the same.
  TrackedSelection selection_{graphics_.list};
  RoutingObjectFilter filter_;

  std::vector<TagSet> pending_;  // the caller's objects, until the dialog has started
  Pick pick_;
  PickHistory history_;
  bool can_take_back_ = false;
  bool is_selecting_by_class_ = false;
};

}  // namespace

Response run_object_selection_dialog(const ObjectRequest& request, RouteMethod& method,
                                     Tags& objects, ROUTE_sel_opt_s& options) {
  return ObjectSelectionDialog{request, method, options}.run(objects);
}
