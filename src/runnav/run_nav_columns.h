// The run navigator's columns in its tree: which of the layout's columns the tree shows, and how
// its rows sort.
#pragma once

#include "host/ui/navigators.h"
#include "host/ui/tree_list.h"

const KXS::NAV_column& RUN_NAV_create_column();
/// The types 0 to 6; a column of another type was read from a newer layout and shows nowhere.
bool RUN_NAV_is_known_column_type(int type);
/// Shown in the tree: shown, and of a known type.
bool RUN_NAV_is_column_shown(const KXS::NAV_column& column);
/// Inserts the column after the `position` tree columns before it, and remembers where.
void RUN_NAV_insert_tree_column(const KXS::TL_tree_list& tree, const KXS::NAV_column& column,
                                int position);
/// An item set sorts its From items first and its To items last; other rows by their cells,
/// numbers as numbers.
int RUN_NAV_compare_items(const KXS::TL_tree_list& tree, int column, TreeItem a, TreeItem b);
int RUN_NAV_compare_cell_texts(std::string_view a, std::string_view b);
/// Whether a column of the tree sorts its rows.
bool RUN_NAV_is_tree_sorted(const KXS::TL_tree_list& tree);
