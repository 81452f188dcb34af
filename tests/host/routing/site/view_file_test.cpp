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
  for (const CharxMap& match :
       ROUTE_MatchCharxInPlib(ROUTE_ask_app_view_start_stock_node(view), wanted)) {
    numbers.push_back(ROUTE_FindPartNumberInCharx(match));
  }
  return joined(numbers, " ");
}

TEST(PartLibrary, SearchesHeedSynonymsDisciplineAndSpecification) {
  AppView* view = ROUTE_load_application_view("examples/site/mechanical.xml");
  const ScopeExit unload{[view] { ROUTE_unload_application_view(view); }};
  ROUTE_set_current_app_view(view);
  auto& library = KXS::Routing::ReuseLibraryDatabase::Get();

  EXPECT_EQ(parts_matching({{"nominal_size", 40.0}}), "P40");
  library.UpdateSpecificationChanged("Small Bore");
  EXPECT_EQ(parts_matching({}), "P25 T10 W18-RD CAB-2 FC-20 CND-12");
  ROUTE_set_app_view_current_discipline(view, 1);
  EXPECT_EQ(parts_matching({}), "T10");
  EXPECT_THROW(library.UpdateSpecificationChanged("Large Bore"), KXS::Error::Severe);
}

}  // namespace
