// Logical Association: the dialog's loop, its tree of associations, what the user chooses in the
// tree and the graphics window, editing in place, and undo while it is open. Its menus are in
// la_dialog_menus.cpp.
#include "logical/la_dialog.h"

#include <algorithm>
#include <unordered_set>

#include "framework/services/highlighting.h"
#include "framework/services/host_errors.h"
#include "host/journal/logical_associations.h"
#include "host/journal/session.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/logical_associations.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/selection_scope.h"
#include "logical/entity_selection.h"
#include "logical/logical_association.h"

namespace {

// Also the caption of the window, independent of the undo mark of the same text.
constexpr const char* kTitle = "Logical Association";
constexpr const char* kChooseNode =
    "Choose a node, or select a component, connector, segment or stock.";
constexpr const char* kCreateByMenu = "Use MB3 to create a logical association";
constexpr const char* kTargetHeading = "Target Entities";
constexpr const char* kAllStocksIncluded = " - All Stocks Included";
constexpr int kNameColumnWidth = 280;
constexpr int kConditionColumnWidth = 75;
constexpr int kInitialColumnWidth = 24;
constexpr int kConditionColumn = 1;
// Where a rename is cut: the bytes of the text, and its characters.
constexpr std::size_t kMostNameBytes = 385;
// Counts characters and not bytes of the input: a two-byte character uses up one of the 128.
constexpr std::size_t kMostNameCharacters = 128;

// The words must match those that reverse_condition() writes into the same column.
std::string condition_text(Tag association) {
  const Tag condition = ROUTE_logical_association_ask_condition(association);
  return ROUTE_logical_condition_ask_routed(condition) ? "ROUTED" : "UNROUTED";
}

// The box is ticked only if the association is both active and enabled; either one missing leaves
// it clear.
LaCheck check_of(Tag association) {
  return ROUTE_logical_association_ask_state(association) != 0 &&
                 ROUTE_logical_association_ask_enabled(association)
             ? LaCheck::kChecked
             : LaCheck::kUnchecked;
}

bool is_allowed_in_name(char32_t c) {
  // Refused before the cast to char below, which would keep only the low byte: U+0141 would turn
  // into 0x41 and pass as the letter A.
  if (c > 255) return false;
  if (c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
    return true;
  }
  // Signs such as the slash, the colon, the asterisk and quotation marks aren't among these and
  // get replaced.
  constexpr std::string_view kPunctuation = "#$%&()+,-.;=[]^_{}~";
  return kPunctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

// Characters that a name may not hold become underscores; the text is read as UTF-8.
std::string cleaned_name(std::string_view text) {
  std::string name;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size() && characters < kMostNameCharacters;) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes the character takes.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = lead;
    if (length > 1) {
      // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three
      // and 0x07 for four. For é, C3 A9, this leaves 3, and the loop makes (3 << 6) | 0x29 = 233.
      c = lead & (0x3F >> (length - 1));
      // The second condition stops at the end of a text that breaks off within a character.
      for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      }
    }
    const std::string piece = is_allowed_in_name(c) ? std::string(1, static_cast<char>(c)) : "_";
    if (name.size() + piece.size() > kMostNameBytes) break;
    name += piece;
    ++characters;
    i += length;
  }
  return name;
}

}  // namespace

// Asks the part each time instead of counting nodes, so the answer also holds after an undo or
// while the tree is gone.
bool LogicalAssociationDialog::has_associations() {
  return !ROUTE_ask_logical_associations(CONTEXT_ask_work_part()).empty();
}

// Gives the lowest free number, filling gaps: "lao_1" and "LAO_3" lead to LAO_2. Names are
// compared in upper case, so a name that differs only in case counts as taken.
std::string UI_ROUTE_la_next_name(const std::vector<std::string>& names) {
  std::unordered_set<std::string> taken;
  for (const std::string& name : names) taken.insert(to_upper(name));
  // Ends after at most one more try than there are names.
  for (int n = 1;; ++n) {
    std::string candidate = formatted("LAO_%d", n);
    if (!taken.contains(to_upper(candidate))) return candidate;
  }
}

