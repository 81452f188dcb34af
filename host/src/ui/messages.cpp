// Message boxes, the status line, the prompt and the listing window.
#include "host/ui/messages.h"

#include "host/system/errors.h"

#include <algorithm>
#include <set>

#include "system/observation.h"
#include "ui/error_messages.h"
#include "ui/interaction.h"
#include "ui/prompt_area.h"

namespace {

constexpr std::string_view kSuppressToggle = "Don't show again";

std::set<std::string, std::less<>> suppressed_messages;
host::PromptLine prompt;

const char* name_of(MessageType type) {
  constexpr const char* kNames[] = {"error", "warning", "information", "question"};
  return kNames[static_cast<int>(type)];
}

class MessageBox final : public host::Interaction {
 public:
  MessageBox(MessageType type, std::string_view title, const MessageText& text,
             MessageButtons buttons, std::string_view id = {})
      : type_{type},
        title_{host::shown(title)},
        text_{host::on_one_line(host::shown(joined(text.lines, "\n")))},
        buttons_{std::move(buttons)},
        id_{id} {
    if (buttons_.empty()) buttons_.push_back({"OK", Response::kOk});
    for (MessageButton& button : buttons_) button.label = host::shown_on_button(button.label);
  }

  Response show() {
    if (suppressed_messages.contains(id_)) return buttons_.front().response;
    const bool only_ok = buttons_.size() == 1 && buttons_.front().label == "OK";
    host::notice(formatted("%s %s: %s%s", name_of(type_), host::in_quotes(title_), text_,
                           only_ok ? "" : " " + button_list()));
    run();
    return response_;
  }

  std::string title() const override { return title_; }

  std::vector<std::string> describe() const override {
    std::vector<std::string> lines{text_};
    if (!id_.empty()) {
      lines.push_back(formatted("toggle \"%s\" = %s (%s)", kSuppressToggle,
                                suppressed_messages.contains(id_) ? "on" : "off", id_));
    }
    lines.push_back(button_list());
    return lines;
  }

  void navigate(NavButton button) override {
    if (!answer(host::name_of(button))) Interaction::navigate(button);
  }

  void close_window() override { answer(buttons_.back().label); }

  void push(std::string_view button) override {
    if (!answer(button)) Interaction::push(button);
  }

  void set(std::string_view item, const std::vector<std::string>& values) override {
    if (id_.empty() || item != kSuppressToggle) return Interaction::set(item, values);
    if (values == std::vector<std::string>{"off"}) {
      suppressed_messages.erase(id_);
    } else {
      suppressed_messages.insert(id_);
    }
  }

 private:
  bool answer(std::string_view label) {
    const auto button = std::ranges::find(buttons_, label, &MessageButton::label);
    if (button == buttons_.end()) return false;
    response_ = button->response;
    finish();
    return true;
  }

  std::string button_list() const {
    std::vector<std::string> labels;
    for (const MessageButton& button : buttons_) labels.push_back(button.label);
    return "[" + joined(labels, " | ") + "]";
  }

  MessageType type_;
  std::string title_;
  std::string text_;
  MessageButtons buttons_;
  std::string id_;
  Response response_ = Response::kOk;
};

void show_line(std::string_view area, std::string_view text) {
  if (trimmed(text).empty()) return host::record(formatted("clear %s", area));
  host::notice(formatted("%s %s", area, host::in_quotes(host::shown(text))));
}

}  // namespace

Response mtErrorDialog(std::string_view title, const MessageText& text,
                       const MessageButtons& buttons) {
  return MessageBox{MessageType::kError, title, text, buttons}.show();
}

Response mtWarningDialog(std::string_view title, const MessageText& text,
                         const MessageButtons& buttons) {
  return MessageBox{MessageType::kWarning, title, text, buttons}.show();
}

Response mtInformationDialog(std::string_view title, const MessageText& text,
                             const MessageButtons& buttons) {
  return MessageBox{MessageType::kInformation, title, text, buttons}.show();
}

Response mtQuestionDialog(std::string_view title, const MessageText& text,
                          const MessageButtons& buttons) {
  return MessageBox{MessageType::kQuestion, title, text, buttons}.show();
}

Response host::show_error_message(MessageType type, std::string_view title, ErrorCode code,
                                  std::string_view text) {
  const MessageText message =
      text.empty() ? MessageText{ERROR_decode_translated(code)} : MessageText{text};
  return MessageBox{type, title, message, {}}.show();
}

Response UIERROR_display_warning(ErrorCode code, std::string_view text, std::string_view title) {
  return host::show_error_message(MessageType::kWarning, title, code, text);
}

Response MT_user_controlled_message(std::string_view id, MessageType type, std::string_view title,
                                    const MessageText& text, const MessageButtons& buttons) {
  return MessageBox{type, title, text, buttons, id}.show();
}

void mtStatusArea(std::string_view text) { show_line("status", text); }
void mtStatusAreaImmediate(std::string_view text) { mtStatusArea(text); }
void mtClearStatusArea() { mtStatusArea(""); }
void mtPromptArea(std::string_view text) {
  prompt = {trimmed(text).empty() ? "" : host::shown(text), prompt.number + 1};
  show_line("prompt", text);
}

const host::PromptLine& host::last_prompt() { return prompt; }

void listUIinit() { host::record("start listing"); }

// A line that ends in a blank gets a closing bar, so that transcripts can tell its length.
void listUIaddLine(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  for (const std::string& line : split(host::visible_returns(host::shown(text)), '\n')) {
    host::notice(line.empty() ? "|" : formatted("| %s%s", line, line.ends_with(' ') ? "|" : ""));
  }
}
