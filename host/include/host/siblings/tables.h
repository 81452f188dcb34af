// What the table library offers through the interface registry.
#pragma once

#include <string_view>

#include "host/system/guard.h"
#include "host/system/tag.h"

namespace KXS::Table {

class ITableDisplay {
 public:
  static constexpr std::string_view kLibrary = "libtavolint";
  virtual ~ITableDisplay() = default;

  /// Shows `table` at the moving cursor for as long as the answer is kept.
  virtual Registration ShowAtCursor(Tag table) = 0;
};

}  // namespace KXS::Table