std::string UI_ROUTE_la_clean_name(std::string_view text) { return cleaned_name(text); }

// Wires the selection and the tree into one dialog; the tree itself is built only when the dialog
// starts. The callbacks hold `this`, so the object must stay where it is while the dialog is open.
LogicalAssociationDialog::LogicalAssociationDialog()
    : selection_{.gestures = Gestures::kSelect | Gestures::kRectangle | Gestures::kDeselect,
                 .filter = [this](SelectionCandidate& candidate) { return accepts(candidate); },
                 .callback = [this](const SelectionEvent& event) { on_graphics_selection(event); }},
      dialog_{.title = kTitle,
              .items = {item::selection(selection_), item::tree(tree_control_)},
              .on_start = [this] { build_tree(); }} {
  using enum EntityType;
  SEL_enable_rm_types(selection_.mask, {kPort, kComponent, kStock, kSolid});
  // Collects what the associations use as controls and targets; accepts() compares each candidate
  // in the graphics window with these two sets.
  for (const Tag association : ROUTE_ask_logical_associations(CONTEXT_ask_work_part())) {
    const Tag condition = ROUTE_logical_association_ask_condition(association);
    record_.controls.insert(ROUTE_logical_condition_ask_control(condition));
    for (const Tag action : ROUTE_logical_association_ask_actions(association)) {
      for (const Tag target : ROUTE_logical_action_ask_targets(action)) {
        record_.all_targets.insert(target);
      }
    }
  }
}

// Undo callbacks are registered first, then the dialog is shown, and the second function tidies up
// after it.
void LogicalAssociationDialog::run() {
  const HelpContext help{"route_logical_association"};
  before_undo_.emplace(
      UNDO_KX_register_misc_cb({.before = [this](MarkId mark) { return before_undo(mark); },
                                .after = [this](MarkId) { after_undo(); }}));
  tidy_afterwards(
      [this] {
        with_host_errors([this] { show(); });
        SEL_free_list(selection_.list);
      },
      [this] {
        // The undo callbacks are withdrawn before the tree is released, since after_undo() would
        // build a new one. Closing through the machine has usually run close() already, which may
        // be repeated.
        clean_up();
        close();
      });
}

void LogicalAssociationDialog::show() {
  // OK, Cancel and Back all mean close. Another response is reported by the assertion, and if that
  // returns the dialog opens again.
  for (;;) {
    const SelectionScope scope{Scope::kWorkPart};
    // Brings the machine out of its initial state before the user can raise an event.
    reset();
    dialog_.cue = has_associations() ? kChooseNode : kCreateByMenu;
    const Response response = mtDialogExtended(dialog_);
    if (response == Response::kOk || response == Response::kCancel || response == Response::kBack) {
      return raise(LAE_CLOSE);
    }
    ERROR_assert(false, "false");
  }
}

// The machine

void LogicalAssociationDialog::raise(LaEvent event) {
  if (is_tracing()) ERROR_lprintf(formatted("\n>>>>++++ EVENT - %s", la_event_text(event)));
  // The table alone decides the next state and the action; the functions that carry out actions
  // only raise events.
  const LaTransition transition = la_transition(record_.state, event);
  // State and action are stored before the action runs, because it may raise an event of its own,
  // which must start from the new state. After la_control() returns, the record may thus be
  // several transitions further on.
  record_.state = transition.next;
  record_.action = transition.action;
  la_control();
}

void LogicalAssociationDialog::reset() {
  if (is_tracing()) ERROR_lprintf("\n>>>>++++ EVENT - Reset\n");
  // The initial state is only passed through: the event that follows moves the machine on
  // according to whether there are associations.
  record_.state = LAS_INITIAL;
  raise(has_associations() ? LAE_NUM_LAOS_NON_ZERO : LAE_NUM_LAOS_ZERO);
}

// Translates a dialog's response into an event. Other responses raise nothing, and the machine
// stays where it is.
void LogicalAssociationDialog::raise_result(Response response) {
  switch (response) {
    case Response::kBack:
      return raise(LAE_BACK);
    case Response::kCancel:
      return raise(LAE_CANCEL);
    case Response::kOk:
      return raise(LAE_OK);
    default:
      return;
  }
}

