// A classic dialog on the screen: its loop, what the user may do to its items, and its changes by
// program.
#include "ui/dialog_window.h"

#include <algorithm>

#include "host/system/guard.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"
#include "ui/prompt_area.h"

using Kind = DialogItem::Kind;

namespace host {
namespace {

// "@12" gives 12, whereas "12" without the sign gives nothing and is then looked up as a label.
std::optional<int> index_in(std::string_view name) {
  return name.starts_with('@') ? parse_int(name.substr(1)) : std::nullopt;
}

bool is_pushable(const DialogItem& item) {
  return item.kind == Kind::kButton || item.kind == Kind::kPage;
}

// These are the kinds that `set` can handle. Adding one here also needs a branch in store_value or
// in `set` itself.
bool is_settable(const DialogItem& item) {
  constexpr Kind kKinds[] = {Kind::kToggle,  Kind::kChoice, Kind::kText,
                             Kind::kInteger, Kind::kReal,   Kind::kScale,
                             Kind::kList,    Kind::kWidget, Kind::kColor};
  return std::ranges::count(kKinds, item.kind) > 0;
}

bool is_list(const DialogItem& item) { return item.kind == Kind::kList; }
bool is_scale(const DialogItem& item) { return item.kind == Kind::kScale; }

// Works for items and for entries, as both have the two flags. Visibility comes first, so
// something both hidden and greyed is reported as not shown.
void require_usable(const auto& control, std::string_view name) {
  if (!control.visible) throw Refusal{in_quotes(name) + " is not shown"};
  if (!control.sensitive) throw Refusal{in_quotes(name) + " is greyed", std::string{name}};
}

// Accepts the label as shown, apart from blanks around it, or as it reads on a button. Of several
// entries that read the same the first is found; the others need "@" and their index.
std::optional<int> find_entry(const DialogItem& item, std::string_view name) {
  const auto entry = std::ranges::find_if(item.entries, [&](const DialogItem::Entry& candidate) {
    return trimmed(shown(candidate.label)) == trimmed(name) ||
           shown_on_button(candidate.label) == name;
  });
  if (entry == item.entries.end()) return std::nullopt;
  return static_cast<int>(entry - item.entries.begin());
}

// The "@" form goes before labels, and a name that does not parse as an index is tried as a label.
// Both ways end in the same checks, so an index cannot reach a hidden or greyed entry either.
int reach_entry(const DialogItem& item, std::string_view name) {
  const std::optional<int> index = index_in(name) ? index_in(name) : find_entry(item, name);
  if (!index || *index < 0 || *index >= std::ssize(item.entries)) {
    throw Mistake{"there is no entry " + in_quotes(name)};
  }
  require_usable(item.entries[*index], name);
  return *index;
}

// The variable is written only after both checks, so refused input leaves the old value in place.
// The limits themselves are allowed.
template <class T>
void store_number(const DialogItem& item, T& variable, std::optional<T> number,
                  std::string_view text) {
  if (!number) throw Refusal{in_quotes(text) + " is not a number of this field's kind"};
  if (*number < item.least || *number > item.most) {
    throw Refusal{
        formatted("%s is not between %s and %s", text, text_of(item.least), text_of(item.most))};
  }
  variable = *number;
}

// Chooses by the type that the item points to and not by its kind, so a scale is read as int or
// double according to its variable.
void store_value(const DialogItem& item, const std::string& text) {
  if (auto* const* flag = std::get_if<bool*>(&item.value)) {
    if (!parse_switch(text)) throw Mistake{in_quotes(text) + " is not on or off"};
    **flag = *parse_switch(text);
  } else if (auto* const* integer = std::get_if<int*>(&item.value)) {
    store_number(item, **integer, parse_int(text), text);
  } else if (auto* const* real = std::get_if<double*>(&item.value)) {
    store_number(item, **real, parse_real(text), text);
  } else if (const auto* choice = std::get_if<ChoiceVariable>(&item.value)) {
    choice->set(choice->address, reach_entry(item, text));
  } else {
    *std::get<std::string*>(item.value) = text;
  }
}

// The button's enumerator is the index into this array, and `why_greyed_` is indexed the same way,
// so the order here has to follow NavButton. Deducing the type gives read access to const buttons
// and write access to others.
template <class Buttons>
auto& state_of(Buttons& buttons, NavButton button) {
  return *std::array{&buttons.ok, &buttons.apply, &buttons.back, &buttons.cancel}.at(
      static_cast<std::size_t>(button));
}

// Absent buttons are left out, and insensitive ones stand in brackets.
std::string describe_navigation(const NavButtons& buttons) {
  std::vector<std::string> names;
  for (const auto button :
       {NavButton::kOk, NavButton::kApply, NavButton::kBack, NavButton::kCancel}) {
    const NavState state = state_of(buttons, button);
    if (state == NavState::kAbsent) continue;
    names.push_back(formatted(state == NavState::kSensitive ? "%s" : "(%s)", name_of(button)));
  }
  return "[" + joined(names, " | ") + "]";
}

}  // namespace

Response DialogWindow::show(const std::function<void()>& after_start) {
  // Taken before any callback runs, so that a prompt written by `on_start` already counts as the
  // dialog's own.
  prompts_before_ = last_prompt().number;
  announce_opening();
  // A Dialog can be shown again. An ending left from the last time would make leave_if_allowed
  // skip mtEndDialog, and the window would not close.
  dialog_.ending.reset();
  return tidy_afterwards(
      [&] {
        run([&] {
          call(dialog_.on_start);
          call(after_start);
        });
        // The loop may finish without any response having been recorded, and that counts as
        // Cancel.
        return dialog_.ending.value_or(Response::kCancel);
      },
      [&] { call(dialog_.on_end); });
}

std::string DialogWindow::title() const { return shown(dialog_.title); }

void DialogWindow::note_why_greyed(NavButton button, std::string reason) {
  why_greyed_.at(static_cast<std::size_t>(button)) = std::move(reason);
}

Refusal DialogWindow::greyed(std::string_view button, std::string_view reason) const {
  std::string text = in_quotes(button) + " is greyed";
  if (!reason.empty()) text += formatted(": %s", reason);
  const std::string cue = shown(dialog_.cue);
  if (!cue.empty()) text += formatted("; the cue says %s", in_quotes(cue));
  // A dialog may tell what it lacks in the prompt area instead.
  const PromptLine& prompt = last_prompt();
  // Only a prompt newer than the opening can be about this dialog: if the number was 7 then,
  // prompt 8 is told and prompt 7 is not. One that the cue already contains is not repeated.
  if (prompt.number > prompts_before_ && !prompt.text.empty() &&
      cue.find(prompt.text) == std::string::npos) {
    text += formatted("; the prompt says %s", in_quotes(prompt.text));
  }
  return Refusal{text};
}

std::vector<std::string> DialogWindow::describe() const {
  std::vector<std::string> lines;
  if (!dialog_.cue.empty()) lines.push_back("cue " + in_quotes(shown(dialog_.cue)));
  const int active_page = MT_ask_active_property_page(dialog_);
  for (const int index : shown_items()) {
    const std::string line = describe_item(dialog_.items[index], index == active_page);
    // The number is the item's index in the whole dialog, the same that `reach` accepts after "@".
    // It therefore has gaps where items are hidden.
    if (!line.empty()) lines.push_back(formatted("@%d %s", index, line));
  }
  lines.push_back(describe_navigation(dialog_.navigation));
  return lines;
}

// The indexes come out in ascending order, which the binary search in `reach` depends on. Take
// page, toggle, page, text, page end and label as items 0 to 5: with page 0 active, the result is
// 0, 1, 2, 4 and 5.
std::vector<int> DialogWindow::shown_items() const {
  std::vector<int> indexes;
  const int active_page = MT_ask_active_property_page(dialog_);
  bool in_background = false;
  for (int index = 0; index < std::ssize(dialog_.items); ++index) {
    const DialogItem& item = dialog_.items[index];
    if (item.kind == Kind::kPage || item.kind == Kind::kPageEnd) in_background = false;
    if (item.visible && !in_background) indexes.push_back(index);
    // Set after the page itself has been added, so the tab of a background page stays in reach
    // while the items behind it are skipped up to the next page or page end.
    if (item.kind == Kind::kPage) in_background = index != active_page;
  }
  return indexes;
}

// Absent buttons are left to the base class, and insensitive ones are refused with the noted
// reason. Apply differs from the rest: its callback has no say in closing, and the dialog stays
// open unless the callback ends it.
void DialogWindow::navigate(NavButton button) {
  const NavState state = state_of(dialog_.navigation, button);
  if (state == NavState::kAbsent) return Interaction::navigate(button);
  if (state == NavState::kInsensitive) {
    throw greyed(name_of(button), why_greyed_.at(static_cast<std::size_t>(button)));
  }

  switch (button) {
    case NavButton::kOk:
      return leave_if_allowed(dialog_.on_ok, Response::kOk);
    case NavButton::kApply:
      return dialog_.on_apply ? call(dialog_.on_apply) : mtEndDialog(dialog_, Response::kApply);
    case NavButton::kBack:
      return leave_if_allowed(dialog_.on_back, Response::kBack);
    case NavButton::kCancel:
      return leave_if_allowed(dialog_.on_cancel, Response::kCancel);
  }
}

// Closing the window acts as Back does, even in a dialog without a Back button.
void DialogWindow::close_window() { leave_if_allowed(dialog_.on_back, Response::kBack); }

void DialogWindow::leave_if_allowed(std::function<bool()> callback, Response response) {
  // A missing callback permits leaving, and one that returns false keeps the dialog open. If the
  // callback has ended the dialog itself, its response stands and is not overwritten. The callback
  // is held by value, so it may replace the dialog's own while it runs.
  if ((!callback || callback()) && !dialog_.ending) mtEndDialog(dialog_, response);
}

void DialogWindow::push(std::string_view button) {
  // Rows are tried first, so an entry of a row wins over a button or page of the same name. "@"
  // and an index normally means an item here, not an entry.
  if (!push_in_row(button)) push_item(reach(button, is_pushable));
}

// Returns false only when no shown row has such an entry. The first row that has one decides: if
// it or its entry is greyed, that is refused and later rows are not tried.
bool DialogWindow::push_in_row(std::string_view button) {
  for (const int index : shown_items()) {
    const DialogItem& row = dialog_.items[index];
    if (row.kind != Kind::kButtonRow || !find_entry(row, button)) continue;
    require_usable(row, button);
    call(row.entry_pushed, reach_entry(row, button));
    return true;
  }
  return false;
}

// A button without a callback ends the dialog. Pushing the page that is already active runs no
// callback.
void DialogWindow::push_item(int index) {
  const DialogItem& item = dialog_.items.at(index);
  if (item.kind != Kind::kPage) {
    return item.changed ? call(item.changed) : mtEndDialog(dialog_, response_of(index));
  }
  // Has to be read before the assignment below. The callback gets the page that was left, while
  // the dialog already names the new one.
  const int page_left = MT_ask_active_property_page(dialog_);
  dialog_.active_page = index;
  if (index != page_left) call(dialog_.on_page_change, page_left);
}

void DialogWindow::push_default_action() {
  if (!dialog_.default_action) return navigate(NavButton::kOk);
  push_item(*dialog_.default_action);
}

void DialogWindow::set(std::string_view name, const std::vector<std::string>& values) {
  const int index = reach(name, is_settable);
  const DialogItem& item = dialog_.items[index];
  if (item.kind == Kind::kList && std::holds_alternative<std::string*>(item.value)) {
    // Both sorts of list return early, since select_lines runs the `changed` callback itself.
    return type_in_list(index, joined(values, " "));
  }
  if (item.kind == Kind::kList) return select_lines(index, values);

  if (item.kind == Kind::kWidget) {
    // The copied pointer keeps the widget alive should its `set` lead to the item being replaced.
    const auto widget = std::get<std::shared_ptr<DialogWidget>>(item.value);
    // A response ends the dialog at once, without the `changed` callback.
    if (const auto response = widget->set(values)) return mtEndDialog(dialog_, *response);
  } else if (values.size() == 1) {
    store_value(item, values.front());
  } else {
    throw Mistake{in_quotes(name) + " takes one value"};
  }
  // Looked up afresh, because `item` may no longer be valid if the widget's code changed the
  // dialog's items.
  call(dialog_.items.at(index).changed);
}

// Leaves just `lines` selected, with one event for each line that changes; "@all" is every line.
void DialogWindow::select_lines(int list, const std::vector<std::string>& lines) {
  const DialogItem& item = dialog_.items[list];
  // All names are resolved here before anything changes, so an unknown or greyed line leaves the
  // selection as it was.
  std::vector<bool> wanted(item.entries.size(), lines == Labels{"@all"});
  if (lines != Labels{"@all"}) {
    for (const std::string& line : lines) wanted[reach_entry(item, line)] = true;
  }
  // "@all" is refused as well for such a list, unless it has no more than one line.
  if (!item.selects_many && std::ranges::count(wanted, true) > 1) {
    throw Refusal{"only one line can be selected"};
  }

  std::vector<ListEvent> events;
  for (const bool selecting : {false, true}) {
    for (int position = 0; position < std::ssize(wanted); ++position) {
      bool& selected = dialog_.items[list].entries[position].selected;
      if (wanted[position] != selecting || selected == selecting) continue;
      selected = selecting;
      events.push_back(
          {selecting ? ListEvent::Kind::kSelected : ListEvent::Kind::kDeselected, position});
    }
  }
  // Done before the events, so callbacks find the new text. With no line wanted the text stays as
  // it is, which type_in_list relies on.
  if (auto* const* text = std::get_if<std::string*>(&item.value)) {
    for (int position = 0; position < std::ssize(wanted); ++position) {
      if (wanted[position]) **text = item.entries[position].label;
    }
  }
  for (const ListEvent& event : events) {
    // A callback may rebuild the list, so the item is fetched again for each event, and an event
    // whose position has gone is dropped.
    const DialogItem& now = dialog_.items.at(list);
    if (event.position < std::ssize(now.entries)) call(now.list_changed, event);
  }
  call(dialog_.items.at(list).changed);
}

// The typed text picks the line that reads the same (or @ and its index), and no line when none
// does.
void DialogWindow::type_in_list(int list, const std::string& text) {
  const DialogItem& item = dialog_.items[list];
  const bool is_line = std::ranges::any_of(
      item.entries, [&](const DialogItem::Entry& entry) { return entry.label == text; });
  // A line that matches goes through select_lines, which copies its label into the text. Otherwise
  // the typed text is stored first and then the selection is cleared, so the callbacks see both.
  if (is_line || index_in(text)) return select_lines(list, {text});
  *std::get<std::string*>(item.value) = text;
  select_lines(list, {});
}

void DialogWindow::double_click(std::string_view list, std::string_view line) {
  const int index = reach(list, is_list);
  // Resolved before the selection changes, as its callbacks may alter the list.
  const int position = reach_entry(dialog_.items[index], line);
  select_lines(index, {std::string{line}});
  call(dialog_.items.at(index).list_changed, ListEvent{ListEvent::Kind::kDoubleClicked, position});
}

// Stores the value under the same limits as `set`, but runs `dragged` instead of `changed`.
void DialogWindow::slide(std::string_view scale, const std::string& value) {
  const DialogItem& item = dialog_.items[reach(scale, is_scale)];
  store_value(item, value);
  call(item.dragged);
}

// The first usable selection in item order wins. A widget without one of its own is passed over
// and the search goes on.
GraphicsSelection* DialogWindow::selection() {
  for (const int index : shown_items()) {
    const DialogItem& item = dialog_.items[index];
    if (!item.sensitive) continue;
    if (item.kind == Kind::kSelection) return std::get<GraphicsSelection*>(item.value);
    if (item.kind != Kind::kWidget) continue;
    if (auto* own = std::get<std::shared_ptr<DialogWidget>>(item.value)->selection()) return own;
  }
  return nullptr;
}

// Leaves out greyed trees, those on background pages and null tags.
Tags DialogWindow::trees() const {
  Tags trees;
  for (const int index : shown_items()) {
    const DialogItem& item = dialog_.items[index];
    if (item.kind != Kind::kTree || !item.sensitive) continue;
    if (const Tag tree = *std::get<const Tag*>(item.value)) trees.push_back(tree);
  }
  return trees;
}

// Unlike `trees`, this also counts trees that are hidden, greyed or on another page.
Tags DialogWindow::held_trees() const {
  Tags trees;
  for (const DialogItem& item : dialog_.items) {
    if (item.kind != Kind::kTree) continue;
    if (const Tag tree = *std::get<const Tag*>(item.value)) trees.push_back(tree);
  }
  return trees;
}

// With the label "Width" as item 3 and an unlabelled field as item 4, the field is called "Width".
// Only the item directly before is considered, and item 0 has none.
std::string DialogWindow::name_of_item(int index) const {
  const bool is_named_by_label = dialog_.items[index].label.empty() && index > 0 &&
                                 dialog_.items[index - 1].kind == Kind::kLabel;
  return shown_on_button(dialog_.items[is_named_by_label ? index - 1 : index].label);
}

// A hidden or greyed match does not end the search, so a usable item of the same name further on
// is still found. When all matches fail, greyed is reported rather than not shown.
int DialogWindow::reach(std::string_view name, bool (*is_of_kind)(const DialogItem&)) const {
  const std::vector<int> shown_now = shown_items();
  std::optional<Refusal> refusal;
  for (int index = 0; index < std::ssize(dialog_.items); ++index) {
    const DialogItem& item = dialog_.items[index];
    // A name without an index compares unequal to every number, which leaves the label to decide.
    if (!is_of_kind(item) || (index_in(name) != index && name_of_item(index) != name)) continue;
    if (!std::ranges::binary_search(shown_now, index)) {
      refusal = refusal.value_or(Refusal{in_quotes(name) + " is not shown"});
    } else if (!item.sensitive) {
      refusal = Refusal{in_quotes(name) + " is greyed", name_of_item(index)};
    } else {
      return index;
    }
  }
  if (refusal) throw *refusal;
  throw Mistake{formatted("%s has no item %s to do that with; a label with spaces goes in quotes",
                          in_quotes(title()), in_quotes(name))};
}

DialogWindow& top_dialog() {
  auto* dialog = dynamic_cast<DialogWindow*>(&top_interaction());
  if (!dialog) throw Refusal{in_quotes(top_interaction().title()) + " has no items"};
  return *dialog;
}

}  // namespace host

