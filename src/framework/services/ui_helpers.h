// Small services of the user interface that several commands share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace KXS {
class TL_tree_list;
}

// The most that a dialog's short text holds, as the host's text fields take it: a name field, a
// label, a line of a list.
inline constexpr std::size_t kTextFieldLimit = 133;

// True when a command may start now.
bool UI_ROUTE_is_ui_idle();

// `tree` may be null.
void UI_ROUTE_expand_all_tree_items(const KXS::TL_tree_list* tree);

// Below, at or above 0, as for strcmp; numbers within the names go by value, so F2 is before F10.
int UI_RLIST_compare_num_strings(std::string_view first, std::string_view second);

// A key of `name` that orders, compared byte by byte, as UI_RLIST_compare_num_strings orders the
// names, so that a long list is sorted without reading each name's numbers at every comparison.
// Names that differ only in their numbers' leading zeros have one key: those go by the names.
std::string UI_RLIST_num_order_key(std::string_view name);
