// Reading application views: the sample site's, and what is said of faulty ones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/routing/part_library.h"
#include "host/system/errors.h"

namespace {

std::string fault_of(const std::string& view, const std::string& library) {
  const auto folder =
      std::filesystem::temp_directory_path() / formatted("lumvar-view-%d", getpid());
  std::filesystem::create_directories(folder);
  const ScopeExit remove{[&] { std::filesystem::remove_all(folder); }};
  std::ofstream{folder / "view.xml"} << "<application-view name='v'>\n" << view;
  std::ofstream{folder / "library.xml"} << "<part-library>\n" << library << "</part-library>";
  try {
    ROUTE_unload_application_view(ROUTE_load_application_view(folder / "view.xml"));
  } catch (const KXS::Error::Severe& error) {
    // The fault names its file with the folder it was found in.
    std::string fault = error.what();
    // Joining an empty name adds the trailing separator, so what remains after the prefix starts
    // with the bare file name.
    const std::string prefix = (folder / "").string();
    if (fault.starts_with(prefix)) return fault.substr(prefix.size());
    return "outside " + prefix + ": " + fault;
  }
  return "";
}

TEST(ApplicationViewFile, AFaultIsNamedWithItsFileAndLine) {
  const std::string end = "</application-view>";
  const std::string with_library = "<part-library file='library.xml'/>" + end;
  const std::array<std::string, 3> cases[] = {
      {"<option name='curves'", "", "view.xml:2: Error parsing start element tag"},
      {"<colour/>" + end, "", "view.xml:2: unexpected <colour>"},
      {"\n<option name='curves' value='8'/>" + end, "",
       "view.xml:3: there is no option \"curves\" with the value \"8\""},
      {"<design-rule name='r' check='minimum-bend-radius' limit='inf'/>" + end, "",
       "view.xml:2: \"limit\" is no finite number"},
      {with_library, "<title name='OD' type='real'/><stock>\n<entry OD='wide'/></stock>",
       "library.xml:3: \"OD\" is no finite number"},
      {"<part-library file='library.xml'><start tree='stock' node='Hose'/></part-library>" + end,
       "", "view.xml:2: the library has no node \"Hose\""},
  };
  for (const auto& [view, library, fault] : cases) EXPECT_EQ(fault_of(view, library), fault);
}

std::string parts_matching(const CharxMap& wanted) {
  const AppView* view = ROUTE_ask_current_app_view();
  std::vector<std::string> numbers;
  // The search begins at the start stock node of the current view, so a view must be current
  // before this is called.
  for (const CharxMap& match :
       ROUTE_MatchCharxInPlib(ROUTE_ask_app_view_start_stock_node(view), wanted)) {
    numbers.push_back(ROUTE_FindPartNumberInCharx(match));
  }
  return joined(numbers, " ");
}

TEST(PartLibrary, SearchesHeedSynonymsDisciplineAndSpecification) {
  // The path is relative, so the test depends on the working directory.
  AppView* view = ROUTE_load_application_view("examples/site/mechanical.xml");
  const ScopeExit unload{[view] { ROUTE_unload_application_view(view); }};
  ROUTE_set_current_app_view(view);
  auto& library = KXS::Routing::ReuseLibraryDatabase::Get();

  EXPECT_EQ(parts_matching({{"nominal_size", 40.0}}), "P40");
  // The steps build on each other: P40, found a moment ago, drops out under this specification,
  // and the discipline set next narrows the remaining six parts to T10.
  library.UpdateSpecificationChanged("Small Bore");
  EXPECT_EQ(parts_matching({}), "P25 T10 W18-RD CAB-2 FC-20 CND-12");
  ROUTE_set_app_view_current_discipline(view, 1);
  EXPECT_EQ(parts_matching({}), "T10");
  EXPECT_THROW(library.UpdateSpecificationChanged("Large Bore"), KXS::Error::Severe);
}

// A search compares as ROUTE_CompareCharx does: integers exactly, a real within a tolerance of
// any number, texts exactly; titles without regard to case and through their synonyms.
TEST(PartLibrary, ASearchComparesEachKindOfValue) {
  const auto folder =
      std::filesystem::temp_directory_path() / formatted("lumvar-search-%d", getpid());
  std::filesystem::create_directories(folder);
  // Declared before the guard that unloads the view, so it runs after it and the files outlast the
  // view.
  const ScopeExit remove{[&] { std::filesystem::remove_all(folder); }};
  std::ofstream{folder / "view.xml"}
      << "<application-view name='v'><synonym title='SIZE' of='NPS'/>"
         "<part-library file='library.xml'><start tree='parts' node='Valves'/></part-library>"
         "</application-view>";
  // Entries take on the values of the nodes around them: E1, V1 and V3 get MATERIAL from the tree,
  // and the valves get PART_TYPE from their group. V2's own "steel" replaces the inherited
  // "Steel".
  std::ofstream{folder / "library.xml"}
      << "<part-library><title name='NPS' type='integer'/><title name='OD' type='real'/>"
         "<parts MATERIAL='Steel'>"
         "<entry PART_NUMBER='E1' NPS='25' OD='33.4'/>"
         "<group name='Valves' PART_TYPE='Valve'>"
         "<entry PART_NUMBER='V1' NPS='25' OD='33.4000000001'/>"
         "<entry PART_NUMBER='V2' NPS='40' OD='48.3' MATERIAL='steel'/>"
         "<entry PART_NUMBER='V3' OD='25'/>"
         "</group></parts></part-library>";
  AppView* view = ROUTE_load_application_view(folder / "view.xml");
  const ScopeExit unload{[view] { ROUTE_unload_application_view(view); }};
  ROUTE_set_current_app_view(view);
  const auto& root = KXS::Routing::ReuseLibraryDatabase::Get().GetPartRoot();
  const auto& valves = ROUTE_ask_app_view_start_part_node(view);

  const auto numbers = [](const KXS::Routing::ReuseNode& start, const CharxMap& wanted) {
    std::vector<std::string> found;
    for (const CharxMap& match : ROUTE_MatchCharxInPlib(start, wanted)) {
      found.push_back(ROUTE_FindPartNumberInCharx(match));
    }
    return joined(found, " ");
  };
  // The text "25" does not match the integer 25, though the real 25.0 does. The 1e-10 between the
  // diameters of E1 and V1 is within tolerance. V3 has no NPS and so is missing from those
  // results, and a title that no entry has finds nothing. An empty wish matches every entry.
  const std::pair<CharxMap, std::string> cases[] = {
      {{{"nps", 25}}, "E1 V1"},
      {{{"SIZE", 25}}, "E1 V1"},
      {{{"NPS", 25.0}}, "E1 V1"},
      {{{"NPS", "25"}}, ""},
      {{{"OD", 33.4}}, "E1 V1"},
      {{{"OD", 25}}, "V3"},
      {{{"MATERIAL", "Steel"}}, "E1 V1 V3"},
      {{{"MATERIAL", "Steel"}, {"PART_TYPE", "Valve"}}, "V1 V3"},
      {{{"COLOUR", "Red"}}, ""},
      {{}, "E1 V1 V2 V3"},
  };
  for (const auto& [wanted, expected] : cases) EXPECT_EQ(numbers(root, wanted), expected);
  // Starting from the view's own node leaves out E1, which lies beside the Valves group and not in
  // it.
  EXPECT_EQ(numbers(valves, {{"NPS", 25}}), "V1");
  EXPECT_EQ(numbers(valves, {}), "V1 V2 V3");
}

}  // namespace
