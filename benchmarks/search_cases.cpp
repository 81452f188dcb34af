// The cases of Characteristic Search: the part library searched for what is like a placed valve,
// in a library of many entries that the benchmark writes beside the sample site's.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cases.h"
#include "floors.h"
#include "host/system/text.h"
#include "models.h"
#include "player.h"
#include "search_floors.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr double kLimit = 15;
// Every fifth group of the library holds valves like the placed one.
constexpr int kEntriesInAGroup = 100;
constexpr int kGroupsPerValveGroup = 5;

std::string text_of(const std::filesystem::path& file) {
  std::ifstream in{file};
  if (!in) stop("the sample site has no " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void replace_once(std::string& text, std::string_view what, const std::string& by) {
  const std::size_t at = text.find(what);
  if (at == std::string::npos) stop(formatted("the sample site's file has no %s", what));
  text.replace(at, what.size(), by);
}

// The sample library with `entries` more parts in groups, a fifth of them valves of the same
// size and material as GV-25, the others strainers.
std::string generated_library(int entries) {
  std::string groups;
  for (int group = 0; group * kEntriesInAGroup < entries; ++group) {
    const bool valves = group % kGroupsPerValveGroup == 0;
    groups += formatted("    <group name=\"Generated %d\" PART_TYPE=\"%s\">\n", group,
                        valves ? "Valve" : "Strainer");
    for (int i = group * kEntriesInAGroup; i < std::min(entries, (group + 1) * kEntriesInAGroup);
         ++i) {
      groups += formatted("      <entry PART_NUMBER=\"%s-%05d\" PART_NAME=\"%s\"/>\n",
                          valves ? "GV" : "ST", i, "gate_valve.prt");
    }
    groups += "    </group>\n";
  }
  std::string library = text_of(std::filesystem::path{LUMVAR_SITE} / "library.xml");
  replace_once(library, "  </parts>", groups + "  </parts>");
  return library;
}

void write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out{file};
  out << text;
  if (!out) stop("cannot write " + file.string());
}

std::map<int, std::string>& generated_views() {
  static std::map<int, std::string> views;
  return views;
}

// A copy of the sample site's mechanical view on a library of `entries` more parts, and a path
// with a gate valve placed from the sample library, named valve_N.
void build_search_library(int entries) {
  const std::filesystem::path folder = std::filesystem::current_path();
  const std::string library = formatted("search_library_%d.xml", entries);
  write(folder / library, generated_library(entries));
  std::string view = text_of(std::filesystem::path{LUMVAR_SITE} / "mechanical.xml");
  replace_once(view, "file=\"library.xml\"", formatted("file=\"%s\"", library));
  const std::filesystem::path view_file = folder / formatted("search_view_%d.xml", entries);
  write(view_file, view);
  generated_views()[entries] = view_file.string();

  perform(formatted("path 0 0 0 100 0 0 stock P25 as search_%d", entries));
  play({"press KX_ROUTE_PLACE_PRT", "set Item GV-25", "ok",
        formatted("pick search_%d.1 at 50 0 0", entries)});
}

// Enters the application again on the model's own view, which it keeps to the case's end.
void use_generated_view(int entries) {
  perform(formatted("env KXII_ROUTE_MECH_APP_VIEW \"%s\"", generated_views()[entries]));
  perform("enter mechanical");
}

// Replace Part chooses by Characteristic Search, where the part number is left out so that every
// valve of the size and material matches; the search is applied twice, then given up.
Steps search_twice(int) {
  return {"press KX_ROUTE_REPLACE_PRT",
          "pick all",
          "ok",
          "set \"New Part Selection\" \"Characteristic Search\"",
          "ok",
          "tree check PART_NUMBER",
          "apply",
          "apply",
          "cancel"};
}

Body on_generated_view(Body body) {
  return [=](benchmark::State& state, int entries) {
    use_generated_view(entries);
    body(state, entries);
  };
}

}  // namespace

std::vector<Case> search_cases() {
  return {
      {"Characteristic Search: a fifth of the library matches, applied twice", 5'000, 50'000,
       kLimit,
       timed("search_library", build_search_library, on_generated_view(each_time(search_twice))),
       timed_floor("search_library", build_search_library,
                   [](int entries) {
                     use_generated_view(entries);
                     return valves_like_the_placed_one_found();
                   })},
  };
}

}  // namespace bench
