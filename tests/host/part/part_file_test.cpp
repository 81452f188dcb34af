// Faulty part files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/part/files.h"
#include "host/system/errors.h"
#include "system/store.h"

namespace {

namespace fs = std::filesystem;

struct BadFile {
  const char* contents;
  const char* error;
};

const BadFile kBadFiles[] = {
    {"", "bad.prt:1: No document element found"},
    {"<part>\n<line from='0 0", "bad.prt:2: Error parsing element attribute"},
    {"<view/>", "bad.prt:1: <part> expected"},
    {"<part units='cubit'/>", "bad.prt:1: <part>: units must be mm or inch"},
    {"<part><blob/></part>", "bad.prt:1: <blob>: unexpected element"},
    {"<part><point at='0 0 0' colour='red'/></part>",
     "bad.prt:1: <point>: unexpected attribute colour"},
    {"<part><point at='0 0'/></part>", "bad.prt:1: <point>: at must be three numbers"},
    {"<part><point at='0 0 nan'/></part>", "bad.prt:1: <point>: \"nan\" in at is no finite number"},
    {"<part><point id='a' at='0 0 0'/>\n<point id='a' at='1 0 0'/></part>",
     "bad.prt:2: <point>: its id is in use"},
    {"<part><point at='0 0 0' layer='999'/></part>", "bad.prt:1: <point>: There is no such layer"},
    {"<part><expression text='a = a + 1'/></part>", "bad.prt:1: <expression>: "},
    {"<part><component file='good'/>\n<component file='absent'/></part>",
     "bad.prt:2: <component>: absent.prt: file not found"},
    {"<part><component file='bad'/></part>", "bad.prt:1: <component>: bad.prt contains itself"},
    {"<part><component file='loop'/></part>", "loop.prt:1: <component>: bad.prt contains itself"},
};

TEST(PartFile, AFaultIsNamedAndLeavesTheModelAsItWas) {
  const fs::path folder = fs::temp_directory_path() / ("lumvar-parts-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::ofstream{folder / "good.prt"} << "<part><point at='0 0 0'/></part>";
  std::ofstream{folder / "loop.prt"} << "<part><component file='bad'/></part>";
  const Tags before = host::all_objects();

  for (const auto& [contents, expected] : kBadFiles) {
    std::ofstream{folder / "bad.prt"} << contents;
    try {
      PART_load((folder / "bad.prt").string());
      ADD_FAILURE() << "loaded " << contents;
    } catch (const KXS::Error::Severe& error) {
      // A file is named with the folder it was looked for in.
      std::string fault = error.what();
      const std::string prefix = (folder / "").string();
      for (auto at = fault.find(prefix); at != std::string::npos; at = fault.find(prefix)) {
        fault.erase(at, prefix.size());
      }
      EXPECT_TRUE(fault.starts_with(expected)) << error.what();
    }
    EXPECT_EQ(host::all_objects(), before) << contents;
  }
  fs::remove_all(folder);
}

}  // namespace
