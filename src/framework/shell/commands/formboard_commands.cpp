// The formboard commands that live inside their buttons.
#include "framework/shell/commands/formboard_commands.h"

#include "framework/shell/preconditions/preselection.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/ui/application_id.h"
#include "host/ui/block_commands.h"

// Opens the formboard update and length annotation commands, the first of them followed by a
// return to the work part's own application.
void update_formboard() {
  UIFW_create_command("KXS::FormboardUI::UpdateFormboardUI");
  const std::string application = PART_ask_last_application(CONTEXT_ask_work_part());
  // The names are compared after the command has been opened, and an application that is already
  // current is left alone.
  if (APP_ask_current_app_name() != application) UI_APP_change_application(application);
}

void annotate_path_length(const Button& button) {
  constexpr auto kCommand = "KXS::FormboardUI::PathLengthAnnotation";
  if (const Tag label = UI_ROUTE_ask_single_preselected_object(button)) {
    UIFW_edit_with_undo_command(kCommand, label);
  } else {
    UIFW_create_command(kCommand);
  }
}