// The tree

void LogicalAssociationDialog::build_tree() {
  // Runs when the dialog starts and again after each undo, so it replaces the control of an
  // earlier tree.
  const KXS::TL_tree_list& control = MT_recreate_tree_control(tree_control_);
  list_ = &create_easy_tree(
      &dialog_, control, nat110("Name"),
      {.background_menu = [this](const EasyTree&, void*) { return background_menu(); },
       .background_command = [this](const EasyTree&, int command,
                                    void*) { background_command(command); },
       .item_menu = [this](const EasyTree&, Tag key,
                           void*) { return node_menu(static_cast<int>(key)); },
       .item_command = [this](const EasyTree&, int command, Tag, void*,
                              void*) { node_command(command); },
       .node_event = [this](const EasyTree&, Tag key, NodeEvent event,
                            void*) { on_node_event(static_cast<int>(key), event); },
       .options = {.mask = TreeListOptions::kAll, .multiple_selection = true},
       .can_edit = [this](const EasyTree&, Tag key, int,
                          void*) { return can_edit(static_cast<int>(key)); },
       .end_edit =
           [this](const EasyTree&, Tag key, int, std::string_view text, void*) {
             // rename() finds its association through the current node, so the edited node is made
             // current first.
             record_.current_node = static_cast<int>(key);
             return rename(text);
           },
       .initial_column_width = kInitialColumnWidth});
  list_->set_column_width(0, kNameColumnWidth);
  list_->add_column(nat110("Condition"), kConditionColumnWidth);
  // The records describe the former tree and must go before new nodes are added. The id counter
  // runs on, so an old id doesn't come to mean a new node.
  forget_nodes();
  for (const Tag association : ROUTE_ask_logical_associations(CONTEXT_ask_work_part())) {
    add_association_nodes(association);
  }
}

// Builds one branch: the association, below it the control heading with the control, and the
// target heading with the targets. An association with two targets takes six nodes; parents are
// added before their children.
void LogicalAssociationDialog::add_association_nodes(Tag association) {
  const Tag condition = ROUTE_logical_association_ask_condition(association);
  ERROR_assert(condition != kNullTag, "lao_condition");
  const int top =
      add_node(0, LaNodeKind::kAssociation, association,
               {ROUTE_logical_association_ask_name(association), condition_text(association)},
               check_of(association));
  const int control_heading =
      add_node(top, LaNodeKind::kControlHeading, kNullTag, {nat110("Control Entity"), ""});
  // The node stands for the condition, not for the control entity, so it remains valid when
  // change_control() sets another entity.
  add_node(control_heading, LaNodeKind::kControl, condition, {display_name(condition), ""});
  // Any action tag but null counts as true.
  const bool all_stocks = ROUTE_logical_association_ask_all_stocks_action(association);
  const int target_heading =
      add_node(top, LaNodeKind::kTargetHeading, kNullTag,
               {nat110(kTargetHeading) + (all_stocks ? nat110(kAllStocksIncluded) : ""), ""});
  // Without a regular action the heading stays without children, even if all stocks are included;
  // those are told by the heading's text alone.
  if (const Tag action = ROUTE_logical_association_ask_regular_action(association)) {
    for (const Tag target : ROUTE_logical_action_ask_targets(action)) {
      add_node(target_heading, LaNodeKind::kTarget, target, {display_name(target), ""});
    }
  }
}

