// The host's own dialogs for selecting: many objects, one object, and components.
#pragma once

#include <string_view>

#include "host/ui/selection.h"

enum class ClassSelectionResponse { kBack = 1, kCancel = 2, kOk = 3 };

/// Class selection: the user changes the list of `selection`, under its mask, filter and callback
/// and in the default scope. The list and its highlight stay as they are left, whatever the answer.
ClassSelectionResponse SEL_select_class(std::string_view cue, std::string_view title,
                                        GraphicsSelection& selection);

enum class SingleSelectionResponse { kBack = 1, kCancel = 2, kOk = 3, kObjectSelected = 5 };

struct SingleSelection {
  SingleSelectionResponse response = SingleSelectionResponse::kCancel;
  SEL_selected_object_s picked;  // not highlighted; of no object unless one was selected
};

/// Ends with the first pick.
SingleSelection SEL_select_single_object(std::string_view cue, std::string_view title, Scope scope,
                                         const SelectionMask& mask,
                                         const SelectionFilter& filter = {});

enum class ComponentSelectionResponse { kBack = 0, kCancel = 1, kOk = 2 };

struct ComponentSelection {
  ComponentSelectionResponse response = ComponentSelectionResponse::kCancel;
  Tags instances;  // after OK; not highlighted
};

/// The user picks components of the work part.
ComponentSelection MENU_select_components(std::string_view cue);
