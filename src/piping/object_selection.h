// The class selection of the piping tools: components and lines of the work part.
#pragma once

#include <functional>
#include <string_view>

#include "host/part/scope.h"
#include "host/ui/selection.h"
#include "host/ui/selection_dialogs.h"

// Hears of each change of the selection, and may change the list further.
using PipingSelectionCallback = std::function<void(SEL_list_s& list, const SelectionEvent& event)>;

struct PipingSelection {
  ClassSelectionResponse response = ClassSelectionResponse::kCancel;
  Tags objects;  // after OK, no longer highlighted
};

PipingSelection piping_select_objects(std::string_view title, std::string_view cue, Scope scope,
                                      SelectionFilter filter = {},
                                      PipingSelectionCallback callback = {});
