// The routing model's comma-delimited route-list files: a component list or a connection list of
// the work part, written and read through a file format, which is the part's route-list format of
// that name and list. A file reads
//
//   Connection List File Format = Wires           (or "Component List File Format")
//   unique_id,from_comp,from_port,to_comp,to_port the format's fields, in its order
//   W1,J1,1,J2,1                                  a row for each device; a value that holds a
//   ...                                           comma or a quotation mark is quoted, its
//   End of List = 2                               quotation marks doubled; then the row count
//
// A connection row names its ends by the device ids of their connectors and their pins; the
// fields "length", "cut_length", "routed", "from_conn" and "to_conn" are the model's own and are
// not read back. A component row is a connector device, known by its device and connector ids.
// Any other field is a property of the device.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/routing/electrical/devices.h"
#include "host/system/error_codes.h"
#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

// What a row does to a device of its name that the part holds already. Update gives it the row's
// ends and properties; Merge gives it only those it lacks; Append makes a new device, named with
// the next free suffix "_<n>".
enum class ImportMode { kUpdate = 700, kMerge = 701, kAppend = 702 };

}  // namespace KXS::Routing::Electrical

/// The line of values; a value that holds a comma, a quotation mark or blanks at either end is
/// quoted.
std::string RLIST_join_delimited(const std::vector<std::string>& values);
/// The values of a line; nothing when a quoted value is not closed.
std::optional<std::vector<std::string>> RLIST_split_delimited(std::string_view line);

/// Writes the devices of the list (all that it shows when none are given, and then the stock
/// devices of the connection list alone) in the work part's file format of that name.
/// kRlistNoFileFormat when the part has no such format, and kRlistCannotWriteFile when the file
/// cannot be made.
ErrorCode ELEC_export_legacy_file(const std::string& file, KXS::Routing::Electrical::ListType list,
                                  const Tags& devices, const std::string& format);

/// Reads the file into the work part's list through the file format of that name. Nothing in the
/// part changes unless the whole file can be read: a missing format answers kRlistNoFileFormat,
/// and a file that is not one of this list and format, or ends early, or names a connector or a
/// harness that the part does not hold, raises with what is wrong.
ErrorCode ELEC_import_legacy_file(const std::string& file, KXS::Routing::Electrical::ListType list,
                                  KXS::Routing::Electrical::ImportMode mode,
                                  const std::string& format);
