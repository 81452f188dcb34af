// Create Terminals: pick a segment, stock or port to find the multi-port behind it, choose its
// terminal ports, and model their terminals along the explicit path that leaves it, or remove
// them again.
#include "electrical/create_terminals.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/services/picking.h"
#include "framework/services/undo_marks.h"
#include "host/journal/segments.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/connections.h"
#include "host/routing/electrical/terminals.h"
#include "host/routing/plugins.h"
#include "host/routing/port_properties.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/system/natural_order.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection.h"
#include "host/ui/selection_scope.h"
#include "rlist/rlist_helpers.h"

namespace {

using KXS::Routing::PathDef;
using KXS::System::L10N::Localize;

constexpr const char* kTitle = "Create Terminals";

// Item numbers by position: they must follow the list in items() one for one, since the dialog
// calls find an item by its number. kPorts is 3 because the list box is the fourth item; an item
// added in one place only would shift every later number.
enum Item {
  kCutBackLength,
  kSeparatorAfterLength,
  kPortsLabel,
  kPorts,
  kSelectLabel,
  kAll,
  kNone,
  kToggle,
  kListed,
  kRouted,
  kSeparatorAfterButtons,
  kExtensionLength,
  kOverride,
  kSeparatorAfterOverride,
  kUnmodel,
  kSelection,
};

// What one run of the command works on.
struct TerminalsRecord {
  double cut_back_length = 0.0;
  // Kept as text, because the creation calls take the text; extension_length_changed() parses it
  // only to check it.
  std::string extension_length = "0.0";
  bool override_characteristic = false;
  Tag multi_port = kNullTag;
  // A position means the same port here, in `paths` and in the list box; load_multi_port() fills
  // all three together.
  Tags terminal_ports;                      // in list order
  std::vector<std::vector<PathDef>> paths;  // of each terminal port; empty while unselected
  PathDef explicit_path;
};

// The port's multi-port, else that of the port connected to it.
Tag multi_port_behind(Tag port) {
  const Tag own = ROUTE_ask_port_is_extracted(port) ? ROUTE_get_port_occ_from_port(port) : port;
  if (const Tag multi_port = ROUTE_ask_port_multiport(own)) return multi_port;
  const Tag connected = ROUTE_ask_port_connected_port(own);
  return connected ? ROUTE_ask_port_multiport(connected) : kNullTag;
}

Tags terminal_ports_behind(Tag port) {
  if (Tags own = ROUTE_ask_port_terminal_ports(port); !own.empty()) return own;
  const Tag connected = ROUTE_ask_port_connected_port(port);
  return connected ? ROUTE_ask_port_terminal_ports(connected) : Tags{};
}

// A stock stands for all its segments. An object that is neither segment nor stock gives none,
// which holds_all() takes as no restriction.
Tags segments_of(Tag object) {
  if (KXS::Routing::IsSegment(object)) return {object};
  if (RM_ask_entity_type(object) == EntityType::kStock) return ROUTE_stock_ask_segments(object);
  return {};
}

// Compared by prototype, so two occurrences of one port count as the same.
bool same_port(Tag first, Tag second) {
  return OCC_ask_prototype_of_occ(first) == OCC_ask_prototype_of_occ(second);
}

bool holds_all(const PathDef& path, const Tags& segments) {
  // True for no segments at all: with a port picked, each path of the terminal port qualifies. For
  // a picked stock with three segments, only a path that contains all three does.
  return std::ranges::all_of(segments, [&](Tag segment) {
    return std::ranges::find(path.segments, segment) != path.segments.end();
  });
}

// refresh() finds the same paths again for an entry that stays selected; the comparison keeps its
// list from growing with duplicates.
void add_unless_known(std::vector<PathDef>& paths, const PathDef& path) {
  const bool known =
      std::ranges::any_of(paths, [&](const PathDef& other) { return other.IsEqual(path); });
  if (!known) paths.push_back(path);
}

void route_terminals_add_paths(Tag picked, Tag terminal_port, const PathDef& explicit_path,
                               std::vector<PathDef>& paths) {
  const Tags segments = segments_of(picked);
  for (const PathDef& path : ROUTE_find_terminal_paths(terminal_port, explicit_path)) {
    if (holds_all(path, segments)) add_unless_known(paths, path);
  }
}

// Assigned in place, so the record stays the same object that the dialog's items and handlers work
// on.
void route_terminals_reset(TerminalsRecord& record) { record = TerminalsRecord{}; }

// The dialog of one run. A first pick sets the multi-port and fills the port list; later picks and
// the buttons select entries in it; refresh() then brings paths and highlighting in line with the
// list's selection; create() and unmodel() hand the selected ports to the journal. The handlers
// capture `this`, so the object must stay where it was built.
class CreateTerminalsDialog {
 public:
  CreateTerminalsDialog() {
    dialog_.title = kTitle;
    dialog_.cue = "Select segment, stock, or port to create terminals from";
    dialog_.navigation.apply = NavState::kSensitive;
    dialog_.navigation.back = NavState::kAbsent;
    SEL_set_defaults(
        selection_, Gestures::kSingle,
        [this](SelectionCandidate& candidate) { return accepts(candidate); },
        [this](const SelectionEvent& event) { on_selection(event); });
    SEL_enable_rm_types(selection_.mask, {EntityType::kPort, EntityType::kStock,
                                          EntityType::kSegment, EntityType::kLine});
    dialog_.items = items();
    dialog_.on_start = [this] { update_actions(); };
    dialog_.on_apply = [this] { create(); };
    dialog_.on_ok = [this] { return create(); };
  }

