// The classic dialog: a list of items, addressed by index, and a loop that runs until the user
// or a callback ends it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/dialog_items.h"
#include "host/ui/response.h"

enum class NavButton { kOk, kApply, kBack, kCancel };

enum class NavState { kAbsent, kInsensitive, kSensitive };

struct NavButtons {
  NavState ok = NavState::kSensitive;
  NavState apply = NavState::kAbsent;
  NavState back = NavState::kSensitive;
  NavState cancel = NavState::kSensitive;
};

// Labels, sensitivity, visibility, entries and the active page outlast one showing.
struct Dialog {
  std::string title;
  std::string cue;
  std::vector<DialogItem> items;
  NavButtons navigation;

  std::function<void()> on_start;
  // These three keep the dialog open by answering false. Closing the window counts as Back.
  std::function<bool()> on_ok;
  std::function<bool()> on_back;
  std::function<bool()> on_cancel;
  // Without it Apply ends the loop with Response::kApply.
  std::function<void()> on_apply;
  // The user has turned to another page; told the item index of the one that was left.
  std::function<void(int)> on_page_change;
  // The user has come back to the dialog from the preferences.
  std::function<void()> on_resume;
  // On every way out of the loop, an error's too.
  std::function<void()> on_end;

  // The toolkit's own.
  std::optional<int> active_page;
  std::optional<int> default_action;
  std::optional<Response> ending;
};

// Shows the dialog. An error raised by a callback closes it and passes on.
Response mtDialogExtended(Dialog& dialog);
/// Whether one of the classic dialogs is open; a message box or a block command is none.
bool KXUI_is_da2_open();
// From a callback: ends the loop once the callback has returned.
void mtEndDialog(Dialog& dialog, Response response);

void mtChangeItemSensitivity(Dialog& dialog, int item, bool sensitive);
void mtChangeItemVisibility(Dialog& dialog, int item, bool visible);
void mtChangeItemLabel(Dialog& dialog, int item, std::string label);
void mtChangeNavButtonSensitivity(Dialog& dialog, NavButton button, bool sensitive);

// For one option of a choice, or one button of a row.
void mtChangeSensWithinItem(Dialog& dialog, int item, int entry, bool sensitive);
void mtChangeLabelWithinItem(Dialog& dialog, int item, int entry, std::string label);
void MT_change_vis_within_item(Dialog& dialog, int item, int entry, bool visible);
// Also makes the first option the chosen one.
void MT_change_option_menu_options(Dialog& dialog, int item, const Labels& options);

// In hundredths: how far a click beside the knob moves a slider.
void MT_set_scale_page_increment(Dialog& dialog, int item, int hundredths);

// Pages are known by their item index. Setting one runs no callback.
int MT_ask_active_property_page(const Dialog& dialog);
void MT_set_active_property_page(Dialog& dialog, int page);

// The button that the middle mouse button pushes, shown or not.
void MT_set_default_action(Dialog& dialog, std::optional<int> item);

// Lists. Positions count from 0, and none of these runs the list's callback.
struct ListQuery {
  Labels lines;
  std::vector<int> selected_positions;  // ascending
  Labels selected_lines;
};
ListQuery mtQueryList(const Dialog& dialog, int item);
void mtSetListItems(Dialog& dialog, int item, const Labels& lines);  // in place of all
// At the end, unless a position is given.
void mtInsertListItems(Dialog& dialog, int item, const Labels& lines,
                       std::optional<int> position = {});
void mtDeleteFromListItem(Dialog& dialog, int item, const std::vector<int>& positions);
void mtReplaceListPosition(Dialog& dialog, int item, int position, std::string line);
void mtSelectFromListItem(Dialog& dialog, int item, int position);
// All lines, unless a position is given.
void mtDeselectFromListItem(Dialog& dialog, int item, std::optional<int> position = {});
