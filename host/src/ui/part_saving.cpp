// The save of the work part, recorded with what the user chose.
#include "host/ui/part_saving.h"

#include "host/part/context.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"

Response UI_PART_name_templates_dialog(Tag part, PartNameTemplates purpose) {
  host::record(formatted("UI_PART_name_templates_dialog(%s, %d)", om::label(part), purpose));
  const auto answer = host::scripted_answer("PartNameTemplates");
  return answer == "cancel" ? Response::kCancel : Response::kOk;
}

void bui_Part_Save() {
  host::record(formatted("bui_Part_Save(%s)", om::label(CONTEXT_ask_work_part())));
}