Response mtDialogExtended(Dialog& dialog) { return host::DialogWindow{dialog}.show(); }

// The response is recorded before the windows are told to finish, because `show` reads it once its
// loop is over. Windows are matched by the address of their dialog.
void mtEndDialog(Dialog& dialog, Response response) {
  dialog.ending = response;
  for (host::Interaction* open : host::open_interactions()) {
    auto* window = dynamic_cast<host::DialogWindow*>(open);
    if (window && &window->dialog() == &dialog) window->finish();
  }
}

void host::note_why_greyed(Dialog& dialog, NavButton button, std::string reason) {
  for (host::Interaction* open : host::open_interactions()) {
    auto* window = dynamic_cast<host::DialogWindow*>(open);
    if (window && &window->dialog() == &dialog) window->note_why_greyed(button, reason);
  }
}

void mtChangeNavButtonSensitivity(Dialog& dialog, NavButton button, bool sensitive) {
  NavState& state = host::state_of(dialog.navigation, button);
  if (state != NavState::kAbsent) state = sensitive ? NavState::kSensitive : NavState::kInsensitive;
  // Clears the old reason at each change, so a reason has to be noted after the button is greyed,
  // not before.
  host::note_why_greyed(dialog, button, {});
}

bool KXUI_is_da2_open() {
  // Looks through all open interactions, so a dialog beneath something else counts too.
  return std::ranges::any_of(host::open_interactions(), [](const host::Interaction* interaction) {
    return dynamic_cast<const host::DialogWindow*>(interaction) != nullptr;
  });
}
