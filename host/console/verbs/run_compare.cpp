// Verbs that show what a comparison of runs found on a run's items, write run files, and assign
// parts to stub items.
#include <unistd.h>

#include <algorithm>
#include <filesystem>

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

// A folder of its own for each call, so that scenarios played side by side keep their files
// apart. It becomes the folder in which the host's dialogs start.
std::string new_run_folder() {
  static int calls = 0;
  const auto folder = std::filesystem::temp_directory_path() /
                      formatted("lumvar-runs-%d-%d", static_cast<int>(getpid()), ++calls);
  std::filesystem::create_directories(folder);
  CFI_set_default_directory(DefaultDirectory::kWorking, folder.string());
  return folder.string();
}

void write_runs(Words& words) {
  const Tags runs = words.objects();
  const std::string folder = new_run_folder();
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
    {"write-runs", "RUN...",
     "write each run to a run file of its own, in a new folder where the host's dialogs start",
     write_runs},
    {"show run-compare", "RUN",
     "list what a comparison found on the run's items: Missing, Extra or Discrepancy",
     show_run_compare},
};

}  // namespace
}  // namespace console
