// Making the items of a classic dialog, and changing them by program.
#include <algorithm>

#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"

using Kind = DialogItem::Kind;

namespace {

// Each entry takes its label from the list and leaves the rest at the defaults, so replacing
// entries through this function also drops what was selected, greyed or hidden before.
std::vector<DialogItem::Entry> entries_of(const Labels& labels) {
  std::vector<DialogItem::Entry> entries;
  entries.reserve(labels.size());
  for (const std::string& label : labels) entries.push_back({.label = label});
  return entries;
}

// Every index that goes through here is checked before use: with three elements, 0 to 2 are
// reached, while -1 and 3 raise an error that names `what`. The deduced types let it serve const
// and mutable dialogs alike.
auto& element(auto& elements, int index, std::string_view what) {
  if (index < 0 || index >= std::ssize(elements)) {
    ERROR_raise(ErrorCode::kInvalidArgument, formatted("The dialog has no %s %d", what, index));
  }
  return elements[index];
}

auto& item_at(auto& dialog, int item) { return element(dialog.items, item, "item"); }

// Checks the item first and then the entry, so the error tells which of the two indexes was wrong.
DialogItem::Entry& entry_at(Dialog& dialog, int item, int entry) {
  return element(item_at(dialog, item).entries, entry, "entry");
}

// Leaves `value` unset. Only list_with_text fills it in afterwards, and the window tells the two
// sorts of list apart by that.
DialogItem list(std::string label, const Labels& lines, bool selects_many,
                std::function<void(const ListEvent&)> callback) {
  return {.kind = Kind::kList,
          .label = std::move(label),
          .entries = entries_of(lines),
          .selects_many = selects_many,
          .list_changed = std::move(callback)};
}

}  // namespace

// The modifiers work on a temporary and return a reference to that same object, so they can be
// chained. The result has to be moved into a real item within the same expression, since the
// reference does not prolong the temporary's life.
DialogItem&& DialogItem::on_change(std::function<void()> callback) && {
  changed = std::move(callback);
  return std::move(*this);
}

DialogItem&& DialogItem::on_drag(std::function<void()> callback) && {
  dragged = std::move(callback);
  return std::move(*this);
}

DialogItem&& DialogItem::sensitive_if(bool condition) && {
  sensitive = condition;
  return std::move(*this);
}

DialogItem&& DialogItem::visible_if(bool condition) && {
  visible = condition;
  return std::move(*this);
}

// Inside the method *this is an lvalue, so it needs the move before another modifier can be called
// on it.
DialogItem&& DialogItem::insensitive() && { return std::move(*this).sensitive_if(false); }

DialogItem&& DialogItem::hidden() && { return std::move(*this).visible_if(false); }

// Both bounds are allowed values: after within(0, 10) the window stores 10 and refuses 10.5 for a
// real variable.
DialogItem&& DialogItem::within(double low, double high) && {
  least = low;
  most = high;
  return std::move(*this);
}

DialogItem&& DialogItem::with_icons(Labels names) && {
  icons = std::move(names);
  return std::move(*this);
}

