// Naming objects by paths such as "skid/VALVE:2/inlet". Each step is a component, and the last
// may be any object; a step is a nickname, an id from a part file, or a component's label.
#pragma once

#include <string>

#include "host/system/tag.h"

namespace host {

/// The nickname of the object to which the file of `part` gives `id`.
std::string nickname_of_id(Tag part, const std::string& id);

/// In the tree of `part`. The null tag when the path leads nowhere.
Tag find_by_path(Tag part, const std::string& path);
/// From the root part, else from the work part; or else a part of the session by its name.
Tag find_by_path(const std::string& path);

}  // namespace host
