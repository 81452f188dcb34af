// Editing the parameters of a feature with the feature's own dialog.
#pragma once

#include <string_view>

#include "host/system/error_codes.h"
#include "host/system/guard.h"
#include "host/system/tag.h"
#include "host/ui/response.h"
#include "host/undo/undo.h"

/// A visible mark; `kNoMark` when none can be set.
MarkId EDITF_set_edit_mark(std::string_view name);
/// Takes back the changes since the mark, and drops it.
void CMERR_undo_and_delete_mark(MarkId mark);

/// While the marks are not monitored, the host leaves it to the caller to tidy up after an edit.
void UI_EDITF_monitor_marks(bool on);

/// The marks go unmonitored while this lives.
class [[nodiscard]] MarksUnmonitored : Guard {
 public:
  MarksUnmonitored() { UI_EDITF_monitor_marks(false); }
  ~MarksUnmonitored() { UI_EDITF_monitor_marks(true); }
};

struct FeatureEditResult {
  ErrorCode error = ErrorCode::kOk;
  Response outcome = Response::kOk;
};

/// What the user changes is logged, and waits for the caller's update.
FeatureEditResult FREC_edit_parameters(Tag feature);
