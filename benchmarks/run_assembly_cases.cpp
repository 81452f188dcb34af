// The cases of runs brought together: Assemble over many sub-assemblies of many runs, and Resolve
// Discrepancies opened on many stub items whose parts differ from what they require.
#include <filesystem>
#include <fstream>
#include <set>

#include "cases.h"
#include "floors.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/run_assembly.h"
#include "host/routing/run_compare.h"
#include "host/routing/runs.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "host/ui/tree_list.h"
#include "models.h"
#include "player.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr double kLimit = 15;
constexpr double kStep = 100;
constexpr int kRunsPerSubAssembly = 50;
constexpr int kItemsPerRun = 20;
constexpr int kColumnWidth = 85;

std::filesystem::path sub_assembly_folder() {
  // In the run's own folder, whose name is the same whatever folder a case makes current later.
  static const auto folder = std::filesystem::current_path() / "assembly";
  std::filesystem::create_directories(folder);
  return folder;
}

// The sub-assembly S of a model of `size`: kRunsPerSubAssembly runs of kItemsPerRun pipes each,
// every pipe with a reference id of its own and every run with an id of its own.
std::string write_sub_assembly(int size, int s) {
  const auto file = sub_assembly_folder() / formatted("sub_%d_%d.prt", s, size);
  std::ofstream part{file};
  part << "<part units=\"mm\">\n  <stock-data id=\"p25\">\n"
       << "    <attribute title=\"PART_NUMBER\" text=\"P25\"/>\n  </stock-data>\n";
  for (int k = 0; k < kRunsPerSubAssembly; ++k) {
    std::string members;
    for (int j = 0; j < kItemsPerRun; ++j) {
      const std::string pipe = formatted("p%dx%d", k, j);
      part << formatted("  <path id=\"%s\" through=\"%g %g 0  %g %g 0\" stock=\"p25\">\n", pipe,
                        kStep * j, kStep * k, kStep * (j + 1), kStep * k)
           << formatted("    <attribute title=\"REFERENCE_ID\" text=\"A%d.%d.%d\"/>\n  </path>\n",
                        s, k, j);
      members += (j ? " " : "") + pipe;
    }
    part << formatted("  <run id=\"r%d\" label=\"S%dR%d\" members=\"%s\"/>\n", k, s, k, members);
  }
  part << "</part>\n";
  return file.string();
}

// An assembly of `sub_assemblies` sub-assemblies side by side, each a part of its own.
void build_assembly(int sub_assemblies) {
  for (int s = 0; s < sub_assemblies; ++s) {
    const double z = kStep * s;
    perform(formatted("component %s at 0 0 %g as sub%d_%d", write_sub_assembly(sub_assemblies, s),
                      z, s, sub_assemblies));
  }
}

// `stubs` valves, each the part assigned to a stub item of one run whose point requires another
// NORM than the valve has: one discrepancy each.
void build_assigned_stubs(int stubs) {
  perform("part-characteristic NORM");
  perform(formatted("path 0 -100 0  100 -100 0 stock P25 as pipe_%d", stubs));
  std::string items = formatted("run-items D_%d member", stubs);
  for (int k = 0; k < stubs; ++k) {
    const std::string valve = formatted("v%d_%d", k, stubs);
    const std::string stub = formatted("s%d_%d", k, stubs);
    perform(formatted("component gate_valve at %g 0 0 z 1 0 0 as %s", kStep * k, valve));
    perform(formatted("attribute %s NORM ISO", valve));
    perform(formatted("stub %s V-%d at %g 100 0", stub, k, kStep * k));
    perform(formatted("attribute %s/point NORM DIN", stub));
    perform(formatted("stub-part %s %s", stub, valve));
    items += " " + stub;
  }
  perform(formatted("run D_%d pipe_%d", stubs, stubs));
  perform(items);
}

// Runs `steps` again and again as the timed work, with the run navigator open.
std::function<void(benchmark::State&)> timed_steps(const std::string& model, const Builder& build,
                                                   std::function<Steps(int)> steps) {
  return [=](benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    use_model(model, size, build);
    play({std::string{"mark \"Before the navigator\""}, std::string{"navigator open RUNNAV"}});
    const Steps once = steps(size);
    for (auto _ : state) play(once);
    play({std::string{"undo"}});
  };
}

