// Where the route lists' file boxes start, and the names of the files that they write.
#include "rlist/file_exchange.h"

#include <map>
#include <ranges>

#include "host/part/context.h"
#include "host/part/part.h"
#include "host/system/file_names.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace {

constexpr int kConnectionList = 1;
constexpr int kComponentList = 2;
constexpr std::size_t kMaxSpecBytes = 3469;
constexpr std::size_t kMaxSpecCharacters = 1156;
constexpr char kAnyFile[] = "*";
// The codes of the route-list library.
constexpr int kFirstRouteListCode = 1945000;
constexpr int kEndOfRouteListCodes = 1945080;

bool is_route_list_code(ErrorCode code) {
  const int number = static_cast<int>(code);
  return number >= kFirstRouteListCode && number < kEndOfRouteListCodes;
}

HostFileType file_type_of(int list_type) {
  if (list_type == kConnectionList) return HostFileType::kConnectionList;
  if (list_type == kComponentList) return HostFileType::kComponentList;
  return HostFileType::kRouteListFile;
}

// At most so many bytes and characters.
std::string cut_to_limits(std::string spec) {
  spec = truncated(spec, kMaxSpecBytes);
  std::size_t characters = 0;
  for (std::size_t at = 0; at < spec.size(); ++at) {
    const bool starts_character = (static_cast<unsigned char>(spec[at]) & 0xC0) != 0x80;
    if (starts_character && ++characters > kMaxSpecCharacters) return spec.substr(0, at);
  }
  return spec;
}

std::string merge_wildcard(const std::string& folder, std::string_view pattern) {
  return folder.empty() ? std::string{pattern} : folder + "/" + std::string{pattern};
}

// The pattern that each file box was left with, by its title, for the library's lifetime.
std::map<std::string, std::string, std::less<>>& remembered_patterns() {
  static std::map<std::string, std::string, std::less<>> patterns;
  return patterns;
}

}  // namespace

std::optional<std::string> UI_RLIST_ask_own_file(std::string_view initial_pattern,
                                                 std::string_view title, std::string_view prompt) {
  auto [at, is_new] = remembered_patterns().try_emplace(std::string{title});
  if (is_new) at->second = initial_pattern;
  const std::optional<FileBoxAnswer> answer = UI_create_filebox(title, prompt, at->second);
  if (!answer) return std::nullopt;
  at->second = answer->pattern;
  return answer->file_name;
}

void UI_RLIST_warn_of_exchange_error(const KXS::Error::Exception& error, std::string_view title,
                                     std::string_view where) {
  ERROR_lprintf(formatted("%s: %s\n", where, error.what()));
  if (is_route_list_code(error.askCode())) error.MarkReported();
  UIERROR_display_warning(error.askCode(), error.what(), title);
}

RouteListFileSpec UI_RLIST_default_file_spec(int list_type, const std::string& spec) {
  const std::string folder =
      spec.empty() ? CFI_ask_directory(PART_ask_filename_of_part(CONTEXT_ask_work_part()))
                   : CFI_ask_directory(spec);
  return {file_type_of(list_type), cut_to_limits(merge_wildcard(folder, kAnyFile))};
}

std::string UI_RLIST_with_extension(const std::string& file_name, std::string_view extension) {
  std::string last;
  for (const std::string& part : split(file_name, '.')) {
    if (!part.empty()) last = part;
  }
  const bool only_dots = !file_name.empty() && file_name.find_first_not_of('.') == file_name.npos;
  if (only_dots || last == extension) return file_name;
  return file_name + "." + std::string{extension};
}
