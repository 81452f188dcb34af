// Designate Delimiters: the dialog of a run's ports, and the marks it assigns and removes.
#include "stock/spools/designate_delimiters.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "framework/services/easy_tree/easy_tree_list.h"
#include "framework/services/object_edits.h"
#include "host/display/ports.h"
#include "host/display/redraw.h"
#include "host/part/assembly.h"
#include "host/part/attributes.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/selection.h"
#include "host/undo/undo.h"
#include "lumvar/highlighting.h"

namespace {

using charx_title::kSpoolDelimiter;

// Lets the user mark ports of a run as spool delimiters, in a tree that is kept in step with the
// graphics window. RunPorts pairs each extracted port with its port occurrence and writes the mark
// to both; DelimiterDialog turns picks in either place into one selection, and menu commands into
// marks. Each command sets an undo mark of its own, and at the end these are folded into a single
// step. An undo while the dialog is open discards the tree and the port tables, which are then
// built again from the model.
constexpr char kTitle[] = "Designate Delimiters";

constexpr int kDelimiterColumn = 1;
constexpr int kItemColumnWidth = 200;
constexpr int kDelimiterColumnWidth = 75;
// The two states follow the order of the icon names given to set_checkmark_icons().
constexpr unsigned kPartIcon = kFirstStateIcon;
constexpr unsigned kPortIcon = kFirstStateIcon + 1;

enum Command { kAssign, kUnassign };

std::string label_of(Command command) {
  return nat110(command == kAssign ? "Assign Delimiter" : "Unassign Delimiter");
}

std::string yes_or_no(bool yes, std::string_view yes_key, std::string_view no_key) {
  return KXS::System::L10N::Localize(yes ? yes_key : no_key, yes ? "Yes" : "No", kTitle);
}

// A part whose reference id was given but left empty goes by its component's name.
std::string name_of_part(Tag part) {
  // An id that is present but empty goes straight to the last return; the occurrence's own name is
  // tried only when there is no id, and gives way to the prototype's when empty.
  if (const std::optional<std::string> id = ROUTE_run_ask_item_ref_id(part)) {
    if (!id->empty()) return *id;
  } else if (std::string name = ASSY_ask_name_for_part_occ(part); !name.empty()) {
    return name;
  }
  return PART_ask_name_of_occ_part(OCC_ask_prototype_of_occ(part));
}

std::string name_of_port(Tag port) {
  const Tag prototype = OCC_ask_prototype_of_occ(port);
  const std::string name = KXS::OM::UserObjectName(prototype);
  // A nameless port shows its prototype's tag: 4711 gives "FITT_4711".
  return name.empty() ? formatted("FITT_%u", prototype) : name;
}

// The parts of a run and their ports.
class RunPorts {
 public:
  explicit RunPorts(Tag run) {
    for (const Tag member : ROUTE_run_ask_member_items(run)) {
      if (!OCC_is_part_occurrence(member)) continue;
      for (const Tag port : ROUTE_get_extracted_ports_of_part_occ(member)) add(port);
    }
  }

  // partners_ has an entry for both forms of a port, so either passes.
  bool has(Tag object) const { return parts_.contains(object) || partners_.contains(object); }
  const Tags& parts_with_delimiters() const { return parts_with_delimiters_; }

  // Of a part, or the port itself.
  Tags ports_of(Tag object) const {
    Tags ports = OCC_is_part_occurrence(object) ? ROUTE_ask_object_ports(object) : Tags{object};
    // Ports outside this run are dropped, and an unknown port gives an empty list. Callers need
    // this, as partners_.at() throws for a missing key.
    std::erase_if(ports, [this](Tag port) { return !partners_.contains(port); });
    return ports;
  }

  bool is_delimiter(Tag port) const {
    // Read from the partner of the port, which is why set_delimiter() writes to both. Without the
    // attribute, the port is no delimiter.
    const auto value =
        KXS::Routing::AttributesManager::GetAttribute(partners_.at(port), kSpoolDelimiter);
    return value && value->GetInteger() != 0;
  }

  void set_delimiter(Tag port, bool on) const {
    UI_ELEC_ja_set_integer_characteristic(port, kSpoolDelimiter, on ? 1 : 0);
    UI_ELEC_ja_set_integer_characteristic(partners_.at(port), kSpoolDelimiter, on ? 1 : 0);
  }

