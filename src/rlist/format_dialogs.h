// The dialogs of display formats: Define Format, which lists a list type's formats and creates,
// edits, deletes, previews, imports and exports them, and Format Settings, which edits one.
#pragma once

#include <optional>
#include <string>

#include "host/system/tag.h"
#include "host/ui/response.h"

struct DefineFormatResult {
  Response response = Response::kCancel;  // a double-click ends with Cancel and a format
  Tag format = kNullTag;
  std::optional<std::string> name;
};

// `passed` goes to Format Settings unchanged.
DefineFormatResult UI_RLIST_define_format(int list_type, int passed);

// Edits `format`, or creates a format named `name` when it is null; the resulting format, null
// when a creation was cancelled.
Tag rlist_format_settings(int list_type, int passed, Tag format, const std::string& name);

// Shows the devices that the list displays as a list report in another format for the moment.
void UI_RLIST_preview_format(int list_type, Tag format);
