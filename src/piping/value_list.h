// The list of a piping values dialog: rows without children, of which the user selects one.
#pragma once

#include <functional>
#include <string_view>

#include "framework/services/easy_tree/easy_tree_list.h"
#include "host/ui/tree_list.h"

inline const EasyTree& create_value_list(const void* dialog, Tag& control,
                                         std::string_view first_column,
                                         std::function<void(Tag key, NodeEvent event)> on_event) {
  return create_easy_tree(dialog, MT_recreate_tree_control(control), first_column,
                          {.node_event = [on_event](const EasyTree&, Tag key, NodeEvent event,
                                                    void*) { on_event(key, event); },
                           .options = {.mask = TreeListOptions::kAll,
                                       .full_row_selection = true,
                                       .keeps_selection_shown = true,
                                       .column_headers = true}});
}