 private:
  void add(Tag port) {
    const Tag port_occ = ROUTE_get_port_occ_from_port(port);
    const Tag part = OCC_ask_part_occurrence(port_occ);
    parts_.insert(part);
    partners_[port] = port_occ;
    partners_[port_occ] = port;
    const auto characteristics = journaled<VQOpen::Routing::ICharacteristic>();
    if (characteristics.GetIntegerCharacteristic(port, kSpoolDelimiter) == 1 &&
        delimited_.insert(part).second) {
      parts_with_delimiters_.push_back(part);
    }
  }

  std::unordered_set<Tag> parts_;
  std::unordered_map<Tag, Tag> partners_;  // between extracted ports and port occurrences
  std::unordered_set<Tag> delimited_;
  Tags parts_with_delimiters_;  // once for each, in the run's order
};

class DelimiterDialog {
 public:
  explicit DelimiterDialog(Tag run) : run_{run} {}

  void run() {
    const HelpContext help{"route_designate_delims"};
    const Registration undo_callbacks = UNDO_KX_register_misc_cb({
        .before = [this](MarkId mark) { return before_undo(mark); },
        .after = [this](MarkId) { after_undo(); },
    });
    const MarkId own_mark = UNDO_KX_set_mark(MarkVisibility::kVisible, kTitle);
    // All assignments become one step under the command's mark; without any, that goes too.
    const ScopeExit fold_marks{[&] {
      // With the command's mark M0 and assignments M1 and M2, the deletion goes back to M1, and M0
      // is left to undo both.
      UNDO_KX_delete_to_mark(first_mark_ != kNoMark ? first_mark_ : own_mark);
      SEL_free_list(selection_.list);
    }};
    // Comes after the guard, so the mark is folded away even if reading the run throws.
    ports_.emplace(run_);
    lock_undo_button();

    const SelectionScope scope{Scope::kAnyInAssembly};
    set_up_selection();
    Dialog dialog{.title = kTitle,
                  .cue = "Select ports to designate as spool delimiters",
                  .items = {item::tree(tree_control_), item::selection(selection_)},
                  .on_start = [this] { build_tree(); },
                  .on_end = [this] { delete_tree(); }};
    mtDialogExtended(dialog);
  }

 private:
  void set_up_selection() {
    SEL_set_defaults(
        selection_, Gestures::kSingle,
        [this](SelectionCandidate& candidate) {
          return ports_->has(ROUTE_ask_object_in_work(candidate.object));
        },
        [this](const SelectionEvent& event) {
          if (is_select(event.reason) || is_deselect(event.reason)) {
            set_selected(event.object, is_select(event.reason));
          }
        });
    SEL_enable_rm_types(selection_.mask, {EntityType::kComponent, EntityType::kPort});
  }

  void build_tree() {
    tree_ = &create_easy_tree(
        this, MT_recreate_tree_control(tree_control_), "Item",
        {.item_menu = [this](const EasyTree&, Tag key, void*) { return menu_of(key); },
         .item_command = [this](const EasyTree&, int command, Tag key, void*,
                                void*) { designate(key, static_cast<Command>(command)); },
         .node_event = [this](const EasyTree&, Tag key, NodeEvent event,
                              void*) { on_node_event(key, event); },
         .options = {.mask = TreeListOptions::kAll,
                     .full_row_selection = true,
                     .keeps_selection_shown = true,
                     .branch_lines = true,
                     .column_headers = true},
         .initial_column_width = kItemColumnWidth});
    tree_->add_column("Delimiter", kDelimiterColumnWidth);
    tree_->set_checkmark_icons({"piecepart", "rt_port"});
    // Only parts that carry a delimiter are listed at the start; show_part() adds others once they
    // are picked.
    for (const Tag part : ports_->parts_with_delimiters()) show_part(part);
  }

  void delete_tree() {
    // Cleared first, so that on_node_event() ignores events that arrive while the control is
    // deleted.
    tree_ = nullptr;
    MT_delete_tree_control(tree_control_);
  }

  void show_part(Tag part) {
    if (tree_->IsNodeInTree(part)) return;
    tree_->add_row({.key = part, .texts = {name_of_part(part), ""}, .check_state = kPartIcon});
    for (const Tag port : ports_->ports_of(part)) {
      const std::string delimiter =
          yes_or_no(ports_->is_delimiter(port), "RoutePortYesNoLabelYes", "RoutePortYesNoLabelNo");
      tree_->add_row({.key = port,
                      .parent = part,
                      .texts = {name_of_port(port), delimiter},
                      .check_state = kPortIcon});
    }
  }

