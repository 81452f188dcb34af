// Display-format files (".fmt"): the writer, and the Import and Export of Define Format.
#pragma once

#include <string>

#include "host/system/tag.h"

// Writes the header and a block for each display format of the list type, in the part's order.
// A file that cannot be opened raises kRlistCannotOpenFile. Answers 0.
int RLIST_export_formats(int list_type, const std::string& file_name);

// The file box, then the writing.
void export_format_file(int list_type);
// The file box or the PDM system, then the reading; the new formats that stay.
Tags import_format_file(int list_type);