// Enters the node in the records and the tree together; drop_node_records() is the counterpart for
// the records. `check` matters for associations only, the other rows have no box.
int LogicalAssociationDialog::add_node(int parent, LaNodeKind kind, Tag object,
                                       const std::vector<std::string>& texts, LaCheck check) {
  // Raised before use, because 0 stands for "no node" in the lookups and for the parent of the top
  // nodes.
  const int id = ++node_counter_;
  const bool top = kind == LaNodeKind::kAssociation;
  nodes_.emplace(
      id, LaNode{.id = id, .parent = parent, .kind = kind, .object = object, .check = check});
  children_[parent].insert(
      static_cast<Tag>(id));  // the top nodes are the children of 0, in their order
  // Headings have a null object and are found only through their parent.
  if (object) nodes_of_object_[object].push_back(id);
  if (kind == LaNodeKind::kControl) {
    // The graphics window reports the entity and not the condition, so control nodes get a second
    // index by entity.
    const Tag control = ROUTE_logical_condition_ask_control(object);
    nodes_.at(id).control = control;
    control_nodes_of_entity_[control].push_back(id);
  }
  list_->add_row({.key = static_cast<Tag>(id),
                  .parent = static_cast<Tag>(parent),
                  .texts = texts,
                  .check_state = top ? static_cast<unsigned>(check) : kNoCheckBox,
                  .expanded = true});
  if (object) list_->set_node_icon(static_cast<Tag>(id), icon_of(object));
  return id;
}

void LogicalAssociationDialog::add_or_update_target_node(Tag association, Tag target) {
  const int heading =
      child_of_kind(node_of(association, LaNodeKind::kAssociation), LaNodeKind::kTargetHeading);
  // The object may have nodes elsewhere in the tree; only one below this association's heading
  // counts and is refreshed in place.
  if (const auto found = nodes_of_object_.find(target); found != nodes_of_object_.end()) {
    for (const int id : found->second) {
      if (nodes_.at(id).parent != heading) continue;
      set_node_text(id, 0, display_name(target));
      list_->set_node_icon(static_cast<Tag>(id), icon_of(target));
      return;
    }
  }
  // Reached if the object has no node at all, or none under this heading.
  add_node(heading, LaNodeKind::kTarget, target, {display_name(target), ""});
}

// Takes the node out of the choice and the tree, with all below it.
void LogicalAssociationDialog::remove_node(int id, bool then_reset) {
  const LaNode* removed = node(id);
  if (!removed) return;
  // The entity is worked out while the record exists. A heading or an association has none, and
  // nothing is highlighted for it.
  if (const Tag entity = entity_of(*removed)) {
    highlight_entity(entity, false);
    SEL_find_and_remove_from_list(selection_.list, entity);
  }
  list_->remove_node(static_cast<Tag>(id));
  drop_node_records(id);
  // A caller that removes several nodes passes false and resets once at the end.
  if (then_reset) reset();
}

// Removes a node and all below it from the records, but not from the tree, where the caller does
// it. An unknown id is ignored.
void LogicalAssociationDialog::drop_node_records(int id) {
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return;
  // A copy, since its fields are still needed while the maps change.
  const LaNode dropped = found->second;
  if (const auto children = children_.find(id); children != children_.end()) {
    // The children are copied and their entry erased before the descent, because each child takes
    // itself out of its parent's set on the way.
    const Tags below = children->second.tags();
    children_.erase(children);
    for (const Tag child : below) drop_node_records(static_cast<int>(child));
  }
  children_[dropped.parent].erase(static_cast<Tag>(id));
  const auto unindex = [id](std::unordered_map<Tag, std::vector<int>>& index, Tag key) {
    const auto entry = index.find(key);
    if (entry == index.end()) return;
    std::erase(entry->second, id);
    // No empty list is left, so an object without nodes has no entry. A key that was never
    // entered, such as a heading's null object, is passed over.
    if (entry->second.empty()) index.erase(entry);
  };
  unindex(nodes_of_object_, dropped.object);
  unindex(control_nodes_of_entity_, dropped.control);
  // chosen_nodes() looks up each chosen id without testing it, so no id may outlive its node here.
  record_.chosen.erase(static_cast<Tag>(id));
  if (record_.current_node == id) record_.current_node = 0;
  nodes_.erase(found);
}

// Clears the records only. Highlights and the selection list can't be traced back afterwards, so
// before_undo() and close() call clear_chosen() first.
void LogicalAssociationDialog::forget_nodes() {
  record_.chosen.clear();
  record_.current_node = 0;
  nodes_.clear();
  children_.clear();
  nodes_of_object_.clear();
  control_nodes_of_entity_.clear();
}

