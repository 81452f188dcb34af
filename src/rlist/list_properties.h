// The properties of the component and connection lists: their display format, display filter and
// file formats; hiding and showing what carries the connections; and the cut lengths of wires and
// cables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "enav/enav_base.h"
#include "host/system/tag.h"
#include "host/ui/response.h"

/// List Properties of the navigator's list, which then shows what changed and keeps its selection.
void UI_ENAV_list_properties(const KXS::ENAV_base& navigator);
/// The dialog; whether an edit button was used, and in `format_changed` whether it was Edit
/// Display Format. OK alone sets the import and export formats.
bool UI_RLIST_edit_list_properties(const KXS::ENAV_base& navigator, bool& format_changed);
/// Define Format, whose format becomes the list's display format; Define Filter, whose filter, or
/// none, becomes its display filter. Each answers the response of its dialog.
Response UI_RLIST_edit_display_format(int list_type);
Response UI_RLIST_edit_display_filter(int list_type);

/// Hide Routing Objects, with the electrical stock devices selected in the connection list.
void rlist_blank_objects(const Tags& devices);

/// Edit Cut Length of the electrical stock devices.
void rlist_edit_cut_length(const Tags& devices);

/// The chooser of a value among texts. Cancel chooses "0.00"; OK without a pick, nothing.
std::optional<std::string> UI_RLIST_choose_value_from_list(const std::string& title,
                                                           const std::vector<std::string>& texts);
