// A feature's own dialog is another product's, so it is reported like a block command.
#include "host/ui/feature_editing.h"

#include "host/geometry/update.h"
#include "host/ui/block_commands.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

// Wraps the undo functions for edit marks and runs a feature's parameter dialog as a command,
// logging the feature for update once that command ends with OK. The flag starts on and reaches
// the Balance as 1 or 0.
bool marks_monitored = true;
const host::Balance kMonitoring{"edit-mark monitoring", [] { return int{marks_monitored}; }};

}  // namespace

MarkId EDITF_set_edit_mark(std::string_view name) {
  return UNDO_KX_set_mark(MarkVisibility::kVisible, name);
}

void CMERR_undo_and_delete_mark(MarkId mark) {
  UNDO_KX_undo_to_mark_no_status(mark);
  UNDO_KX_delete_mark(mark);
}

void UI_EDITF_monitor_marks(bool on) { marks_monitored = on; }

FeatureEditResult FREC_edit_parameters(Tag feature) {
  const Response outcome = UIFW_edit_command("KXS::Features::EditParameters", feature);
  if (outcome == Response::kOk) UPDATE_log_entity_to_update(feature);
  // The error code comes from the scripted failure and not from the command, so it can accompany
  // an OK whose update is already logged.
  return {host::scripted_failure("FREC_edit_parameters"), outcome};
}