LaNode* LogicalAssociationDialog::node(int id) {
  const auto found = nodes_.find(id);
  return found == nodes_.end() ? nullptr : &found->second;
}

// Gives the first node of that kind in the order they were added, or 0. The kind matters because
// one object can have nodes of different roles.
int LogicalAssociationDialog::node_of(Tag object, LaNodeKind kind) const {
  const auto found = nodes_of_object_.find(object);
  if (found == nodes_of_object_.end()) return 0;
  for (const int id : found->second) {
    if (nodes_.at(id).kind == kind) return id;
  }
  return 0;
}

// Climbs through the parents. From a target the way is target, target heading, association; 0
// gives 0. Any other id must be recorded.
int LogicalAssociationDialog::association_node_of(int id) const {
  while (id) {
    const LaNode& found = nodes_.at(id);
    if (found.kind == LaNodeKind::kAssociation) return id;
    id = found.parent;
  }
  return 0;
}

// Looks at direct children only, and gives 0 if there is none of the kind.
int LogicalAssociationDialog::child_of_kind(int parent, LaNodeKind kind) const {
  const auto found = children_.find(parent);
  if (found == children_.end()) return 0;
  for (const Tag child : found->second) {
    if (nodes_.at(static_cast<int>(child)).kind == kind) return static_cast<int>(child);
  }
  return 0;
}

// What the graphics window shows of a node: a condition stands for its control.
Tag LogicalAssociationDialog::entity_of(const LaNode& shown) const {
  switch (shown.kind) {
    case LaNodeKind::kControl:
      // Asked from the condition each time, so it follows a change of control.
      return ROUTE_logical_condition_ask_control(shown.object);
    case LaNodeKind::kTarget:
      return shown.object;
    default:
      return kNullTag;
  }
}

// Returns a separate list, so callers may remove nodes while they go through it.
std::vector<int> LogicalAssociationDialog::chosen_nodes(LaNodeKind kind) const {
  std::vector<int> ids;
  for (const Tag key : record_.chosen.tags()) {
    const int id = static_cast<int>(key);
    if (nodes_.at(id).kind == kind) ids.push_back(id);
  }
  return ids;
}

void LogicalAssociationDialog::set_node_text(int id, int column, const std::string& text) {
  list_->set_node_column(static_cast<Tag>(id), column, text);
}

std::string LogicalAssociationDialog::display_name(Tag entity) const {
  // Conditions are resolved first, as the tests below are about the control itself. A condition
  // without a control gives an empty name.
  if (ROUTE_is_logical_condition(entity)) entity = ROUTE_logical_condition_ask_control(entity);
  if (!entity) return "";
  if (KXS::Routing::IsSegment(entity)) return KXS::Routing::GetSegmentParms(entity);
  if (KXS::Routing::IsStock(entity)) return KXS::Routing::CommonStockUtils::AskStockName(entity);
  return KXS::OM::UserObjectName(entity);
}

std::string LogicalAssociationDialog::icon_of(Tag object) {
  // As in display_name(), a condition takes the icon of its control.
  if (ROUTE_is_logical_condition(object)) object = ROUTE_logical_condition_ask_control(object);
  if (ROUTE_is_logical_association(object)) return "assypart";
  if (OCC_is_part_occurrence(object)) return "piecepart";
  if (KXS::Routing::IsStock(object) || KXS::Routing::IsOverstock(object)) {
    // Flags and tapes have icons of their own; other stock shares one.
    switch (ROUTE_ask_overstock_application_type(object)) {
      case OverstockApplication::kTape:
        return "tape";
      case OverstockApplication::kFlag:
        return "flag";
      default:
        return "sweep";
    }
  }
  if (KXS::Routing::IsSegment(object)) return "rt_path";
  return "assypart";
}

// Choosing

