// How `show dialog` spells an item. Greyed entries stand in brackets, chosen ones behind a star.
#include "host/system/text.h"
#include "system/observation.h"
#include "ui/dialog_window.h"

namespace host {
namespace {

using Kind = DialogItem::Kind;

// An invisible entry is left out but still counts in the index, so the star stays with the entry
// that the variable means. With entries A (invisible), B and C and a choice variable of 1, the
// result is "[*B | C]", and with B greyed it is "[*(B) | C]".
std::string describe_entries(const DialogItem& item) {
  const auto* choice = std::get_if<ChoiceVariable>(&item.value);
  std::vector<std::string> texts;
  for (int index = 0; index < std::ssize(item.entries); ++index) {
    const DialogItem::Entry& entry = item.entries[index];
    if (!entry.visible) continue;
    // Only a choice keeps its state in a variable. The entries of lists, rows and suggestions
    // carry their own flag.
    const bool chosen = choice ? choice->get(choice->address) == index : entry.selected;
    const std::string label =
        item.kind == Kind::kButtonRow ? shown_on_button(entry.label) : shown(entry.label);
    texts.push_back(
        formatted(entry.sensitive ? "%s%s" : "%s(%s)", chosen ? "*" : "", on_one_line(label)));
  }
  return "[" + joined(texts, " | ") + "]";
}

// Expects an item whose value points to an int or a double; std::get throws for anything else.
std::string describe_number(const DialogItem& item) {
  const auto* integer = std::get_if<int*>(&item.value);
  return text_of(integer ? **integer : *std::get<double*>(item.value));
}

// An empty result means that the item gets no line at all, which describe_item and the window's
// describe both rely on.
std::string describe_content(const DialogItem& item, bool is_active_page) {
  const std::string label = in_quotes(shown(item.label));
  switch (item.kind) {
    case Kind::kSeparator:
    case Kind::kPageEnd:
    case Kind::kSelection:
      return "";
    case Kind::kLabel:
      return item.label.empty() ? "" : "label " + label;
    case Kind::kImage:
      return "image " + label;
    case Kind::kPage:
      return formatted("page %s%s", label, is_active_page ? " active" : "");
    case Kind::kButton:
      return "button " + in_quotes(shown_on_button(item.label));
    case Kind::kButtonRow:
      return "buttons " + describe_entries(item);
    case Kind::kToggle:
      return formatted("toggle %s = %s", label, *std::get<bool*>(item.value) ? "on" : "off");
    case Kind::kChoice:
      return formatted("choice %s %s", label, describe_entries(item));
    case Kind::kText:
      // The suggestions follow the text only where there are some, so a plain field does not end
      // in empty brackets.
      return formatted("text %s = %s%s", label, in_quotes(*std::get<std::string*>(item.value)),
                       item.entries.empty() ? "" : " " + describe_entries(item));
    case Kind::kInteger:
      return formatted("integer %s = %s", label, describe_number(item));
    case Kind::kReal:
      return formatted("real %s = %s", label, describe_number(item));
    case Kind::kScale:
      return formatted("scale %s = %s of %s to %s%s", label, describe_number(item),
                       text_of(item.least), text_of(item.most),
                       item.page_step > 0.0 ? " by " + text_of(item.page_step) : "");
    case Kind::kList:
      // A list made by list_with_text points to a string, and its text is told after the lines.
      // Other lists have no such pointer.
      if (const auto* text = std::get_if<std::string*>(&item.value)) {
        return formatted("list %s %s = %s", label, describe_entries(item), in_quotes(**text));
      }
      return formatted("list %s %s", label, describe_entries(item));
    case Kind::kTree:
      return "tree";
    case Kind::kWidget:
      return label + ' ' + std::get<std::shared_ptr<DialogWidget>>(item.value)->describe();
    case Kind::kColor:
      return formatted("color %s = %s", label, describe_number(item));
    case Kind::kGroup:
      return item.label.empty() ? "" : "group " + label;
    case Kind::kGroupEnd:
      return "";
  }
  return "";
}

}  // namespace

// The empty line is returned before icons and greying are added, because otherwise a greyed
// separator would turn up as a line reading just " greyed".
std::string describe_item(const DialogItem& item, bool is_active_page) {
  std::string line = describe_content(item, is_active_page);
  if (line.empty()) return line;
  if (!item.icons.empty()) line += " icon " + joined(item.icons, ", ");
  return item.sensitive ? line : line + " greyed";
}

}  // namespace host
