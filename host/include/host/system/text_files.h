// Text files that a command writes line by line, and programs that it starts on them.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/system/error_codes.h"

enum class FileOpenMode {
  kCreateNew,  // refused with kFileExists when the file is there
  kReplace,
};

// An open file; closing it is letting it go.
class CfiFile {
 public:
  explicit CfiFile(std::ofstream stream) : stream_{std::move(stream)} {}
  /// Adds the line end.
  void write_line(std::string_view line);

 private:
  std::ofstream stream_;
};

struct OpenedFile {
  ErrorCode status = ErrorCode::kOk;
  std::unique_ptr<CfiFile> file;  // null unless the status is kOk
};

OpenedFile CFI_open_file(const std::string& path, FileOpenMode mode);
/// The file's lines, without their line ends; nothing when it cannot be read.
std::optional<std::vector<std::string>> CFI_read_lines(const std::string& path);
/// The host's rule for names of files: one of more than 3469 bytes or 1156 characters is opened
/// by nothing.
bool STR_exceeds_limits(std::string_view name);

/// Starts the program with these arguments, each passed as it is and seen by no command
/// processor, and waits for it to end. Its exit status, or -1 when it could not be started.
int SYS_run_program(const std::string& program, const std::vector<std::string>& arguments);
/// Has the system's command processor run a batch script with one argument, quoted, and waits.
/// The exit status, or -1 when it could not be started.
int SYS_run_batch_script(const std::string& script, const std::string& argument);
