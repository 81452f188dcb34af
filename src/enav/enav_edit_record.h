// Edit Electrical Record: the text that the user types into a navigator cell changes the row's
// device (its name, a length, a cut length, the cut length's multiplier or offset, or a user
// property), under the undo mark "Edit Electrical Record".
#pragma once

#include <optional>
#include <string_view>

#include "enav/enav_column.h"
#include "enav/enav_schema.h"
#include "host/system/tag.h"
#include "host/ui/tree_list.h"

/// kAccepted when the device changed. `title` is the edited column's; the first column of the
/// list with that title gives the field.
LabelEditResult ENAV_edit_electrical_record(KXS::ElectricalList list, KXS::ColumnKind kind,
                                            std::string_view title, std::string_view text,
                                            Tag device);
/// Whether cells of the kind can be edited for the device.
bool ENAV_is_column_editable(Tag device, KXS::ColumnKind kind);
LabelEditResult ENAV_set_stock_value(Tag device, KXS::ColumnKind kind, std::string_view text);
/// A property of the device, else of its first related object that has one of the name; a new
/// one of the device when none has.
LabelEditResult ENAV_set_property_value(KXS::ElectricalList list, std::string_view name,
                                        std::string_view text, Tag device);
/// None when the object has no property of the name; kRefused when it has one that holds no
/// text.
std::optional<LabelEditResult> ENAV_set_existing_property(Tag object, std::string_view name,
                                                          std::string_view text);
