// The readers of files from outside that the fuzzing driver damages files for: how a good file
// comes about, and how a user has the real command read it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Actions = std::vector<std::string>;

struct Reader {
  std::string_view name;
  // Console actions that build the model and leave a good file behind, as a user would.
  Actions setup;
  // The good file, which each trial replaces by a damaged copy before the reading; with a
  // `registry_key`, the name of a value under that key of the user's registry instead.
  std::string_view file;
  std::string_view registry_key = {};
  // The press that reads it, then the answers to its dialogs; any dialog after them is closed.
  Actions reading;
  // Lines that begin so tell the user that the file was refused; the model must then be as it was.
  std::vector<std::string_view> refusals;
  // Classes of the navigators' own objects that the reading rebuilds whatever the file, as List
  // Properties does after its edit buttons; a refused file may change them.
  std::vector<std::string_view> rebuilt_classes = {};
  // A file that lists records with no mark at its end cannot tell a copy cut just before one of
  // them from a shorter whole file: how such a record begins, so that that cut may be read.
  std::string_view record_start = {};
  // A format whose last field may be cut and still be whole: its reader is not held to refusing
  // a copy cut short at all.
  bool refuses_every_cut = true;
  // What the reader must have made of the damaged copy, beyond the refusal: given the copy and all
  // that the console said while reading it, fails the trial where the reading went wrong.
  std::function<void(const std::string& damaged, const std::vector<std::string>& heard)> check = {};
};

// One row for each reader.
const std::vector<Reader>& readers();

}  // namespace fuzz
