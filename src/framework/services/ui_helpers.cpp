// Whether the user interface is idle, expanding a whole tree, and ordering names by their numbers.
#include "framework/services/ui_helpers.h"

#include <algorithm>
#include <climits>

#include "host/geometry/update.h"
#include "host/system/guard.h"
#include "host/system/natural_order.h"
#include "host/system/text.h"
#include "host/ui/menubar.h"
#include "host/ui/messages.h"
#include "host/ui/tree_list.h"

namespace {

// The host's states in which one of its own dialogs or tasks has the user.
constexpr int kBusyStates[] = {kStateDialogOpen, 4, 6, 68, 109};
constexpr int kBusyMainMenubarStates[] = {139, 90};

}  // namespace

bool UI_ROUTE_is_ui_idle() {
  if (std::ranges::any_of(kBusyStates, kxUImenuBarInState) || UPDATE_is_in_update()) return false;
  return !MB_ask_main_menubar() ||
         std::ranges::none_of(kBusyMainMenubarStates, [](int state) { return smUIinState(state); });
}

void UI_ROUTE_expand_all_tree_items(const KXS::TL_tree_list* tree) {
  if (!tree || !tree->AskFirstItem()) return;
  mtStatusAreaImmediate(nat110("Expanding..."));
  const ScopeExit clear_status{[] { mtClearStatusArea(); }};
  KXTL_prevent_redraw(*tree);
  for (auto item = tree->AskFirstItem(); item; item = tree->AskNextItem(item)) {
    tree->Expand(item, true);
  }
}

int UI_RLIST_compare_num_strings(std::string_view first, std::string_view second) {
  return KX_STRING_compare_num(first, second);
}

// Each run of digits becomes a '0', which stands against any other character as a digit does,
// then the count of its digits without leading zeros in four bytes, then those digits: so a run
// goes by its value, and the characters round it by themselves.
std::string UI_RLIST_num_order_key(std::string_view name) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  std::string key;
  key.reserve(name.size() + 5);
  std::size_t at = 0;
  while (at < name.size()) {
    if (!is_digit(name[at])) {
      key.push_back(name[at++]);
      continue;
    }
    std::size_t end = at;
    while (end < name.size() && is_digit(name[end])) ++end;
    while (at < end && name[at] == '0') ++at;
    const std::size_t digits = end - at;
    key.push_back('0');
    // The count's bytes go most significant first, so that they compare as the count does.
    constexpr int kCountBytes = 4;
    for (int byte = kCountBytes - 1; byte >= 0; --byte) {
      key.push_back(static_cast<char>((digits >> (byte * CHAR_BIT)) & UCHAR_MAX));
    }
    key.append(name.substr(at, digits));
    at = end;
  }
  return key;
}
