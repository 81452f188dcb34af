// How the journal and the console spell characteristics.
#pragma once

#include <string>

#include "host/journal/characteristics.h"

namespace host {

// 2, 2.5, "text" or -> TITLE.
std::string text_of(const CharxValue& value);
// {PART NUMBER} for an entry of the part library, else {TITLE=value, ...}.
std::string text_of(const VQOpen::Routing::CharacteristicList& list);

}  // namespace host

namespace VQOpen::Routing {

// For call_text(), which finds it by its argument.
inline std::string argument_text(const CharacteristicList& list) { return host::text_of(list); }

}  // namespace VQOpen::Routing
