// The message for a part or a stock of the library that cannot be loaded.
#include "framework/services/part_load_error.h"

#include "host/system/errors.h"
#include "host/ui/messages.h"

// Builds the dialog from the general to the particular: the decoded code, the part, its member,
// then the text of the last error. The member is asked for only when the part has a name, and a
// fixed hint replaces an empty error text.
void UI_ROUTE_report_part_load_error(ErrorCode code, std::string_view title, const CharxMap& part) {
  std::vector<std::string> lines{ERROR_decode(code)};
  if (const std::string name = ROUTE_FindPartNameInCharx(part); !name.empty()) {
    lines.push_back(formatted(nat110("Part %s"), name));
    const std::string member = ROUTE_FindMemberNameInCharx(part);
    if (!member.empty()) lines.push_back(formatted(nat110("Member %s"), member));
  }

  const std::string failure = ERROR_ask_last_error();
  lines.push_back("Error text was:");
  lines.push_back(failure.empty()
                      ? "Error loading part. Ensure path is correct and that placement is valid"
                      : failure);
  mtErrorDialog(title, lines);
}