Steps assemble(int) { return {"press KX_RUN_NAV_ASSEMBLE", "undo"}; }

Steps open_discrepancies(int) { return {"press KX_RUN_NAV_RESOLVE_DISCREPANCIES", "cancel"}; }

// Assemble: each sub-assembly's run items copied into the work part, and each of its runs made
// there of the copies, found by their reference ids.
Work runs_copied_up(int) {
  return undone([] {
    const Tag work_part = CONTEXT_ask_work_part();
    for (const Tag part : OCC_ask_part_children_distinct(work_part)) {
      std::vector<run_data_t> records;
      std::set<Tag> objects;
      for (const Tag run : ROUTE_run_ask_runs_in_part(part)) {
        run_data_t record{.run_id = KXS::Routing::GetRunId(run)};
        const Tags items = KXS::Routing::GetAllRunItemObjects(run);
        objects.insert(items.begin(), items.end());
        KXS::Routing::GetReferencedItemsOfRunItems(items, false, objects);
        for (const Tag member : ROUTE_run_ask_member_items(run)) {
          if (const auto id = ROUTE_run_ask_item_ref_id(member)) {
            record.items[2].push_back({.reference_id = *id, .kind = RunItemKind::kMember});
          }
        }
        records.push_back(std::move(record));
      }
      const Tags sources{objects.begin(), objects.end()};
      const CopiedObjects copy = ROUTE_transform_objects(work_part, sources, Transform{});
      RunRefIdMap copies;
      ROUTE_run_populate_ref_id_object_map(copies, work_part,
                                           std::set<Tag>{copy.made.begin(), copy.made.end()}, true);
      RunRefIdMap stubs;
      for (const run_data_t& record : records) {
        (void)ROUTE_run_create_missing_run(record, copies, stubs);
      }
    }
  });
}

class DifferenceRow : public om::Stored<DifferenceRow, KXS::KXTL_node> {};

std::string value_text(const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kInteger:
      return formatted("%i", value.GetInteger());
    case CharxType::kReal:
      return formatted("%.4f", value.GetReal());
    default:
      return value.GetString();
  }
}

// Resolve Discrepancies: each stub item's part and point read, their characteristics compared, and
// a row with four cells for each that differs, in a tree of its own.
Work difference_rows(int) {
  return undone([] {
    Tag control = kNullTag;
    const KXS::TL_tree_list& tree = MT_recreate_tree_control(control);
    for (const char* title : {"Item", "Characteristic", "Compare Value", "Work Value"}) {
      tree.InsertColumn(tree.AskColumnCount() - 1, title, kColumnWidth);
    }
    for (const Tag run : ROUTE_run_ask_runs_in_part(CONTEXT_ask_work_part())) {
      for (const Tag stub : ROUTE_run_ask_member_items(run)) {
        if (!ROUTE_is_route_stub_item(stub)) continue;
        const CharxMap part =
            ROUTE_AskAllCharx(ROUTE_stub_item_ask_item_tag(stub), CharxOption::kResolved);
        const CharxMap required =
            ROUTE_AskAllCharx(ROUTE_stub_item_ask_condemned_point(stub), CharxOption::kResolved);
        for (const auto& [title, value] : part) {
          const auto match = required.find(title);
          if (match == required.end() || match->second == value) continue;
          const TreeItem row =
              tree.InsertItem(nullptr, TreePosition::kLast,
                              om::read<DifferenceRow>(om::create(kNullTag, DifferenceRow{})));
          const std::string texts[] = {KXS::Routing::GetRoutingStubReferenceId(stub), title,
                                       value_text(match->second), value_text(value)};
          for (int column = 0; column < 4; ++column) tree.SetText({row, column}, texts[column]);
        }
      }
    }
    MT_delete_tree_control(control);
  });
}

}  // namespace

std::vector<Case> run_assembly_cases() {
  return {
      {"Assemble sub-assemblies of 50 runs of 20 items", 10, 100, kLimit,
       timed_steps("assembly", build_assembly, assemble),
       timed_floor("assembly", build_assembly, runs_copied_up)},
      {"Resolve Discrepancies: open on assigned stub items, Cancel", 1'000, 10'000, kLimit,
       timed_steps("assigned_stubs", build_assigned_stubs, open_discrepancies),
       timed_floor("assigned_stubs", build_assigned_stubs, difference_rows)},
  };
}

}  // namespace bench
