// Verbs for the piping tools: their routing preferences, notes and labels with lines of text, and
// the files that their commands write, in a scratch folder of the scenario's own.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "console/fixtures.h"
#include "host/geometry/annotation_text.h"
#include "host/routing/piping_counters.h"
#include "routing/piping/user_preferences.h"
#include "system/store.h"

namespace console {
namespace {

void set_preference(Words& words) {
  const std::string name = words.text();
  // With no values after the name the list is empty, which is how the verb unsets a preference.
  host::set_user_preference(name, words.rest());
}

// "{NICKNAME}" in a line stands for the tag of the object of that nickname.
std::string with_tags(std::string line) {
  // With P1 as the nickname of tag 57, "see {P1} now" becomes "see 57 now": the brace opens at 4
  // and closes at 7, so the two characters between them are looked up, and the search goes on
  // behind the 57.
  for (std::size_t open = line.find('{'); open != std::string::npos; open = line.find('{', open)) {
    const std::size_t close = line.find('}', open);
    // A brace that is never closed is ordinary text, and the rest of the line stays as it is.
    if (close == std::string::npos) break;
    const Tag object = host::find_nicknamed(line.substr(open + 1, close - open - 1));
    if (object == kNullTag)
      throw host::Mistake{"no object is called " + line.substr(open, close - open + 1)};
    const std::string tag = std::to_string(object);
    line.replace(open, close - open + 1, tag);
    // Moving past the inserted tag keeps the search from going over it again.
    open += tag.size();
  }
  return line;
}

// The kind is a template argument so that notes and labels share one body and each still has the
// signature that maker takes. Lines are read up to the word "as", which is left in place for the
// nickname, so a line cannot consist of that word alone.
template <AnnotationKind kind>
Tag make_text_annotation(Tag part, Words& words) {
  const Vec3 origin = vec3(words);
  std::vector<std::string> lines;
  while (!words.empty() && words.peek() != "as") lines.push_back(with_tags(words.text()));
  return ANN_create_text_annotation(part, kind, origin, lines);
}

// Every scenario runs in a process of its own, and so gets a folder of its own.
void enter_scratch_folder(Words& words) {
  words.expect_end();
  std::string pattern = (std::filesystem::temp_directory_path() / "lumvar-XXXXXX").string();
  // mkdtemp replaces the six X's in the string itself, so it needs a writable buffer, and chdir
  // then uses the finished name. The folder is changed only if it was made, and the change holds
  // for the whole process.
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
    throw host::Mistake{"no scratch folder can be made"};
  }
}

void write_file(Words& words) {
  const std::string name = words.text();
  // This word is looked for right after the name, so a file whose first line is just "executable"
  // needs the word twice.
  const bool executable = words.accept("executable");
  const std::filesystem::path folder = std::filesystem::path{name}.parent_path();
  // A bare file name has an empty parent path, for which there is no folder to make.
  if (!folder.empty()) std::filesystem::create_directories(folder);
  std::ofstream file{name};
  // Each word becomes a line of its own; without any, the file is made empty. An existing file is
  // overwritten.
  for (const std::string& line : words.rest()) file << line << '\n';
  // Closing writes out what is buffered, so the file is complete before its permissions change.
  file.close();
  if (executable) {
    // Adding the owner's bit keeps the permissions that the file already has.
    std::filesystem::permissions(name, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
  }
}

void show_file(Words& words) {
  const std::string name = words.text();
  std::ifstream file{name};
  // A missing file is reported as a notice and not as an error, so a scenario can go on after
  // showing that a command wrote none.
  if (!file) return host::notice("no file " + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  print_all(lines);
}

void add_counter(Words& words) {
  // Each text is read in a statement of its own, which keeps the order TYPE, START, MAXIMUM,
  // INCREMENT, LAST. The values stay texts and are not checked here to be numbers.
  PipingCounterDefinition counter{.type = words.text()};
  counter.start = words.text();
  counter.maximum = words.text();
  counter.increment = words.text();
  counter.last = words.text();
  ROUTE_pip_cnt_add_definition(counter);
}

void show_counters(Words&) {
  std::vector<std::string> lines;
  for (const PipingCounterDefinition& counter : ROUTE_pip_cnt_ask_definitions()) {
    lines.push_back(counter.type + ": start " + counter.start + ", maximum " + counter.maximum +
                    ", increment " + counter.increment + ", last " + counter.last);
  }
  print_all(lines);
}

void show_text(Words& words) {
  for (const std::string& line : ANN_TEXT_ask_text(words.object())) host::notice(line);
}

// The entries with maker and fixture pass their function through a wrapper; the others name a
// function that takes the words directly.
const Verb kVerbs[] = {
    {"preference", "NAME [VALUE...]", "set a routing preference to a list of texts, or unset it",
     set_preference},
    {"note", "X Y Z LINE... [as NICKNAME]",
     "make a note with lines of text; {NICKNAME} in a line is the tag of that object",
     maker(make_text_annotation<AnnotationKind::kNote>)},
    {"text-label", "X Y Z LINE... [as NICKNAME]", "make a label with lines of text",
     maker(make_text_annotation<AnnotationKind::kLabel>)},
    {"counter", "TYPE START MAXIMUM INCREMENT LAST",
     "define a piping counter in the work part; Run numbers runs, another TYPE the components "
     "whose characteristic COUNTER_TYPE names it, and without a counter the logical "
     "application's Counter button does nothing",
     fixture(add_counter)},
    {"show counters", "", "list the work part's piping counters", show_counters},
    {"show text", "NOTE|LABEL", "list the lines of a note or a label", show_text},
    {"scratch-folder", "", "work in a new empty folder from now on", enter_scratch_folder},
    {"write-file", "NAME [executable] [LINE...]",
     "write a file in the working folder, making its folders", write_file},
    {"show file", "NAME", "list the lines of a file in the working folder", show_file},
};

}  // namespace
}  // namespace console
