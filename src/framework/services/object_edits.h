// Naming an object and setting its characteristics, through the journal.
#pragma once

#include <string>
#include <string_view>

#include "host/journal/characteristics.h"
#include "host/journal/parts.h"

// Each helper fetches its journaled manager at the moment of the call and passes one edit to it,
// keeping nothing between calls and asking for no update.
inline void UI_ENAV_ja_set_object_name(Tag object, std::string_view name) {
  journaled<VQOpen::IVQObject>().SetName(object, name);
}

inline void UI_ELEC_ja_set_string_characteristic(Tag object, const std::string& title,
                                                 const std::string& text) {
  // The type wrapped here decides the kind of value: this stores text, the integer helper a
  // number.
  journaled<VQOpen::Routing::ICharacteristic>().SetCharacteristic(object, title, CharxValue{text});
}

inline void UI_ELEC_ja_set_integer_characteristic(Tag object, const std::string& title, int value) {
  journaled<VQOpen::Routing::ICharacteristic>().SetCharacteristic(object, title, CharxValue{value});
}