  void run() {
    const HelpContext help{"route_create_terminals"};
    const SelectionScope scope{Scope::kAnyInAssembly};
    // Only OK and Cancel end the dialog. Another response is reported, and the dialog is shown
    // again with the record as it stands.
    while (true) {
      const Response response = mtDialogExtended(dialog_);
      if (response == Response::kOk || response == Response::kCancel) break;
      ERROR_report_internal(
          formatted("Unknown response from mtDialogExtended: %d", static_cast<int>(response)));
    }
    SEL_free_list(selection_.list);
    mtPromptArea("");
  }

 private:
  std::vector<DialogItem> items() {
    return {
        item::real("Cut Back Length", record_.cut_back_length).on_change([this] {
          cut_back_length_changed();
        }),
        item::separator(),
        item::label("Terminal Ports"),
        item::multiple_list("", {}, [this](const ListEvent&) { refresh(); }),
        item::label("Select"),
        item::button("All", [this] { select_where([](std::size_t) { return true; }); }),
        item::button(Localize("RoutingCreateTerminalsNoneLabel", "None", ""),
                     [this] { select_where([](std::size_t) { return false; }); }),
        item::button("Toggle", [this] { toggle_selection(); }),
        item::button("Listed",
                     [this] {
                       select_where([this](std::size_t at) {
                         return ELEC_is_terminal_port_used_by_a_connection(
                             record_.terminal_ports[at]);
                       });
                     }),
        item::button("Routed",
                     [this] {
                       select_where([this](std::size_t at) {
                         return ELEC_is_terminal_port_routed(record_.terminal_ports[at]);
                       });
                     }),
        item::separator(),
        item::text("Extension Length", record_.extension_length).insensitive().on_change([this] {
          extension_length_changed();
        }),
        item::toggle("Override Characteristic", record_.override_characteristic).on_change([this] {
          override_changed();
        }),
        item::separator(),
        item::button("Unmodel Terminals", [this] { unmodel(); }),
        item::selection(selection_),
    };
  }

  std::vector<int> selected_entries() const {
    return mtQueryList(dialog_, kPorts).selected_positions;
  }

  template <class Wanted>
  void select_where(Wanted wanted) {
    // Without a position the call clears the whole list, so afterwards exactly the wanted entries
    // are selected, and one refresh() covers them all.
    mtDeselectFromListItem(dialog_, kPorts);
    for (std::size_t at = 0; at < record_.terminal_ports.size(); ++at) {
      if (wanted(at)) mtSelectFromListItem(dialog_, kPorts, static_cast<int>(at));
    }
    refresh();
  }

  void toggle_selection() {
    // The selection is copied before select_where() clears it; a test that asked the list itself
    // would find it already cleared. Of four entries with 0 and 2 selected, 1 and 3 are selected
    // afterwards.
    const std::vector<int> entries = selected_entries();
    const std::set<int> selected{entries.begin(), entries.end()};
    select_where([&](std::size_t at) { return !selected.contains(static_cast<int>(at)); });
  }

  void update_actions() {
    const bool chosen = record_.multi_port != kNullTag;
    mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, chosen);
    mtChangeNavButtonSensitivity(dialog_, NavButton::kApply, chosen);
  }

  // The picked object's port nearest to the pick.
  static Tag port_of(const SEL_selected_object_s& picked) {
    return UI_ROUTE_ask_port_nearest_view_point(picked.object, CP_ask_pick_position(picked.pick));
  }

  // The first pick needs a port with a multi-port behind it. Later picks must lead to exactly one
  // terminal port, which belongs to the chosen multi-port and is not in the selection list yet. A
  // deselection is accepted only for a port that the list holds.
  bool accepts(const SelectionCandidate& candidate) {
    const Tag port = port_of(candidate);
    if (!port) return false;
    if (is_deselect(candidate.reason)) return SEL_find_in_list(selection_.list, port) != nullptr;
    if (!record_.multi_port) return multi_port_behind(port) != kNullTag;
    const Tags terminals = terminal_ports_behind(port);
    return terminals.size() == 1 &&
           same_port(multi_port_behind(terminals.front()), record_.multi_port) &&
           SEL_find_in_list(selection_.list, terminals.front()) == nullptr;
  }

