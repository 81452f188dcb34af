// The file box, the folder box and the new-component dialog. Each has the one item "Name".
#include "host/ui/file_box.h"

#include "host/system/text.h"
#include "system/observation.h"
#include "ui/interaction.h"

namespace host {
namespace {

using Code = NewComponentAnswer::Code;

// Asks the user for a file or folder name through small nested dialogs. Each public function
// builds a dialog on the stack, and its ask() blocks until a button has stored a code in the
// answer and finished the loop. The caller then turns the code into a result: the boxes give
// nullopt for anything but OK, while the new-component functions pass the choice on. The derived
// dialogs override a few user actions and leave the rest to their base.
constexpr std::string_view kNameItem = "Name";
constexpr std::string_view kBrowseButton = "Browse";

class NameDialog : public Interaction {
 public:
  NameDialog(std::string_view title, std::string_view prompt, std::string_view start = {},
             std::string_view filter = {})
      : title_{title}, prompt_{prompt}, filter_{filter} {
    // The start text is the answer from the outset, so OK without any typing returns it.
    answer_.file_name = start;
  }

  // Blocks until end_with() calls finish(). If an exception leaves the loop, it passes through
  // here and no answer is returned.
  NewComponentAnswer ask() {
    announce_opening();
    run();
    return answer_;
  }

 protected:
  std::vector<std::string> describe() const override {
    std::vector<std::string> lines{prompt_};
    if (!filter_.empty()) lines.push_back(formatted("Filter: %s", filter_));
    lines.push_back(formatted("%s: %s", kNameItem, in_quotes(answer_.file_name)));
    return lines;
  }

  // Apply goes to the base class, which refuses it; only NewComponentDialog takes it. Closing the
  // window also arrives here, as Cancel.
  void navigate(NavButton button) override {
    if (button == NavButton::kApply) return Interaction::navigate(button);
    if (button == NavButton::kOk) return accept(Code::kOk);
    end_with(button == NavButton::kBack ? Code::kBack : Code::kCancel);
  }

  // OK and Apply need a name. The check comes before end_with(), so a refusal leaves both the code
  // and the loop as they were.
  void accept(Code code) {
    if (answer_.file_name.empty()) throw Refusal{"no name is entered"};
    end_with(code);
  }

  // Ends the dialog without looking at the name. The answer keeps whatever was entered even after
  // Cancel, so callers must test the code before they use the name.
  void end_with(Code code) {
    answer_.code = code;
    finish();
  }

  void set(std::string_view item, const std::vector<std::string>& values) override {
    if (item != kNameItem) return Interaction::set(item, values);
    // The values of one action form a single name: "my" and "part" give "my part".
    answer_.file_name = joined(values, " ");
  }

 private:
  std::string title() const override { return title_; }

  std::string title_;
  std::string prompt_;
  std::string filter_;
  NewComponentAnswer answer_;
};

// A name, or the wish for a file box instead.
class NewComponentDialog final : public NameDialog {
 public:
  NewComponentDialog(std::string_view title = "New Component File",
                     std::string_view prompt = "Name the file of the new component")
      : NameDialog{title, prompt} {}

 private:
  std::vector<std::string> describe() const override {
    std::vector<std::string> lines = NameDialog::describe();
    lines.push_back(formatted("[%s]", kBrowseButton));
    return lines;
  }

  // Apply closes this dialog just as OK does and differs only in the code returned.
  void navigate(NavButton button) override {
    if (button == NavButton::kApply) return accept(Code::kApply);
    NameDialog::navigate(button);
  }

  void push(std::string_view button) override {
    if (button != kBrowseButton) return Interaction::push(button);
    // Browse skips accept(), because the user who wants a file box has no name to enter yet.
    end_with(Code::kBrowse);
  }
};

// A file box with a filter: the folder and pattern of the files that it lists.
class FilterFileBox final : public NameDialog {
 public:
  FilterFileBox(std::string_view title, std::string_view prompt, std::string_view pattern,
                std::string_view start)
      : NameDialog{title, prompt, start}, pattern_{pattern} {}

  // Returns the pattern as the user left it, which need not be the one passed in, so that the
  // caller can open the next box with it.
  std::optional<FileBoxAnswer> ask_file() {
    const NewComponentAnswer answer = ask();
    if (answer.code != Code::kOk) return std::nullopt;
    return FileBoxAnswer{answer.file_name, pattern_};
  }

 private:
  std::vector<std::string> describe() const override {
    std::vector<std::string> lines = NameDialog::describe();
    // The base puts the prompt first, so position 1 exists and the order becomes prompt, filter,
    // name. The base's own filter is empty here and adds no second line.
    lines.insert(lines.begin() + 1, formatted("%s: %s", kFilterItem, in_quotes(pattern_)));
    return lines;
  }

  void set(std::string_view item, const std::vector<std::string>& values) override {
    if (item != kFilterItem) return NameDialog::set(item, values);
    pattern_ = joined(values, " ");
  }

  static constexpr std::string_view kFilterItem = "Filter";
  std::string pattern_;
};

}  // namespace
}  // namespace host

std::optional<FileBoxAnswer> UI_create_filebox(std::string_view title, std::string_view prompt,
                                               std::string_view pattern, std::string_view start) {
  return host::FilterFileBox{title, prompt, pattern, start}.ask_file();
}

std::optional<std::string> UI_create_filebox_of_type(HostFileType type, std::string_view title,
                                                     std::string_view label,
                                                     std::string_view name) {
  // The type is only recorded. It neither filters nor checks the name that the user enters.
  host::record(formatted("file box of type %d", static_cast<int>(type)));
  const NewComponentAnswer answer = host::NameDialog{title, label, name}.ask();
  if (answer.code != NewComponentAnswer::Code::kOk) return std::nullopt;
  return answer.file_name;
}

std::optional<std::string> BUI_create_filebox(std::string_view title, std::string_view prompt,
                                              std::string_view filter) {
  // The empty third argument is the start name; the filter comes fourth and is only displayed.
  const NewComponentAnswer answer = host::NameDialog{title, prompt, {}, filter}.ask();
  if (answer.code != NewComponentAnswer::Code::kOk) return std::nullopt;
  return answer.file_name;
}

std::optional<std::string> MT_create_directory_dialog(std::string_view title,
                                                      std::string_view prompt,
                                                      std::string_view start) {
  const NewComponentAnswer answer = host::NameDialog{title, prompt, start}.ask();
  if (answer.code != NewComponentAnswer::Code::kOk) return std::nullopt;
  return answer.file_name;
}

NewComponentAnswer REPLACE_new_component_dialog() { return host::NewComponentDialog{}.ask(); }

PartFileAnswer REPLACE_select_part_file_dialog(std::string_view title, std::string_view cue) {
  using Code = NewComponentAnswer::Code;
  using PartCode = PartFileAnswer::Code;
  auto [code, file_name] = host::NewComponentDialog{title, cue}.ask();
  switch (code) {
    case Code::kOk:
      return {PartCode::kOk, std::move(file_name)};
    case Code::kApply:
      return {PartCode::kApply, std::move(file_name)};
    case Code::kBrowse:
      // A name typed before Browse is dropped, as it is after Cancel.
      return {PartCode::kBrowse, {}};
    // Takes in Back as well, which the caller cannot tell from Cancel.
    default:
      return {PartCode::kCancel, {}};
  }
}
