// Assign Terminals: the terminals of one multi-port, virtual and placed, in a list where the user
// names, generates and places them.
#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <vector>

#include "framework/services/ui_helpers.h"
#include "framework/services/undo_marks.h"
#include "host/display/redraw.h"
#include "host/journal/ports.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/routing/characteristics.h"
#include "host/routing/port_properties.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "parts/qualify/input_validation.h"
#include "parts/qualify/terminals/terminals.h"

namespace {

// Shows the terminals of a multi-port and applies each edit to the multi-port at once. The
// multi-port holds the truth: after an edit, route_port_terminal_list_fill reads its terminals
// back, sorts them and sets the list again, so that a row's position is also the index into
// terminals_. Placing takes a terminal out of the multi-port, runs the placing dialog and then
// registers the result or undoes to a mark. route_qualify_assign_terminals wraps the dialog in a
// mark and an update.
enum Item { kTerminals, kTerminalName, kGenerateSequence, kPlaceTerminals, kCreateArrays };

using VQOpen::Routing::MultiPort;

// The line is the name plus a mark if the terminal is placed. The two are kept apart because
// look-ups need the bare name. The initializer of line reads name and port, so both must be
// declared before it.
struct Terminal {
  Terminal(std::string terminal_name, Tag terminal_port = kNullTag)
      : name{std::move(terminal_name)},
        port{terminal_port},
        line{port == kNullTag ? name : name + kPlacedMark} {}