void LogicalAssociationDialog::choose(int id, bool chosen) {
  LaNode* changed = node(id);
  // Leaving when nothing changes also ends the echo: if the tree reports the selection made below,
  // this function is entered again with the same value and stops here. That is why `selected` is
  // set before the tree is touched.
  if (!changed || changed->selected == chosen) return;
  changed->selected = chosen;
  const Tag entity = entity_of(*changed);
  if (chosen) {
    record_.chosen.insert(static_cast<Tag>(id));
    // Highlighted only if the list took the entity, and below switched off only if the list gave
    // it up.
    if (entity && SEL_add_to_list(selection_.list, entity)) highlight_entity(entity, true);
  } else {
    record_.chosen.erase(static_cast<Tag>(id));
    if (entity && SEL_find_and_remove_from_list(selection_.list, entity)) {
      highlight_entity(entity, false);
    }
  }
  // When the user clicked in the tree, the row is in the right state already and is left alone.
  if (list_ && list_->ask_node_selected(static_cast<Tag>(id)) != chosen) {
    list_->set_node_selected(static_cast<Tag>(id), chosen);
  }
}

void LogicalAssociationDialog::clear_chosen() {
  // Goes through choose(), so the highlight, the selection list and the tree's rows follow.
  for (const Tag key : record_.chosen.tags()) choose(static_cast<int>(key), false);
}

void LogicalAssociationDialog::on_node_event(int id, NodeEvent event) {
  LaNode* shown = node(id);
  if (!shown) return;
  switch (event) {
    case NodeEvent::kSelected:
      return choose(id, true);
    case NodeEvent::kDeselected:
      return choose(id, false);
    case NodeEvent::kHoverEntered:
    case NodeEvent::kHoverLeft:
      return;
    case NodeEvent::kDefaultAction:
      // The record keeps whether the row is open, and the tree is set to match.
      shown->expanded = !shown->expanded;
      return list_->set_node_expanded(static_cast<Tag>(id), shown->expanded);
    case NodeEvent::kChecked:
    case NodeEvent::kUnchecked:
      // Other rows have no box.
      if (shown->kind != LaNodeKind::kAssociation) return;
      // The tree has flipped the box already; the record says what it was.
      return set_activity(id, shown->check == LaCheck::kUnchecked);
  }
  // Each known event returns above; only a value outside the enumeration's cases gets here.
  ERROR_lprintf("unknown notification");
}

// Only the nodes of what changed are visited, so a pick costs the same in any tree.
void LogicalAssociationDialog::on_graphics_selection(const SelectionEvent& event) {
  // Chooses the nodes that show an entity. It may be a target of one association and the control
  // of another, so both indexes are asked and all its nodes follow.
  const auto visit = [this](Tag entity, bool chosen) {
    std::vector<int> ids;
    if (const auto found = nodes_of_object_.find(entity); found != nodes_of_object_.end()) {
      ids = found->second;
    }
    if (const auto found = control_nodes_of_entity_.find(entity);
        found != control_nodes_of_entity_.end()) {
      ids.insert(ids.end(), found->second.begin(), found->second.end());
    }
    for (const int id : ids) {
      // A control is chosen through its control node; nodes of another kind with the same object
      // are left out.
      if (nodes_.at(id).kind == LaNodeKind::kTarget || nodes_.at(id).kind == LaNodeKind::kControl) {
        choose(id, chosen);
      }
    }
    // Done even if no node changed, so the highlight always follows the pick.
    highlight_entity(entity, chosen);
  };
  for (const Tag entity : event.selected) visit(entity, true);
  // Comes second, so an entity in both lists ends up deselected.
  for (const Tag entity : event.deselected) visit(entity, false);
}

bool LogicalAssociationDialog::accepts(SelectionCandidate& candidate) const {
  // While a control or target is being chosen the rules of those dialogs apply; otherwise only
  // entities that an association uses can be picked.
  if (record_.state == LAS_CONTROL) return UI_ROUTE_la_control_filter(candidate);
  if (record_.state == LAS_TARGET) return UI_ROUTE_la_target_filter(candidate);
  Tag object = candidate.object;
  // A component is brought to its part occurrence in the work part and a stock's body to its
  // stock, the forms in which the two sets and the node indexes hold them.
  if (OCC_is_part_occurrence(object)) object = ROUTE_ask_part_occ_of_part_occ(object);
  if (const Tag stock = ROUTE_stock_body_ask_stock(object)) object = stock;
  if (!record_.controls.contains(object) && !record_.all_targets.contains(object)) return false;
  // The selection is to report the converted object, because on_graphics_selection() finds nodes
  // by that tag. A refused candidate is left unchanged.
  candidate.object = object;
  return true;
}

