// The stand-in's side of the loader and of the function table.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace host {

// Loads the library under test, whose static initializers run. Raises when it cannot.
void load_library(const std::string& file);

// An `extern "C"` entry point of that library; null when it has none of this name.
void* library_symbol(const std::string& name);

// A library that LDR_load_module() can load although it is part of the stand-in. Define one at
// namespace scope. A scenario makes its loading fail at the point named like the file.
struct BuiltInModule {
  BuiltInModule(std::string file, std::string entry_point, std::function<void*()> initialize);
};

// What FTABLE_register_function() was given; empty when nothing has this name.
std::any find_named_function(std::string_view name);

}  // namespace host