  std::string name;
  Tag port = kNullTag;  // null for a virtual terminal
  std::string line;     // as listed
};

// An empty text counts as blank. The cast is needed because std::isspace is undefined for negative
// char values.
bool is_blank(std::string_view text) {
  return std::ranges::all_of(text,
                             [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The span points at the caller's string and owns nothing, so it must not outlive that string.
std::span<const std::string> one(const std::string& name) { return {&name, 1}; }

void set_terminal_name(Tag terminal, const std::string& name) {
  KXS::Routing::AttributesManager::SetAttribute(terminal, charx_title::kUniqueId, CharxValue{name});
}

class AssignTerminals {
 public:
  explicit AssignTerminals(Tag multi_port) : multi_port_{multi_port} {
    dialog_ = {
        .title = "Assign Terminals",
        .cue = "Assign terminals to the port",
        .items = {item::multiple_list("", {}, [this](const ListEvent& event) { on_list(event); }),
                  item::text("Terminal Name", name_).on_change([this] { enter_name(); }),
                  item::button("Generate Sequence", [this] { generate_sequence(); }),
                  item::button("Place Terminals", [this] { place_selected(); }).insensitive(),
                  item::button("Create Arrays", [this] { create_arrays(); })},
        .on_start = [this] { route_port_terminal_list_fill(); },
        .on_ok =
            [this] {
              // Takes in a name that is still in the field when the user presses OK. A name that
              // was entered before is found as a terminal, so it is not added twice.
              enter_name();
              return true;
            },
    };
  }

  // Shows the dialog again until it ends with OK, Cancel or Back; the caller gets one of these
  // three.
  Response run() {
    Response response = mtDialogExtended(dialog_);
    while (response != Response::kOk && response != Response::kCancel &&
           response != Response::kBack) {
      response = mtDialogExtended(dialog_);
    }
    return response;
  }

 private:
  void route_port_terminal_list_fill() {
    // Each fill also passes the multi-port's setting for multiple connections on to its placed
    // terminals.
    const bool allows_many = ROUTE_ask_port_properties(multi_port_).allows_multiple_connections;
    terminals_.clear();
    for (const Tag port : ROUTE_ask_multiport_terminals(multi_port_)) {
      ROUTE_set_port_allows_multiple_connections(port, allows_many);
      terminals_.emplace_back(ROUTE_ask_terminal_name(port), port);
    }
    for (std::string& name : ROUTE_ask_multiport_virtual_terminals(multi_port_)) {
      terminals_.emplace_back(std::move(name));
    }
    // The sort has to come before the lines are built, because selected() uses list positions as
    // indices into terminals_.
    sort_by_line();
    Labels lines;
    for (const Terminal& terminal : terminals_) lines.push_back(terminal.line);
    mtSetListItems(dialog_, kTerminals, lines);
  }

  // By their numbers' values, each line's key made once rather than at each comparison.
  void sort_by_line() {
    struct Keyed {
      std::string key;
      std::size_t index;
    };
    // Sorts small keys with indices and moves the terminals afterwards. Each index occurs once, so
    // no terminal is moved from twice.
    std::vector<Keyed> order;
    order.reserve(terminals_.size());
    for (std::size_t k = 0; k < terminals_.size(); ++k) {
      order.push_back({UI_RLIST_num_order_key(terminals_[k].line), k});
    }
    std::ranges::sort(order, [this](const Keyed& first, const Keyed& second) {
      // Lines with equal keys are ordered by their text, so that their order does not depend on
      // the order in which they were read.
      if (const int by_key = first.key.compare(second.key)) return by_key < 0;
      return terminals_[first.index].line < terminals_[second.index].line;
    });
    std::vector<Terminal> sorted;
    sorted.reserve(terminals_.size());
    for (const Keyed& keyed : order) sorted.push_back(std::move(terminals_[keyed.index]));
    terminals_ = std::move(sorted);
  }

  // Returns copies, so that the choice stays usable after a refill has replaced terminals_. A
  // position outside the list makes at() throw.
  std::vector<Terminal> selected() const {
    std::vector<Terminal> chosen;
    for (const int position : mtQueryList(dialog_, kTerminals).selected_positions) {
      chosen.push_back(terminals_.at(position));
    }
    return chosen;
  }

  void on_list(const ListEvent& event) {
    // A double click places the selection straight away, without the name field or the button
    // being updated first.
    if (event.kind == ListEvent::Kind::kDoubleClicked) return place(selected());
    on_selection_changed();
  }

  void on_selection_changed() {
    const std::vector<Terminal> chosen = selected();
    // With several rows or none selected the field is emptied, and enter_name ignores a blank
    // name, so OK then changes nothing.
    name_ = chosen.size() == 1 ? chosen.front().name : "";
    mtChangeItemSensitivity(dialog_, kPlaceTerminals, !chosen.empty());
  }

  void allow_placing_if_selected() {
    mtChangeItemSensitivity(dialog_, kPlaceTerminals,
                            !mtQueryList(dialog_, kTerminals).selected_positions.empty());
  }

  bool is_terminal(const std::string& name) const {
    // Virtual terminals count as well: they are found with a null tag, while an unknown name gives
    // no value at all.
    return ROUTE_find_terminal_port(multi_port_, name).has_value();
  }

  // Renames the one selected terminal, or adds a virtual one.
  void enter_name() {
    // Shortened first, so that the look-up and the terminal get the same name.
    name_ = truncated(name_, kMaxFieldText);
    if (is_blank(name_)) return;
    const std::vector<Terminal> chosen = selected();
    const std::string& name = name_;
    if (is_terminal(name)) {
      // Taken already: nothing to do.
    } else if (chosen.size() == 1 && chosen.front().port != kNullTag) {
      // A placed terminal keeps its port, and only the attribute with its name changes.
      set_terminal_name(chosen.front().port, name);
    } else if (chosen.size() == 1 && is_terminal(chosen.front().name)) {
      // A virtual terminal has no port to carry a new name, so it is replaced: with "A" selected
      // and "B" entered, A is removed and B is added.
      journaled<MultiPort>().RemoveVirtualTerminals(multi_port_, one(chosen.front().name));
      journaled<MultiPort>().AddVirtualTerminals(multi_port_, one(name));
    } else {
      // With no row or several rows selected, the name becomes a new virtual terminal and the
      // selected ones stay as they are.
      journaled<MultiPort>().AddVirtualTerminals(multi_port_, one(name));
    }
    route_port_terminal_list_fill();
    // Without a selection, the next name that is typed adds a terminal and does not rename the
    // last one.
    mtDeselectFromListItem(dialog_, kTerminals);
    allow_placing_if_selected();
  }

  void generate_sequence() {
    // Only the displayed rows are cleared; terminals_ keeps its old entries until the refill reads
    // what the other dialog has left in the multi-port.
    mtSetListItems(dialog_, kTerminals, {});
    route_sequential_name_dialog(multi_port_);
    route_port_terminal_list_fill();
    allow_placing_if_selected();
  }

  void create_arrays() {
    mtSetListItems(dialog_, kTerminals, {});
    route_create_port_terminal_arrays(multi_port_);
    route_port_terminal_list_fill();
    allow_placing_if_selected();
  }

  void place_selected() {
    place(selected());
    // The refill in place() has replaced the rows, so the button stays off until the user selects
    // again.
    mtChangeItemSensitivity(dialog_, kPlaceTerminals, false);
  }

  // Each in turn, until the user cancels or goes back.
  void place(const std::vector<Terminal>& chosen) {
    // Stopping early still leads to the refill, because terminals placed before the stop have
    // changed.
    for (const Terminal& entry : chosen) {
      if (!place(entry.name)) break;
    }
    route_port_terminal_list_fill();
  }

  // False when the user wants no more.
  bool place(const std::string& name) {
    const std::optional<Tag> known = ROUTE_find_terminal_port(multi_port_, name);
    // The name may have gone since it was selected; it is passed over and the next one gets its
    // turn.
    if (!known) return true;
    Tag terminal = *known;

    const auto session = journaled<VQOpen::Session>();
    // Set before the terminal is taken out of the multi-port, so that undoing to it also puts the
    // terminal back.
    const MarkId mark = set_visible_undo_mark("Place Terminal");
    if (terminal != kNullTag) {
      journaled<MultiPort>().RemoveTerminalPorts(multi_port_, {terminal});
    } else {
      journaled<MultiPort>().RemoveVirtualTerminals(multi_port_, one(name));
    }

    // The tag is passed by reference and holds the placed port afterwards, so a virtual terminal
    // can come back with a port.
    const Response response = route_place_terminal_port(name, multi_port_, terminal);
    bool goes_on = true;
    if (response == Response::kOk) {
      register_placed(name, terminal);
    } else if (response == Response::kCancel || response == Response::kBack) {
      // Cancel and Back undo this terminal and end the series. Skip undoes it in the same way but
      // goes on to the next; terminals placed earlier in the series are kept in both cases.
      session.UndoToMark(mark);
      goes_on = false;
    } else if (response == kPlaceTerminalSkip) {
      session.UndoToMark(mark);
    } else {
      ERROR_report_internal("Unknown response from Place Terminal Port");
    }
    // The undo above needs the mark, so it is deleted last.
    session.DeleteUndoMark(mark);
    return goes_on;
  }

  void register_placed(const std::string& name, Tag terminal) const {
    // With no port to register, the name goes back as a virtual terminal, since place() has
    // already removed it.
    if (terminal == kNullTag) {
      journaled<MultiPort>().AddVirtualTerminals(multi_port_, one(name));
      return;
    }
    // If the multi-port knows the name again, the terminal has been registered on the way, and
    // adding it here would repeat that.
    if (is_terminal(name)) return;
    journaled<MultiPort>().AddTerminalPorts(multi_port_, {terminal});
    set_terminal_name(terminal, name);
    DSS_REGEN_regen_object(terminal);
  }

  Tag multi_port_;
  std::string name_;
  std::vector<Terminal> terminals_;  // as listed
  Dialog dialog_;
};

}  // namespace

Response route_qualify_assign_terminals(Tag multi_port) {
  const MarkId mark = set_visible_undo_mark("Assign Terminals");
  Response response = Response::kCancel;
  {
    // The inner block ends the help context and the dialog before the redraw and the update.
    const HelpContext help{"route_qualify_assign_terminals"};
    response = AssignTerminals{multi_port}.run();
  }
  DSS_REGEN_regen_object(multi_port);
  // The update runs for every response. Cancel does not undo the edits here; the response tells
  // the caller how the dialog ended.
  journaled<VQOpen::Update>().DoUpdate(mark);
  return response;
}
