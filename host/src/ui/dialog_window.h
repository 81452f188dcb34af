// A classic dialog while it is on the screen: what the user sees of it and may do to it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/dialog.h"
#include "ui/interaction.h"

// A control that another part of the toolkit supplies to a dialog.
class DialogWidget {
 public:
  virtual ~DialogWidget() = default;

  virtual std::string describe() const = 0;
  // The user's `set`. A response ends the dialog's loop.
  virtual std::optional<Response> set(const std::vector<std::string>& values) = 0;
  virtual GraphicsSelection* selection() { return nullptr; }
};

namespace host {

// Items and entries are named by their labels, or by "@" and their index. An item without a label
// goes by that of the label item before it.
class DialogWindow : public Interaction {
 public:
  explicit DialogWindow(Dialog& dialog) : dialog_{dialog} {}

  // `after_start` runs once the dialog's own start callback has.
  Response show(const std::function<void()>& after_start = {});

  std::string title() const override;
  std::vector<std::string> describe() const override;
  void navigate(NavButton button) override;
  void close_window() override;
  void push(std::string_view button) override;  // or the tab of a page
  void set(std::string_view item, const std::vector<std::string>& values) override;
  GraphicsSelection* selection() override;
  Tags trees() const override;
  Tags held_trees() const override;

  void double_click(std::string_view list, std::string_view line);
  void slide(std::string_view scale, const std::string& value);
  void push_default_action();

  const Dialog& dialog() const { return dialog_; }
  // Why the host's own rule greys a button of the row, told when the user presses it; forgotten
  // once anything sets that button's sensitivity again.
  void note_why_greyed(NavButton button, std::string reason);
  // The items that are visible and not on a page in the background.
  std::vector<int> shown_items() const;

 protected:
  void leave_if_allowed(std::function<bool()> callback, Response response);
  // The refusal of a greyed button: the reason where the host knows it, and the cue, which is
  // where a dialog tells what it still needs.
  Refusal greyed(std::string_view button, std::string_view reason = {}) const;

 private:
  std::string name_of_item(int index) const;
  int reach(std::string_view name, bool (*is_of_kind)(const DialogItem&)) const;
  bool push_in_row(std::string_view button);
  void push_item(int index);
  void type_in_list(int list, const std::string& text);
  void select_lines(int list, const std::vector<std::string>& lines);

  Dialog& dialog_;
  std::array<std::string, 4> why_greyed_;  // by NavButton
  int prompts_before_ = 0;                 // shown before the dialog opened
};

DialogWindow& top_dialog();  // a Refusal when something else is on top

// Notes the reason on the dialog's window while it is on the screen.
void note_why_greyed(Dialog& dialog, NavButton button, std::string reason);

// One line of `show dialog`; empty for an item that shows nothing.
std::string describe_item(const DialogItem& item, bool is_active_page);

}  // namespace host