  void on_selection(const SelectionEvent& event) {
    const Tag port = ROUTE_ask_object_in_work(port_of(event));
    // The order of the tests matters: with a multi-port chosen, a pick adds to it, and only
    // without one does a pick choose it. Deselecting the multi-port drops the whole record, while
    // deselecting anything else only unselects a matching list entry.
    if (is_select(event.reason) && record_.multi_port) {
      add_paths_through(event.object, port);
    } else if (is_select(event.reason)) {
      record_.multi_port = multi_port_behind(port);
      load_multi_port();
    } else if (is_deselect(event.reason) && event.object == record_.multi_port) {
      route_terminals_reset(record_);
      mtSetListItems(dialog_, kPorts, {});
    } else if (is_deselect(event.reason)) {
      deselect_entries_of(event.object);
    }
    // Run after every branch, since an event can set or lose the multi-port: load_multi_port()
    // clears it again when it finds no explicit path.
    update_actions();
    refresh();
    mtPromptArea("");
  }

  void add_paths_through(Tag picked, Tag port) {
    const Tags terminals = terminal_ports_behind(port);
    if (terminals.empty()) return;
    const auto at = std::ranges::find_if(
        record_.terminal_ports, [&](Tag listed) { return same_port(listed, terminals.front()); });
    if (at == record_.terminal_ports.end()) return;
    const auto index = static_cast<std::size_t>(at - record_.terminal_ports.begin());
    mtSelectFromListItem(dialog_, kPorts, static_cast<int>(index));
    route_terminals_add_paths(picked, *at, record_.explicit_path, record_.paths[index]);
  }

  void deselect_entries_of(Tag object) {
    for (std::size_t at = 0; at < record_.terminal_ports.size(); ++at) {
      if (record_.terminal_ports[at] == object) {
        mtDeselectFromListItem(dialog_, kPorts, static_cast<int>(at));
      }
    }
  }

