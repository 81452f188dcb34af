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