void LogicalAssociationDialog::highlight_entity(Tag entity, bool on) const {
  UI_ROUTE_la_highlight_entity(entity, on);
}

// Editing

bool LogicalAssociationDialog::can_edit(int id) const {
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return false;
  const LaNodeKind kind = found->second.kind;
  // The two headings can't be edited.
  return kind == LaNodeKind::kAssociation || kind == LaNodeKind::kControl ||
         kind == LaNodeKind::kTarget;
}

// Whichever of its nodes is edited, the text names the association.
bool LogicalAssociationDialog::rename(std::string_view text) {
  const Tag association = association_of_current();
  // Nothing is renamed when there is no current node.
  if (!association) return false;
  const std::string name = cleaned_name(text);
  ROUTE_logical_association_set_name(association, name);
  const int top = node_of(association, LaNodeKind::kAssociation);
  set_node_text(top, 0, name);
  // The edited cell takes the text only where it shows the name as it is stored.
  return top == record_.current_node && name == text;
}

// Undo while the dialog is open, and the end

ErrorCode LogicalAssociationDialog::before_undo(MarkId mark) {
  // Needs the node records and the tree, so it comes before both are given up.
  clear_chosen();
  SEL_free_list(selection_.list);
  // Undo may remove objects that the nodes refer to, so tree and records are dropped now and built
  // anew by after_undo().
  list_ = nullptr;
  forget_nodes();
  // Undoing to the dialog's first mark takes back all it did. The mark is forgotten, so that the
  // next change sets a new one, and the button is locked until then.
  if (mark == record_.dialog_mark) {
    record_.dialog_mark = kNoMark;
    lock_undo_button();
  }
  return ErrorCode::kOk;
}

void LogicalAssociationDialog::after_undo() {
  if (record_.dialog_mark == kNoMark) lock_undo_button();
  // The old tree control goes before build_tree() makes another from the associations that now
  // exist.
  MT_delete_tree_control(tree_control_);
  build_tree();
  // Their number may have changed, so the machine has to find its state again.
  reset();
}

// The marks that the dialog set after its first make one step with it. Without a mark of its
// own the dialog changed nothing, and the marks of other commands stay as they are.
void LogicalAssociationDialog::clean_up() {
  // First of all the undo callbacks are withdrawn, so they can't reach a dialog that is ending.
  before_undo_.reset();
  if (record_.dialog_mark == kNoMark || !UNDO_KX_ask_mark_exist(record_.dialog_mark)) return;
  // With the marks M1, M2, M3, where M1 is the dialog's own, `later` is M2; deletion goes back as
  // far as that, and M1 remains as the one step.
  if (const MarkId later = UNDO_KX_ask_next_mark(record_.dialog_mark)) {
    UNDO_KX_delete_to_mark(later);
  }
}

void UI_ROUTE_la_highlight_entity(Tag entity, bool on) {
  // An association has no graphics of its own, and null stands for nothing chosen.
  if (!entity || ROUTE_is_logical_association(entity)) return;
  if (ROUTE_is_logical_condition(entity)) entity = ROUTE_logical_condition_ask_control(entity);
  // Entities are kept as the work part knows them, while the window shows the assembly, so the
  // occurrence under the work occurrence is highlighted.
  const Tag shown[] = {ASSY_get_occ_in_work_occ(entity)};
  UI_ROUTE_highlight_objects(shown, on ? Highlight::kOn : Highlight::kOff);
}

// The temporary lives until run() returns, which keeps the `this` held by its callbacks valid for
// the whole dialog.
void route_logical_association() { LogicalAssociationDialog{}.run(); }

void UI_ROUTE_logical_association_action() { route_logical_association(); }
