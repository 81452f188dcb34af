// Verbs that show what a comparison of runs found on a run's items, write run files, and assign
// parts to stub items.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "console/fixtures.h"
#include "host/routing/plugins.h"
#include "host/routing/run_compare.h"
#include "host/system/file_names.h"
#include "host/system/modules.h"
#include "host/system/text.h"
#include "routing/model/run_discrepancy.h"
#include "routing/model/run_files.h"
#include "system/observation.h"
#include "system/store.h"

namespace console {
namespace {

void show_run_compare(Words& words) {
  const Tag run = words.object();
  words.expect_end();
  std::vector<std::string> lines;
  for (const Tag status : om::referrers<host::RunItemCompareStatus>(run)) {
    const auto& stored = om::read<host::RunItemCompareStatus>(status);
    lines.push_back(stored.status + " " + stored.reference_id + ": " +
                    (stored.item ? om::label(stored.item) : std::string{"none"}));
  }
  print_all(lines);
}

constexpr std::string_view kRunFolderPrefix = "lumvar-runs-";

// Whether the folder is one of run files that a console which has ended left behind: one that
// ended inside a dialog leaves without its clean-up.
bool is_left_behind(const std::filesystem::path& folder) {
  const std::string name = folder.filename().string();
  if (!name.starts_with(kRunFolderPrefix)) return false;
  const auto pid = parse_int(split(name.substr(kRunFolderPrefix.size()), '-').front());
  return pid && *pid > 0 && kill(*pid, 0) != 0 && errno == ESRCH;
}

// The folders that this console made for run files; they go with the console, and so do those
// of consoles that have ended.
class RunFolders {
 public:
  RunFolders() {
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ignored)) {
      if (is_left_behind(entry.path())) std::filesystem::remove_all(entry.path(), ignored);
    }
  }
  RunFolders(const RunFolders&) = delete;
  RunFolders& operator=(const RunFolders&) = delete;
  ~RunFolders() {
    std::error_code ignored;
    for (const auto& folder : folders_) std::filesystem::remove_all(folder, ignored);
  }

  // A folder of its own for each call, so that scenarios played side by side keep their files
  // apart.
  std::filesystem::path Make() {
    const auto folder =
        std::filesystem::temp_directory_path() /
        formatted("%s%d-%d", kRunFolderPrefix, static_cast<int>(getpid()), folders_.size() + 1);
    std::filesystem::create_directories(folder);
    folders_.push_back(folder);
    return folder;
  }

 private:
  std::vector<std::filesystem::path> folders_;
};

// The new folder becomes the one in which the host's dialogs start.
std::string new_run_folder() {
  static RunFolders folders;
  const std::string folder = folders.Make().string();
  CFI_set_default_directory(DefaultDirectory::kWorking, folder);
  return folder;
}

// Into a folder of the user's, which becomes the one in which the host's dialogs start, or else
// into a new one.
void write_runs(Words& words) {
  const std::optional<std::string> into =
      words.accept("into") ? std::optional{words.text()} : std::nullopt;
  const Tags runs = words.objects();
  if (into) CFI_set_default_directory(DefaultDirectory::kWorking, *into);
  const std::string folder = into ? *into : new_run_folder();
  std::vector<std::string> lines;
  for (const Tag run : runs) {
    const std::string path = host::write_run_file(run, folder);
    lines.push_back("wrote " + std::filesystem::path{path}.filename().string());
  }
  print_all(lines);
}

// The site's RUN_COMPARE plug-in, told of the runs of the compare side: it gives them back in the
// opposite order, or only the last of them.
void install_compare_plugin(Words& words) {
  const bool last_only = words.accept("last");
  if (!last_only && !words.accept("reversed")) throw host::Mistake{"say reversed or last"};
  words.expect_end();
  FTABLE_register_function(
      kRunComparePlugin, Plugin{[last_only](PluginData& data) {
        host::record("plug-in RUN_COMPARE(" + host::labels_of(data.objects) + ")");
        std::ranges::reverse(data.objects);
        if (last_only) data.objects.resize(std::min<std::size_t>(1, data.objects.size()));
        return 0;
      }});
}

const Verb kVerbs[] = {
    {"run-compare-plugin", "reversed|last",
     "install the site's RUN_COMPARE plug-in, which gives the compare side's runs back reversed, "
     "or only the last of them",
     install_compare_plugin},
    {"stub-part", "STUB COMPONENT", "make a component the part assigned to a stub item",
     [](Words& words) {
       const Tag stub = words.object();
       const Tag component = words.object();
       words.expect_end();
       KXS::Routing::AssignComponentToStubItem(component, stub);
     }},
    {"write-runs", "[into FOLDER] RUN...",
     "write each run to a run file of its own, in the folder or a new one, where the host's "
     "dialogs then start",
     write_runs},
    {"show run-compare", "RUN",
     "list what a comparison found on the run's items: Missing, Extra or Discrepancy",
     show_run_compare},
};

}  // namespace
}  // namespace console
