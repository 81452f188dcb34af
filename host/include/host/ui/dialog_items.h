// The items of a classic dialog. An item's value is the variable that it is bound to: the user's
// change is written there before the callback runs, and what the program writes there is shown.
//
//   item::toggle("Display Ports", display_ports_).on_change([this] { update_sensitivity(); })
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "host/system/tag.h"

struct GraphicsSelection;
class DialogWidget;

using Labels = std::vector<std::string>;

// An int or an enumeration that holds the zero-based index of a choice.
struct ChoiceVariable {
  template <class T>
  requires(std::is_enum_v<T> || std::is_same_v<T, int>) ChoiceVariable(T& variable)
      : address{&variable},
        get{[](const void* at) { return static_cast<int>(*static_cast<const T*>(at)); }},
        set{[](void* at, int index) { *static_cast<T*>(at) = static_cast<T>(index); }} {}

  void* address;
  int (*get)(const void* address);
  void (*set)(void* address, int index);
};

// What happened to an entry of a list.
struct ListEvent {
  enum class Kind { kSelected, kDeselected, kDoubleClicked };
  Kind kind;
  int position;
};

struct DialogItem {
  enum class Kind {
    kLabel,
    kSeparator,
    kPage,
    kPageEnd,
    kButton,
    kButtonRow,
    kToggle,
    kChoice,
    kText,
    kInteger,
    kReal,
    kScale,
    kList,
    kTree,
    kImage,
    kSelection,
    kWidget,
    kColor,
    kGroup,
    kGroupEnd,
  };

  // An option of a choice, a button of a row, a line of a list or a suggestion of a text field.
  struct Entry {
    std::string label;
    bool sensitive = true;
    bool visible = true;
    bool selected = false;  // in a list
  };

  DialogItem&& on_change(std::function<void()> callback) &&;
  DialogItem&& on_drag(std::function<void()> callback) &&;  // of a scale
  DialogItem&& sensitive_if(bool condition) &&;
  DialogItem&& visible_if(bool condition) &&;
  DialogItem&& insensitive() &&;
  DialogItem&& hidden() &&;
  DialogItem&& within(double least, double most) &&;  // an integer outside is refused
  DialogItem&& with_icons(Labels icons) &&;           // its own, or one for each entry

  Kind kind = Kind::kLabel;
  std::string label;
  std::variant<std::monostate, bool*, int*, double*, std::string*, ChoiceVariable, const Tag*,
               GraphicsSelection*, std::shared_ptr<DialogWidget>>
      value;
  std::vector<Entry> entries;
  Labels icons;
  bool sensitive = true;
  bool visible = true;
  bool selects_many = false;
  double least = -1e300;
  double most = 1e300;
  double page_step = 0.0;         // of a scale; 0 leaves it to the toolkit
  int columns = 0;                // of a group: how many items stand in one of its rows
  std::function<void()> changed;  // or pushed
  std::function<void()> dragged;
  std::function<void(int)> entry_pushed;
  std::function<void(const ListEvent&)> list_changed;
};

namespace item {

DialogItem label(std::string text);
DialogItem separator();  // also stands for an item that only shapes the layout
DialogItem image(std::string name);

// The items up to page_end() can be reached only while the page is the active one.
DialogItem page(std::string label);
DialogItem page_end();

// Without a callback the button ends the loop, with its index as the response.
DialogItem button(std::string label, std::function<void()> on_push = {});
DialogItem button_row(const Labels& labels, std::function<void(int)> on_push);

DialogItem toggle(std::string label, bool& value);
// An option menu, a radio box or a menu of icons.
DialogItem choice(std::string label, const Labels& options, ChoiceVariable index);

DialogItem text(std::string label, std::string& value, const Labels& suggestions = {});
DialogItem integer(std::string label, int& value);
DialogItem real(std::string label, double& value);
// A host colour index, chosen from the palette.
DialogItem color(std::string label, int& index);
DialogItem scale(std::string label, double& value, double least, double most);
DialogItem scale(std::string label, int& value, int least, int most);

DialogItem single_list(std::string label, const Labels& lines = {},
                       std::function<void(const ListEvent&)> callback = {});
DialogItem multiple_list(std::string label, const Labels& lines = {},
                         std::function<void(const ListEvent&)> callback = {});
// A list of one pick with a field in which the user types: picking a line copies it there, and
// typing a line's text picks that line.
DialogItem list_with_text(std::string label, std::string& text, const Labels& lines = {},
                          std::function<void(const ListEvent&)> callback = {});

// Shows whichever tree list `tree` names at the time.
DialogItem tree(const Tag& tree);
// The items up to group_end() stand in a frame with a title, `columns` to a row; the title may
// be empty.
DialogItem group(std::string title, int columns);
DialogItem group_end();

// Picks in the graphics window go to the first of these that the user can reach.
DialogItem selection(GraphicsSelection& selection);
// A control of another part of the toolkit, such as a point toolbar.
DialogItem widget(std::string label, std::shared_ptr<DialogWidget> widget);

}  // namespace item
