// Reports of labelled values in the listing window.
#pragma once

#include <string_view>

#include "host/system/guard.h"
#include "host/system/tag.h"
#include "host/ui/messages.h"

// Holds the listing window open for one report.
class [[nodiscard]] ListingDevice : Guard {
 public:
  ListingDevice();
  ~ListingDevice();
};

inline void base_ListWin_OutputLine(std::string_view line) { listUIaddLine(line); }
void base_ListWin_OutputString(std::string_view label, std::string_view value);
void base_ListWin_OutputSep();

/// A line on the object: what it is, and its name.
void bui_Object_ListInfo_odb(Tag object);

template <class... Arguments>
void base_ListWin_OutputPrintf(std::string_view format, const Arguments&... arguments) {
  listUIfprintf(format, arguments...);
}
