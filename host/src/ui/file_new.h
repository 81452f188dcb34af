// The stand-in's side of File New.
#pragma once

#include <string_view>

namespace host {

// Treats the displayed part as just made from a template that names `invoker_class`, and opens it
// in its application.
void apply_template(std::string_view invoker_class);

}  // namespace host