namespace item {

DialogItem label(std::string text) { return {.kind = Kind::kLabel, .label = std::move(text)}; }
DialogItem separator() { return {.kind = Kind::kSeparator}; }
DialogItem image(std::string name) { return {.kind = Kind::kImage, .label = std::move(name)}; }
DialogItem page(std::string label) { return {.kind = Kind::kPage, .label = std::move(label)}; }
DialogItem page_end() { return {.kind = Kind::kPageEnd}; }

// With an empty `on_push`, pushing the button ends the dialog with the response that belongs to
// the item's index.
DialogItem button(std::string label, std::function<void()> on_push) {
  return {.kind = Kind::kButton, .label = std::move(label), .changed = std::move(on_push)};
}

// One callback serves the whole row and receives the index of the pushed entry, counting hidden
// entries too.
DialogItem button_row(const Labels& labels, std::function<void(int)> on_push) {
  return {
      .kind = Kind::kButtonRow, .entries = entries_of(labels), .entry_pushed = std::move(on_push)};
}

// Keeps the address of `value`, not a copy. The variable must outlive the dialog's use, and the
// user's input is written straight into it. The other makers that take a variable by reference do
// the same.
DialogItem toggle(std::string label, bool& value) {
  return {Kind::kToggle, std::move(label), &value};
}

// The variable is read and written through the get and set functions that come with its address,
// and it holds the index of the chosen option.
DialogItem choice(std::string label, const Labels& options, ChoiceVariable index) {
  return {Kind::kChoice, std::move(label), index, entries_of(options)};
}

DialogItem text(std::string label, std::string& value, const Labels& suggestions) {
  return {Kind::kText, std::move(label), &value, entries_of(suggestions)};
}

DialogItem integer(std::string label, int& value) {
  return {Kind::kInteger, std::move(label), &value};
}

DialogItem real(std::string label, double& value) {
  return {Kind::kReal, std::move(label), &value};
}

DialogItem color(std::string label, int& index) {
  DialogItem color{Kind::kColor, std::move(label), &index};
  color.least = 0;  // the palette counts from 0
  return color;
}

DialogItem group(std::string title, int columns) {
  return {.kind = Kind::kGroup, .label = std::move(title), .columns = columns};
}

DialogItem group_end() { return {.kind = Kind::kGroupEnd}; }

// The type of the variable picks the overload, because a double cannot bind to int& nor an int to
// double&. The window later parses the user's text by the same type.
DialogItem scale(std::string label, double& value, double least, double most) {
  return DialogItem{Kind::kScale, std::move(label), &value}.within(least, most);
}

DialogItem scale(std::string label, int& value, int least, int most) {
  return DialogItem{Kind::kScale, std::move(label), &value}.within(least, most);
}

DialogItem single_list(std::string label, const Labels& lines,
                       std::function<void(const ListEvent&)> callback) {
  return list(std::move(label), lines, /*selects_many=*/false, std::move(callback));
}

DialogItem multiple_list(std::string label, const Labels& lines,
                         std::function<void(const ListEvent&)> callback) {
  return list(std::move(label), lines, /*selects_many=*/true, std::move(callback));
}

// The pointer to `text` changes how the list behaves in the window: what the user sets is taken as
// one typed text instead of a set of line names, and picking a line copies its label into `text`.
DialogItem list_with_text(std::string label, std::string& text, const Labels& lines,
                          std::function<void(const ListEvent&)> callback) {
  DialogItem item = list(std::move(label), lines, false, std::move(callback));
  item.value = &text;
  return item;
}

// Only the address is stored, and the tag is read each time the window is asked for its trees. A
// tree assigned while the dialog is open is therefore seen, and the tag variable must live as long
// as the item.
DialogItem tree(const Tag& tree) { return {.kind = Kind::kTree, .value = &tree}; }

DialogItem selection(GraphicsSelection& selection) {
  return {.kind = Kind::kSelection, .value = &selection};
}

// Shares ownership of the widget, so it lives at least as long as the item.
DialogItem widget(std::string label, std::shared_ptr<DialogWidget> widget) {
  return {Kind::kWidget, std::move(label), std::move(widget)};
}

}  // namespace item

// This and the other changes by program alter only the dialog's data. They run none of the item's
// callbacks, so a callback may use them without setting itself off again.
void mtChangeItemSensitivity(Dialog& dialog, int item, bool sensitive) {
  item_at(dialog, item).sensitive = sensitive;
}

void mtChangeItemVisibility(Dialog& dialog, int item, bool visible) {
  item_at(dialog, item).visible = visible;
}

void mtChangeItemLabel(Dialog& dialog, int item, std::string label) {
  item_at(dialog, item).label = std::move(label);
}

void mtChangeSensWithinItem(Dialog& dialog, int item, int entry, bool sensitive) {
  entry_at(dialog, item, entry).sensitive = sensitive;
}

void mtChangeLabelWithinItem(Dialog& dialog, int item, int entry, std::string label) {
  entry_at(dialog, item, entry).label = std::move(label);
}

void MT_change_vis_within_item(Dialog& dialog, int item, int entry, bool visible) {
  entry_at(dialog, item, entry).visible = visible;
}

// The variable goes back to 0 because the old index may mean another option, or none, in the new
// list. Going from five options to two with 4 chosen would otherwise leave an index past the end.
void MT_change_option_menu_options(Dialog& dialog, int item, const Labels& options) {
  DialogItem& menu = item_at(dialog, item);
  menu.entries = entries_of(options);
  if (auto* chosen = std::get_if<ChoiceVariable>(&menu.value)) chosen->set(chosen->address, 0);
}

