// Text files written line by line, and programs started directly on them.
#include "host/system/text_files.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>

extern char** environ;

namespace {

// The system's command processor, which runs batch scripts.
constexpr char kCommandProcessor[] = "/bin/sh";

// Gives the child's exit code, so a script that exits with 3 yields 3. The result is -1 when the
// child cannot be started or waited for, or when a signal ended it. The list needs at least one
// word, the program's path, which posix_spawn takes as it is without searching PATH.
int spawn_and_wait(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  // The pointers borrow the strings in argv, which must outlive the spawn. The cast is there
  // because posix_spawn takes non-const pointers, and the array has to end with a null.
  for (const std::string& word : argv) pointers.push_back(const_cast<char*>(word.c_str()));
  pointers.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void CfiFile::write_line(std::string_view line) {
  stream_ << line << '\n';
  // Flushed line by line, so another process can read each line while this file is still open.
  stream_.flush();
}

OpenedFile CFI_open_file(const std::string& path, FileOpenMode mode) {
  std::error_code ignored;
  // Only kCreateNew minds an existing file; otherwise its content is discarded on opening.
  if (mode == FileOpenMode::kCreateNew && std::filesystem::exists(path, ignored)) {
    return {.status = ErrorCode::kFileExists};
  }
  std::ofstream stream{path, std::ios::out | std::ios::trunc};
  if (!stream) return {.status = ErrorCode::kFileNotFound};
  return {.file = std::make_unique<CfiFile>(std::move(stream))};
}

int SYS_run_program(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return spawn_and_wait(argv);
}

int SYS_run_batch_script(const std::string& script, const std::string& argument) {
  return spawn_and_wait({kCommandProcessor, script, argument});
}

std::optional<std::vector<std::string>> CFI_read_lines(const std::string& path) {
  std::error_code ignored;
  // A stream may open a directory without complaint and then read nothing, which would pass for an
  // empty file.
  if (std::filesystem::is_directory(path, ignored)) return std::nullopt;
  std::ifstream stream{path};
  if (!stream) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    // Files with CRLF line ends give the same lines as those with LF: "a\r\n" becomes "a".
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

bool STR_exceeds_limits(std::string_view name) {
  constexpr std::size_t kMaxBytes = 3469;
  constexpr std::size_t kMaxCharacters = 1156;
  // Counts UTF-8 characters by leaving out continuation bytes, those of the form 10xxxxxx. The
  // bytes C3 A9 count as one character: C3 masks to C0 and counts, A9 masks to 80 and does not.
  const auto characters = std::ranges::count_if(
      name, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
  return name.size() > kMaxBytes || static_cast<std::size_t>(characters) > kMaxCharacters;
}
