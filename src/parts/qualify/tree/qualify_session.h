// One run of Qualify Part, as the dialog and the commands on its tree share it.
#pragma once

#include "host/journal/session.h"
#include "host/system/text.h"
#include "parts/qualify/part_type.h"
#include "parts/qualify/tree/tree_selection.h"

struct ROUTE_qualify_data_s {
  bool is_fitting() const { return part_type.category == PartCategory::kFitting; }

  // Begins a step that the user can undo while the dialog is open.
  MarkId route_qualify_set_step_mark(std::string_view name) {
    const MarkId mark = journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, name);
    if (first_step == kNoMark) first_step = mark;
    unlock_undo_button();
    return mark;
  }

  PartTypeChoice part_type;
  QualifyTree tree;
  TreeSelection selection{tree};
  MarkId first_step = kNoMark;
  bool committed = false;  // the changes are to stay, even if the dialog is cancelled
};
using QualifySession = ROUTE_qualify_data_s;

inline std::string qualify_text(std::string_view key, std::string_view english) {
  return KXS::System::L10N::Localize(key, english, "ui_route_qualify_part_tree");
}