  // The list of the chosen multi-port's terminal ports, in the numeric order of their names.
  // Without any terminal ports the list stays empty.
  void load_multi_port() {
    // Without an explicit path there is nothing for the terminals to follow, so the multi-port is
    // given up again and the next pick chooses a new one.
    record_.explicit_path = ROUTE_find_explicit_path(record_.multi_port);
    if (record_.explicit_path.segments.empty()) {
      mtInformationDialog(kTitle, ERROR_decode(ErrorCode::kRouteNoExplicitPath));
      route_terminals_reset(record_);
      return;
    }
    record_.cut_back_length = ROUTE_ask_port_cut_back_length(record_.multi_port);
    struct Entry {
      std::string name;
      Tag port;
    };
    std::vector<Entry> entries;
    for (const Tag terminal : ROUTE_ask_port_terminal_ports(record_.multi_port)) {
      entries.push_back({ROUTE_ask_terminal_name(terminal), terminal});
    }
    // Numeric order puts 2 ahead of 10; the stable sort keeps ports with equal names in the order
    // in which the multi-port gave them.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
      return KX_STRING_compare_num(a.name, b.name) < 0;
    });
    std::vector<std::string> names;
    record_.terminal_ports.clear();
    for (const auto& [name, port] : entries) {
      names.push_back(name);
      record_.terminal_ports.push_back(port);
    }
    // One empty path list for each port, so that refresh() can index `paths` with any list
    // position.
    record_.paths.assign(names.size(), {});
    mtSetListItems(dialog_, kPorts, names);
  }

  // Chosen entries follow the explicit path; the selection list shows it all, highlighted.
  void refresh() {
    // A set, because the paths of several ports can run over the same segments and stocks, and
    // each should be listed once.
    TagSet shown;
    const bool has_path = !record_.explicit_path.segments.empty();
    if (has_path) {
      shown.insert(record_.multi_port);
      show_path(record_.explicit_path, shown);
    }
    const std::vector<int> entries = selected_entries();
    const std::set<int> selected{entries.begin(), entries.end()};
    for (std::size_t at = 0; at < record_.terminal_ports.size(); ++at) {
      // An entry that is no longer selected loses its paths, and so does each entry when there is
      // no explicit path.
      if (!selected.contains(static_cast<int>(at)) || !has_path) {
        record_.paths[at].clear();
        continue;
      }
      for (const PathDef& path :
           ROUTE_find_terminal_paths(record_.terminal_ports[at], record_.explicit_path)) {
        add_unless_known(record_.paths[at], path);
      }
      shown.insert(record_.terminal_ports[at]);
      for (const PathDef& path : record_.paths[at]) show_path(path, shown);
    }
    shown.erase(kNullTag);
    UI_RLIST_sync_selection_list(selection_.list, Tags{shown.begin(), shown.end()});
  }

  static void show_path(const PathDef& path, TagSet& shown) {
    for (const Tag segment : path.segments) {
      shown.insert(segment);
      for (const Tag stock : ES_ROUTE_ask_segment_stock(segment)) shown.insert(stock);
    }
  }

  void cut_back_length_changed() {
    // Without an explicit path there is nothing to measure the length against, so the entry goes
    // back to 0.
    if (record_.explicit_path.segments.empty()) {
      record_.cut_back_length = 0.0;
      return;
    }
    switch (ROUTE_validate_cut_back_length(record_.explicit_path, record_.cut_back_length)) {
      case ErrorCode::kRouteCutBackNotPositive:
        mtErrorDialog("Input Validation",
                      {"Cut Back Length:", "Cut back length must be greater than zero."});
        break;
      case ErrorCode::kRouteCutBackTooLong:
        mtErrorDialog("Input Validation",
                      {"Cut Back Length:", "The value entered exceeds the explicit path length.",
                       "The value has been set to the maximum."});
        break;
      default:
        break;
    }
  }

  void extension_length_changed() {
    const auto value = parse_real(record_.extension_length);
    // Text that is no number is refused, and so is a negative value; one that lies below zero by
    // no more than the length tolerance still passes.
    if (!value || *value < -ROUTE_ask_length_tolerance()) {
      mtErrorDialog("Input Validation",
                    {"Extension Length:", "Enter a value greater than or equal to zero."});
      record_.extension_length = "0.0";
    }
  }

  void override_changed() {
    // create() passes the extension text on whether or not the override is set, so clearing the
    // override has to put it back to 0.0. The item starts insensitive to match the override's
    // initial false.
    if (!record_.override_characteristic) record_.extension_length = "0.0";
    mtChangeItemSensitivity(dialog_, kExtensionLength, record_.override_characteristic);
  }

  Tags chosen_ports() const {
    Tags ports;
    for (const int at : selected_entries()) {
      ports.push_back(record_.terminal_ports[static_cast<std::size_t>(at)]);
    }
    return ports;
  }

  bool create() {
    // Emptied before the model changes; the refresh() at the end fills the list again from what is
    // selected then.
    SEL_free_list(selection_.list);
    // Set before the first change, so that the mark precedes both the extension data and the
    // terminals.
    static_cast<void>(set_visible_undo_mark("Routing: Create Terminals"));
    ErrorCode status = ErrorCode::kOk;
    // Extension data is written only for an override, and a failure there skips the creation.
    if (record_.override_characteristic && !record_.extension_length.empty()) {
      status = ROUTE_create_extension_data(record_.multi_port, record_.extension_length);
    }
    if (status == ErrorCode::kOk) {
      status = journaled<VQOpen::Routing::SegmentManager>().CreateTerminals(
          CONTEXT_ask_work_part(), record_.multi_port, record_.cut_back_length,
          record_.extension_length, record_.override_characteristic, chosen_ports());
      const Tags multi_port{record_.multi_port};
      ROUTE_execute_callbacks(RoutingCallbackReason::kCreateTerminals, multi_port);
    }
    if (status != ErrorCode::kOk) {
      mtInformationDialog(kTitle, ERROR_decode(status));
      // After failed extension data the text goes back to 0.0, so that the next Apply does not
      // send the same value again.
      if (status == ErrorCode::kRouteExtensionData) record_.extension_length = "0.0";
    }
    refresh();
    return status == ErrorCode::kOk;
  }

  void unmodel() {
    SEL_free_list(selection_.list);
    static_cast<void>(set_visible_undo_mark("Routing: Unmodel Terminals"));
    // This is also the case before any multi-port is chosen, as the path is then empty; the button
    // is not greyed for it, so the message answers instead.
    if (record_.explicit_path.segments.empty()) {
      mtInformationDialog("Unmodel Terminals",
                          {"Unable to unmodel terminals.", "No explicit path identified."});
    } else {
      journaled<VQOpen::Routing::SegmentManager>().RemoveTerminals(
          CONTEXT_ask_work_part(), record_.multi_port, chosen_ports());
      // Looked up again, because the removal can change the segments that the path runs through,
      // and refresh() works from the stored path.
      record_.explicit_path = ROUTE_find_explicit_path(record_.multi_port);
    }
    refresh();
  }

  TerminalsRecord record_;
  GraphicsSelection selection_;
  Dialog dialog_;
};

}  // namespace

// The arguments are ignored. The temporary lives until run() returns, which the handlers that
// captured `this` need.
void route_create_terminals(const std::vector<std::string>&) { CreateTerminalsDialog{}.run(); }