// A page that was set active counts only while it is visible; after that the first visible page
// takes over. Without one, the result is the number of items, so a dialog of five items without
// pages gives 5. No item has that index, and callers that only compare it need no special case.
int MT_ask_active_property_page(const Dialog& dialog) {
  if (dialog.active_page && item_at(dialog, *dialog.active_page).visible) {
    return *dialog.active_page;
  }
  const auto first = std::ranges::find_if(dialog.items, [](const DialogItem& item) {
    return item.kind == Kind::kPage && item.visible;
  });
  return static_cast<int>(first - dialog.items.begin());
}

// Hidden pages are accepted too, but MT_ask_active_property_page passes over them until they
// become visible.
void MT_set_active_property_page(Dialog& dialog, int page) {
  if (item_at(dialog, page).kind != Kind::kPage) {
    ERROR_raise(ErrorCode::kInvalidArgument, formatted("Item %d is not a page", page));
  }
  dialog.active_page = page;
}

void MT_set_scale_page_increment(Dialog& dialog, int item, int hundredths) {
  // The divisor is a double, so 25 becomes 0.25 and not 0. A step of 0 leaves the "by" part out of
  // the description.
  dialog.items.at(item).page_step = hundredths / 100.0;
}

// With no item given, the default action falls back to the OK button. The index is not checked
// here but only when the action is pushed.
void MT_set_default_action(Dialog& dialog, std::optional<int> item) {
  dialog.default_action = item;
}

// The positions count all entries, hidden ones included. For A, B and C with B and C selected, the
// selected positions are 1 and 2.
ListQuery mtQueryList(const Dialog& dialog, int item) {
  ListQuery query;
  const auto& entries = item_at(dialog, item).entries;
  query.lines.reserve(entries.size());
  query.selected_lines.reserve(entries.size());
  query.selected_positions.reserve(entries.size());
  for (const DialogItem::Entry& entry : entries) {
    if (entry.selected) {
      // The line itself is added further down, so the size at this point is still the position of
      // the current entry.
      query.selected_positions.push_back(static_cast<int>(query.lines.size()));
      query.selected_lines.push_back(entry.label);
    }
    query.lines.push_back(entry.label);
  }
  return query;
}

void mtSetListItems(Dialog& dialog, int item, const Labels& lines) {
  item_at(dialog, item).entries = entries_of(lines);
}

// Without a position the lines go to the end, and a position outside the list is brought to its
// nearest end: in a list of three, -1 inserts at 0 and 99 at 3. Entries already there keep their
// state and move along.
void mtInsertListItems(Dialog& dialog, int item, const Labels& lines, std::optional<int> position) {
  auto& entries = item_at(dialog, item).entries;
  const int end = static_cast<int>(entries.size());
  const auto added = entries_of(lines);
  entries.insert(entries.begin() + std::clamp(position.value_or(end), 0, end), added.begin(),
                 added.end());
}

// The positions refer to the list as it was before the call, which is why they are marked first
// and removed in one pass. From A, B, C and D, the positions 0 and 2 leave B and D. A position
// given twice counts once.
void mtDeleteFromListItem(Dialog& dialog, int item, const std::vector<int>& positions) {
  std::vector<DialogItem::Entry>& entries = item_at(dialog, item).entries;
  std::vector<bool> deleted(entries.size(), false);
  for (const int position : positions) {
    entry_at(dialog, item, position);  // raises for a position that the list does not have
    deleted[position] = true;
  }
  // The entries are moved whole, so those that stay keep their selection and greying.
  std::vector<DialogItem::Entry> kept;
  for (std::size_t position = 0; position < entries.size(); ++position) {
    if (!deleted[position]) kept.push_back(std::move(entries[position]));
  }
  entries = std::move(kept);
}

// Changes only the label; the line stays selected or greyed as it was.
void mtReplaceListPosition(Dialog& dialog, int item, int position, std::string line) {
  entry_at(dialog, item, position).label = std::move(line);
}

// A list that takes a single line is cleared first, which keeps it at one selected line. A list
// for many adds to what is selected.
void mtSelectFromListItem(Dialog& dialog, int item, int position) {
  if (!item_at(dialog, item).selects_many) mtDeselectFromListItem(dialog, item);
  entry_at(dialog, item, position).selected = true;
}

// Without a position every entry is deselected.
void mtDeselectFromListItem(Dialog& dialog, int item, std::optional<int> position) {
  if (position) {
    entry_at(dialog, item, *position).selected = false;
  } else {
    for (DialogItem::Entry& entry : item_at(dialog, item).entries) entry.selected = false;
  }
}