  void on_node_event(Tag key, NodeEvent event) {
    if (tree_ && (event == NodeEvent::kSelected || event == NodeEvent::kDeselected)) {
      set_selected(key, event == NodeEvent::kSelected);
    }
  }

  // Keeps the tree and the graphics window in step, whichever of them the user selected in.
  void set_selected(Tag picked, bool selected) {
    const Tag object = ROUTE_ask_object_in_work(picked);
    const Tag part = OCC_ask_part_occurrence(object);
    show_part(part);
    if (selected) {
      // A port's row lies under its part, which has to be open for the row to be seen.
      if (object != part) tree_->set_node_expanded(part, true);
      for (const Tag other : tree_->ask_selected_objects()) {
        if (other != object) tree_->set_node_selected(other, false);
      }
      tree_->ensure_node_is_visible(object);
    }
    tree_->set_node_selected(object, selected);
    redraw_ports_of(object);

    // Tree rows go by `object`, while the selection list and the highlight take this occurrence;
    // the two are not interchangeable.
    const Tag shown = ASSY_get_occ_in_work_occ(object);
    if (selected && SEL_add_to_list(selection_.list, shown)) UI_ROUTE_highlight_tag(shown);
    if (!selected && SEL_find_and_remove_from_list(selection_.list, shown)) {
      UI_ROUTE_unhighlight_tag(shown);
    }
  }

  void redraw_ports_of(Tag object) const {
    const PortsForcedVisible forced;
    for (const Tag port : ports_->ports_of(object)) {
      DSS_REGEN_regen_object(ASSY_get_occ_in_work_occ(port));
    }
  }

  TreeMenu menu_of(Tag object) const {
    const Tags ports = ports_->ports_of(object);
    const auto entry = [&](Command command) {
      // A command is enabled if at least one port would change. A part with one delimiter and one
      // plain port offers both, one with delimiters only greys Assign, and one without ports in
      // the run greys both.
      const bool changes_any = std::ranges::any_of(
          ports, [&](Tag port) { return ports_->is_delimiter(port) != (command == kAssign); });
      return TL_menu_entry_s{command, label_of(command),
                             changes_any ? 0U : TL_menu_entry_s::kGreyed};
    };
    return {entry(kAssign), entry(kUnassign)};
  }

  void designate(Tag object, Command command) {
    tree_->set_node_selected(object, false);
    const std::string name = label_of(command);
    ErrorCode error = ErrorCode::kOk;
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, name, &error);
    // Raised before any port is touched, so a command without its mark changes nothing.
    if (error != ErrorCode::kOk) ERROR_raise(error, formatted("Failed to set mark \"%s\"", name));

    for (const Tag port : ports_->ports_of(object)) {
      ports_->set_delimiter(port, command == kAssign);
      tree_->set_node_column(port, kDelimiterColumn,
                             yes_or_no(command == kAssign, "MarkOptions1", "MarkOptions2"));
    }
    unlock_undo_button();
    // Later assignments leave this alone, as the folding goes back to the first.
    if (first_mark_ == kNoMark) first_mark_ = mark;
  }

  ErrorCode before_undo(MarkId mark) {
    SEL_free_list(selection_.list);
    // With tree_ null, node events are ignored until after_undo() has built a new tree.
    tree_ = nullptr;
    // With the first assignment undone none is left, so the button is locked again as at the
    // start.
    if (mark == first_mark_) {
      lock_undo_button();
      first_mark_ = kNoMark;
    }
    return ErrorCode::kOk;
  }

  void after_undo() {
    delete_tree();
    // The undo may have changed marks, so the tables are read anew before the tree is built from
    // them. A part whose only delimiter was undone gets no row.
    ports_.emplace(run_);
    build_tree();
  }

  Tag run_;
  // Filled in run(), once the undo mark is set, and replaced after each undo.
  std::optional<RunPorts> ports_;
  MarkId first_mark_ = kNoMark;  // of the first assignment that has not been undone
  Tag tree_control_ = kNullTag;
  const EasyTree* tree_ = nullptr;
  GraphicsSelection selection_;
};

}  // namespace

// The dialog's guards have folded the marks and let go of the run by the time an error leaves it.
void route_designate_delims(Tag run) {
  try {
    DelimiterDialog{run}.run();
  } catch (const KXS::Error::Severe&) {
    // Passed on as it is; this clause stands first so that a Severe error is not converted again
    // by the next.
    throw;
  } catch (const std::exception& error) {
    throw KXS::Error::Severe::Convert(error);
  }
}
