// Message boxes, the status line, the prompt and the listing window.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/system/error_codes.h"
#include "host/system/text.h"
#include "host/ui/response.h"

// The text of a message box: one string, or a list of lines.
struct MessageText {
  MessageText(const char* text) : lines{text} {}
  MessageText(std::string_view text) : lines{std::string{text}} {}
  MessageText(std::string text) : lines{std::move(text)} {}
  MessageText(std::vector<std::string> lines) : lines{std::move(lines)} {}
  MessageText(std::initializer_list<std::string> lines) : lines{lines} {}

  std::vector<std::string> lines;
};

struct MessageButton {
  std::string label;
  Response response;
};
using MessageButtons = std::vector<MessageButton>;

// Each waits for the user. Without `buttons` the box has OK alone.
Response mtErrorDialog(std::string_view title, const MessageText& text,
                       const MessageButtons& buttons = {});
Response mtWarningDialog(std::string_view title, const MessageText& text,
                         const MessageButtons& buttons = {});
Response mtInformationDialog(std::string_view title, const MessageText& text,
                             const MessageButtons& buttons = {});
Response mtQuestionDialog(std::string_view title, const MessageText& text,
                          const MessageButtons& buttons = {{"&Yes", Response::kYes},
                                                           {"&No", Response::kNo}});

// The error's text in a warning box titled `title`.
Response UIERROR_display_warning(ErrorCode code, std::string_view text, std::string_view title);

enum class MessageType { kError = 0, kWarning = 1, kInformation = 2, kQuestion = 3 };

// A message that the user may suppress for good by its id; it then answers like its first button.
Response MT_user_controlled_message(std::string_view id, MessageType type, std::string_view title,
                                    const MessageText& text, const MessageButtons& buttons = {});

// An empty text clears the status line.
void mtStatusArea(std::string_view text);
// The same, without waiting for the next repaint.
void mtStatusAreaImmediate(std::string_view text);
void mtClearStatusArea();
void mtPromptArea(std::string_view text);

// Starts a new listing.
void listUIinit();
// `text` may hold line breaks; one at its end adds no empty line.
void listUIaddLine(std::string_view text);

template <class... Arguments>
void listUIfprintf(std::string_view format, const Arguments&... arguments) {
  listUIaddLine(formatted(format, arguments...));
}
