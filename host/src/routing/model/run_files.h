// The stand-in's run files: one run in each, with its type, its attributes and its items, each
// item named by its reference id and carrying its characteristics.
#pragma once

#include <string>

#include "host/system/tag.h"

namespace host {

// Writes the run to FOLDER/ID.xml, and answers the file's path.
std::string write_run_file(Tag run, const std::string& folder);
// Reads every run file of the folder, in the order of their names, and makes their runs in the
// part. A faulty file raises an error before any run is made.
Tags import_run_files(Tag part, const std::string& folder);
// Where the PDM system keeps the run files of an item revision: a folder for each revision in
// one for each item, below the folder of the setting "pdm.run-files". Raises when there is none.
std::string run_files_of_revision(const std::string& item, const std::string& revision);

}  // namespace host
