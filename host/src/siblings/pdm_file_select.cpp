// The PDM system's file-select dialog: the user moves to a folder and chooses an item, or a
// revision of one as ITEM/REVISION; the remembered folders live as long as the host.
#include "host/siblings/pdm_file_select.h"

#include "host/system/text.h"
#include "system/observation.h"
#include "ui/interaction.h"

namespace {

using KXS::DataManagement::ChosenObject;
using KXS::DataManagement::FileSelectContext;

constexpr std::string_view kFolderItem = "Folder";
constexpr std::string_view kObjectItem = "Object";
// These are the dialog's answers to its caller. pdm_named_refs.cpp compares with a -2 of its own,
// so the two must stay equal.
constexpr int kOk = -2;
constexpr int kCancel = -3;
constexpr char kHome[] = "Home";

struct RememberedFolders {
  std::string import_runs;
  std::string compare_runs;
};

// The folders are created on first use, and the reference lets the setters below change the same
// object that the getters read.
RememberedFolders& remembered() {
  static RememberedFolders folders;
  return folders;
}

// Cuts at the first slash: "valve/B" becomes item valve, revision B, while "valve" gets an empty
// revision.
ChosenObject object_named(const std::string& name) {
  const auto slash = name.find('/');
  if (slash == std::string::npos) return {name, ""};
  return {name.substr(0, slash), name.substr(slash + 1)};
}

class FileSelectDialog final : public host::Interaction {
 public:
  // A chosen object that the context holds already is where the dialog starts.
  explicit FileSelectDialog(FileSelectContext& context) : context_{context} {
    // An empty item counts as no choice, and the object text then starts empty.
    if (!context.chosen || context.chosen->item_id.empty()) return;
    object_ = context.chosen->item_id;
    // Joins the two in the form that object_named takes apart again, so a preset accepted without
    // a change comes back the same.
    if (!context.chosen->revision_id.empty()) object_ += "/" + context.chosen->revision_id;
  }

  int ask() {
    announce_opening();
    run();
    return response_;
  }

 private:
  std::string title() const override { return context_.title; }

  std::vector<std::string> describe() const override {
    return {context_.cue, formatted("%s: %s", kFolderItem, host::in_quotes(context_.folder)),
            formatted("%s: %s", kObjectItem, host::in_quotes(object_))};
  }

  // Apply is left to the base class; the other buttons end the dialog. OK with an empty object
  // text still answers kOk but leaves context.chosen as it was, so a caller has to look at chosen
  // as well as at the answer.
  void navigate(NavButton button) override {
    if (button == NavButton::kApply) return Interaction::navigate(button);
    response_ = button == NavButton::kOk ? kOk : kCancel;
    if (response_ == kOk && !object_.empty()) context_.chosen = object_named(object_);
    finish();
  }

  void set(std::string_view item, const std::vector<std::string>& values) override {
    if (item == kFolderItem) {
      // The folder goes straight into the context and stays there even after a cancel, whereas the
      // object waits in object_ for OK. Several values are rejoined with spaces, so a name made of
      // two words is kept whole.
      context_.folder = joined(values, " ");
    } else if (item == kObjectItem) {
      object_ = joined(values, " ");
    } else {
      Interaction::set(item, values);
    }
  }

  // Held by reference, since this is how the result reaches the caller; the context must outlive
  // the dialog.
  FileSelectContext& context_;
  std::string object_;
  // Starts as a cancel, so leaving run without a button being pressed does not count as consent.
  int response_ = kCancel;
};

}  // namespace

namespace KXS::DataManagement::Application::FileSelectManager {

std::string GetImportRunsFolderPath() { return remembered().import_runs; }
std::string GetCompareRunsFolderPath() { return remembered().compare_runs; }
void SetImportRunsFolderPath(const std::string& folder) { remembered().import_runs = folder; }
void SetCompareRunsFolderPath(const std::string& folder) { remembered().compare_runs = folder; }

// An empty path becomes "Home" itself, without a trailing slash; "Pipes" becomes "Home/Pipes".
std::string AddHomeToFolderPath(const std::string& folder) {
  if (folder.empty() || folder.starts_with(kHome)) return folder.empty() ? kHome : folder;
  return std::string{kHome} + "/" + folder;
}

}  // namespace KXS::DataManagement::Application::FileSelectManager

int PDMUI_invoke_modal_dialog(std::string_view /*name*/,
                              KXS::DataManagement::FileSelectContext& context) {
  // The dialog lasts for this one call; what the user chose remains in the context.
  return FileSelectDialog{context}.ask();
}
