// The readers of files from outside that the fuzzing driver damages files for: how a good file
// comes about, and how a user has the real command read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Actions = std::vector<std::string>;

struct Reader {
  std::string_view name;
  // Console actions that build the model and leave a good file behind, as a user would.
  Actions setup;
  // The good file, which each trial replaces by a damaged copy before the reading.
  std::string_view file;
  // The press that reads it, then the answers to its dialogs; any dialog after them is closed.
  Actions reading;
  // Lines that begin so tell the user that the file was refused; the model must then be as it was.
  std::vector<std::string_view> refusals;
  // Classes of the navigators' own objects that the reading rebuilds whatever the file, as List
  // Properties does after its edit buttons; a refused file may change them.
  std::vector<std::string_view> rebuilt_classes = {};
};

// One row for each reader.
const std::vector<Reader>& readers();

}  // namespace fuzz
