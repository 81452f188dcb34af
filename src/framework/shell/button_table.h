// The rows of the routing buttons, in the order in which each group is registered.
#pragma once

#include <span>

#include "framework/shell/button_row.h"

namespace button_rows {

// The mechanical application's, and those it shares with the other two
std::span<const ButtonRow> mechanical_only();
/// Registered before the two adoptions, and `more_common` after them.
std::span<const ButtonRow> common();
const ButtonRow& adoption_to_5hx();
const ButtonRow& adoption_to_next_gen();
std::span<const ButtonRow> more_common();
/// Offered by drafting too.
const ButtonRow& bill_of_materials();

// The electrical application's own, its formboard buttons, which drafting offers too, and the
// toggles of its view
std::span<const ButtonRow> electrical();
std::span<const ButtonRow> formboard();
std::span<const ButtonRow> view_toggles();

std::span<const ButtonRow> logical();

}  // namespace button_rows

/// The entry callback of the view toggles, which need no action: it sets the view of the
/// electrical connections to the one that the toggle stands for.
void UI_ROUTE_conn_view_cb(ButtonId button, ButtonAction);
