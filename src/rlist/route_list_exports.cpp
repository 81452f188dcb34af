// The exported forms of Define Format and Define Filter, which hand their results back through
// pointers, names in the host's memory.
#include <cstring>
#include <optional>
#include <string>

#include "host/system/memory.h"
#include "lumvar/route_lists.h"
#include "rlist/filters.h"
#include "rlist/format_dialogs.h"

namespace {

char* host_copy(const std::optional<std::string>& text) {
  if (!text) return nullptr;
  auto* copy = static_cast<char*>(SM_alloc(text->size() + 1));
  std::memcpy(copy, text->c_str(), text->size() + 1);
  return copy;
}

}  // namespace

int UI_RLIST_define_format(int list_type, int passed, Tag* format, char** name) {
  const DefineFormatResult result = UI_RLIST_define_format(list_type, passed);
  if (format) *format = result.format;
  if (name) *name = host_copy(result.name);
  return static_cast<int>(result.response);
}

int UI_RLIST_define_flt(int list_type, Tag* filter, int* unused, char** name) {
  if (unused) *unused = 0;
  const DefineFilterResult result = UI_RLIST_define_flt(list_type);
  if (filter) *filter = result.filter;
  if (name) *name = host_copy(result.name);
  return static_cast<int>(result.response);
}
