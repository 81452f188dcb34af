// Compare Runs: the user names the part to compare with, loaded for the comparison when it is not
// open already, and the work part's runs are compared with its runs.
#include <optional>

#include "host/part/context.h"
#include "host/part/files.h"
#include "host/siblings/pdm.h"
#include "host/system/errors.h"
#include "host/system/runtime_environment.h"
#include "host/ui/dialog.h"
#include "host/ui/file_box.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "runs/run_comparison.h"

namespace {

constexpr char kTitle[] = "Compare Runs";
constexpr char kOpenTitle[] = "Open Compare Part";
constexpr char kSelectCue[] = "Specify part to compare";
constexpr char kPartFiles[] = "*.prt";
// An empty filter stands for every run.
constexpr char kAnyRun = '*';
// A remembered file name keeps at most this many bytes.
constexpr std::size_t kRememberedNameBytes = 255;

enum Item { kFilter, kReport, kFileLabel, kFileName, kFileSelect /* in dialog order */ };

// The compare part's file name of the last comparison, for the life of the host.
std::string& remembered_file_name() {
  static std::string name;
  return name;
}

void remember(const std::string& name) {
  remembered_file_name() = truncated(name, kRememberedNameBytes);
}

Tag loaded_part_of(const std::string& name) {
  const Tag part = PART_ask_tag_of_filename(name);
  return part && !OM_is_stub(part) ? part : kNullTag;
}

std::string decoded(const std::string& name) {
  if (!RTENV_ask_kxmanager_active()) return name;
  return KXMGR_decode_cli_part_file(name).value_or(name);
}

// The part, loaded now; the null tag when it cannot be.
Tag load(const std::string& name) {
  try {
    return PART_load(decoded(name));
  } catch (const KXS::Error::Exception&) {
    return kNullTag;
  }
}

class CompareRunsDialog {
 public:
  InteractiveComparison run() {
    mark_ = UNDO_KX_set_mark(MarkVisibility::kVisible, "Run Discrepancy");
    UNDO_KX_set_mark_importance(mark_);
    take_remembered_part();
    const Response response = mtDialogExtended(dialog_);
    remember(file_name_);
    if (response != Response::kOk) {
      result_.results.reset();
      UNDO_KX_delete_mark(mark_);
    }
    result_.compare_part = compare_part_;
    result_.own_load = own_load_;
    return std::move(result_);
  }

 private:
  void take_remembered_part() {
    file_name_ = remembered_file_name();
    if (file_name_.empty()) return;
    compare_part_ = loaded_part_of(file_name_);
  }

  // The field may name another part than the one taken so far, which then gives way to it.
  void resolve_typed_name() {
    if (file_name_.empty()) return;
    if (compare_part_ && PART_ask_tag_of_filename(file_name_) == compare_part_) return;
    Tag part = loaded_part_of(file_name_);
    const bool loaded_here = !part;
    if (!part) part = load(file_name_);
    release_previous(part);
    compare_part_ = part;
    own_load_ = loaded_here && part;
  }

  void release_previous(Tag replacement) {
    if (compare_part_ && compare_part_ != replacement && own_load_) PART_unload(compare_part_);
  }

  bool on_ok() {
    resolve_typed_name();
    compare();
    return true;
  }

  void compare() {
    if (filter_.empty()) filter_.push_back(kAnyRun);
    if (!compare_part_) {
      mtErrorDialog(kTitle, "No Valid Part to Compare against");
      return;
    }
    auto compare = UI_RUN_DISCREPANCY_collect_runs(compare_part_, filter_, true);
    // The work part's characteristics are compared only for a report.
    const auto work = UI_RUN_DISCREPANCY_collect_runs(
        CONTEXT_ask_work_part(), filter_, true,
        report_ ? ItemCharacteristics::kRead : ItemCharacteristics::kLeftOut);
    if (compare.empty()) {
      mtErrorDialog(kTitle, "No Runs in compare part or they are broken");
      return;
    }
    UI_RUN_DISCREPANCY_call_compare_plugin(compare_part_, compare);
    result_.results = UI_RUN_DISCREPANCY_compare_run_lists(compare, work, report_);
  }

  // File Select: the part file dialog, or the classic file box when the user asks for it there.
  void select_file() {
    const Tag previous = compare_part_;
    const PartFileAnswer answer = REPLACE_select_part_file_dialog(kOpenTitle, kSelectCue);
    if (answer.code == PartFileAnswer::Code::kCancel) return;
    std::optional<std::string> name;
    if (is_chosen(answer.code)) name = cli_name(answer.file_name);
    std::optional<Tag> chosen;
    bool loaded_here = false;
    while (!chosen) {
      if (!name) name = BUI_create_filebox(kOpenTitle, kSelectCue, kPartFiles);
      if (!name) return;
      if (const Tag open = loaded_part_of(*name)) {
        own_load_ = false;
        chosen = open;
      } else if (const Tag part = load(*name)) {
        loaded_here = true;
        chosen = part;
      } else {
        mtErrorDialog(kOpenTitle, "Unable to load the compare part");
        name.reset();
        continue;
      }
      file_name_ = *name;
    }
    if (previous && previous != *chosen && own_load_) PART_unload(previous);
    compare_part_ = *chosen;
    if (loaded_here) own_load_ = true;
    remember(file_name_);
  }

  static bool is_chosen(PartFileAnswer::Code code) {
    return code == PartFileAnswer::Code::kOk || code == PartFileAnswer::Code::kApply;
  }

  // The PDM system's dialogs name its parts in a form of their own.
  static std::string cli_name(const std::string& name) {
    return RTENV_ask_kxmanager_active() ? KXMGR_convert_name_to_cli(name) : name;
  }

  MarkId mark_ = kNoMark;
  std::string filter_ = "*";
  bool report_ = false;
  std::string file_name_;
  Tag compare_part_ = kNullTag;
  bool own_load_ = false;  // whether this command loaded the compare part
  InteractiveComparison result_;
  Dialog dialog_{
      .title = kTitle,
      .cue = "",
      .items = {item::text("Run ID Filter", filter_), item::toggle("Report Discrepancies", report_),
                item::label("Compare Part File"), item::text("", file_name_),
                item::button("File Select", [this] { select_file(); })},
      .on_ok = [this] { return on_ok(); },
  };
};

}  // namespace

InteractiveComparison UI_RUN_DISCREPANCY_interactive_compare() { return CompareRunsDialog{}.run(); }
