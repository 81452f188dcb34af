// The file readers given truncated and mutated copies of the sample site's files: each copy either
// loads into a sound model or raises an error that names it and leaves the model as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "host/part/files.h"
#include "host/routing/application_view.h"
#include "host/system/errors.h"
#include "system/store.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. An empty or unreadable file gives an empty string.
std::string contents_of(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream{file, std::ios::binary}.rdbuf();
  return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in{text};
  // Every line gets a newline back, so joining the lines again adds one to a text that ended
  // without it.
  for (std::string line; std::getline(in, line);) lines.push_back(line + '\n');
  return lines;
}

std::string joined_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// Where each number starts and how long it is.
std::vector<std::pair<std::size_t, std::size_t>> numbers_in(const std::string& text) {
  // A number here is a digit followed by digits and dots; signs and exponents stay outside.
  // "-1.5e3" gives "1.5" and "3", and the 25 of "P25" counts too.
  std::vector<std::pair<std::size_t, std::size_t>> numbers;
  for (std::size_t at = 0; at < text.size();) {
    // isdigit is undefined for negative values, which a plain char above 127 may have.
    if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) {
      ++end;
    }
    numbers.emplace_back(at, end - at);
    at = end;
  }
  return numbers;
}

// Where each ` name="value"` attribute starts and how long it is.
std::vector<std::pair<std::size_t, std::size_t>> attributes_in(const std::string& text) {
  std::vector<std::pair<std::size_t, std::size_t>> attributes;
  for (std::size_t at = text.find("=\""); at != std::string::npos; at = text.find("=\"", at + 2)) {
    // The space before the name belongs to the attribute, so removing the span leaves no double
    // space: in ` a="1"` the span starts at 0 and is 6 long.
    const std::size_t start = text.rfind(' ', at);
    const std::size_t end = text.find('"', at + 2);
    if (start == std::string::npos || end == std::string::npos) break;
    attributes.emplace_back(start, end + 1 - start);
  }
  return attributes;
}

struct Variant {
  std::string what;
  std::string text;
};

// A fixed handful of damaged copies of `text`, the same on every run.
std::vector<Variant> variants_of(const std::string& text, const std::string& leaf) {
  std::vector<Variant> variants;
  // All the picks draw from this one generator, so a draw added early changes the copies made
  // after it.
  std::mt19937 random{20240};
  const auto pick = [&](std::size_t n) {
    // `n` must be at least 1, since 0 - 1 would wrap to the largest size_t; the flips below
    // therefore need a text that is not empty.
    return std::uniform_int_distribution<std::size_t>{0, n - 1}(random);
  };
  // Up to `count` different indexes below `n`, from `first` on.
  const auto some = [&](std::size_t n, std::size_t count, std::size_t first = 0) {
    std::vector<std::size_t> indexes;
    for (std::size_t index = first; index < n; ++index) indexes.push_back(index);
    // Shuffling all the candidates and keeping the first few rules out repeats; when there are
    // fewer than `count`, all are kept.
    std::ranges::shuffle(indexes, random);
    indexes.resize(std::min(count, indexes.size()));
    return indexes;
  };

  // 0.0 gives an empty file, and 0.99 of 1000 bytes cuts at 990.
  for (const double fraction : {0.0, 0.2, 0.5, 0.8, 0.99}) {
    const auto cut = static_cast<std::size_t>(fraction * static_cast<double>(text.size()));
    variants.push_back({"cut at " + std::to_string(cut), text.substr(0, cut)});
  }
  if (const std::size_t tag = text.find('<', text.size() / 3); tag != std::string::npos) {
    // Keeps the bracket and two characters after it, so "<part" ends as "<pa".
    variants.push_back({"cut mid-tag", text.substr(0, tag + 3)});
  }
  const auto numbers = numbers_in(text);
  if (!numbers.empty()) {
    const auto [at, length] = numbers[numbers.size() / 2];
    // Rounding up keeps at least one digit: "12.5" is cut to "12", and "7" stays "7" with the rest
    // of the file gone.
    variants.push_back({"cut mid-number", text.substr(0, at + (length + 1) / 2)});
  }
  for (int n = 0; n < 6; ++n) {
    std::string flipped = text;
    const std::size_t at = pick(text.size());
    // Flipping one bit always changes the byte, so this copy never equals the good text.
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << pick(8)));
    variants.push_back({"byte " + std::to_string(at) + " flipped", flipped});
  }
  const auto lines = lines_of(text);
  // Starts from index 1, so the first line is neither deleted nor doubled.
  for (const std::size_t at : some(lines.size(), 3, 1)) {
    auto fewer = lines;
    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(at));
    variants.push_back({"line " + std::to_string(at + 1) + " deleted", joined_lines(fewer)});
    auto more = lines;
    more.insert(more.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
    variants.push_back({"line " + std::to_string(at + 1) + " doubled", joined_lines(more)});
  }
  // 1e999 is beyond the range of a double. A sign already in the text stays, so "-5" made -1 reads
  // "--1".
  for (const char* number : {"nan", "1e999", "-1", "0"}) {
    for (const std::size_t index : some(numbers.size(), 2)) {
      const auto [at, length] = numbers[index];
      variants.push_back({"number at " + std::to_string(at) + " made " + number,
                          text.substr(0, at) + number + text.substr(at + length)});
    }
  }
  const auto attributes = attributes_in(text);
  for (const std::size_t index : some(attributes.size(), 3)) {
    const auto [at, length] = attributes[index];
    variants.push_back({"attribute at " + std::to_string(at) + " removed",
                        text.substr(0, at) + text.substr(at + length)});
  }
  // Only a text with a part element gets this copy, in which the part names its own file as a
  // component.
  if (const std::size_t part = text.find("<part "); part != std::string::npos) {
    const std::size_t end = text.find('>', part) + 1;
    variants.push_back({"contains itself", text.substr(0, end) + "<component file=\"" + leaf +
                                               "\"/>" + text.substr(end)});
  }
  return variants;
}

// Works on a private copy of the sample site, so the originals stay whole. Each trial must bring
// the host back to the objects in `before_`, which SetUp records before anything is loaded;
// otherwise one trial's leftovers would show in the next.
class DamagedFiles : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_ / "parts");
    fs::copy(site_, folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    before_ = host::all_objects();
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Each damaged copy of `file` in turn, read with `load`, which unloads what it loaded.
  void check(const fs::path& file, const std::function<void()>& load) {
    const fs::path copy = folder_ / fs::relative(file, site_);
    const std::string good = contents_of(copy);
    for (const auto& [what, text] : variants_of(good, copy.filename().string())) {
      std::ofstream{copy, std::ios::binary | std::ios::trunc} << text;
      const std::string label = copy.filename().string() + ", " + what;
      try {
        load();
        EXPECT_EQ(host::find_dangling_references(), std::vector<std::string>{}) << label;
      } catch (const KXS::Error::Exception& error) {
        // The message must name the damaged file, even when `load` began with another file that
        // refers to it.
        EXPECT_NE(std::string_view{error.what()}.find(copy.filename().string()),
                  std::string_view::npos)
            << label << ": " << error.what();
      }
      // Needed after a refusal too, as parts read before the error may still be loaded.
      unload_parts();
      EXPECT_EQ(host::all_objects(), before_) << label;
      // Counts the copies tried, whether they loaded or were refused.
      ++loads_;
    }
    // Later files are tested with this one as a neighbour, so it has to be good again.
    std::ofstream{copy, std::ios::binary | std::ios::trunc} << good;
  }

  void unload_parts() {
    // A component met before its assembly is refused in the first pass and goes in the next, once
    // the assembly is gone. The loop ends with a pass that unloads nothing.
    for (bool unloaded = true; unloaded;) {
      unloaded = false;
      for (const auto& entry : fs::directory_iterator{site_ / "parts"}) {
        const Tag part = PART_ask_tag_of_filename(entry.path().filename().string());
        if (part != kNullTag && unloads(part)) unloaded = true;
      }
    }
  }

  // False while another loaded part still uses it.
  static bool unloads(Tag part) {
    try {
      PART_unload(part);
      return true;
    } catch (const KXS::Error::Exception&) {
      // Any other failure to unload also lands here; the part then stays, and the comparison with
      // `before_` shows it.
      return false;
    }
  }

  // Relative, so the tests must run from the directory that holds examples.
  const fs::path site_ = "examples/site";
  const fs::path folder_ = fs::temp_directory_path() / ("lumvar-fuzz-" + std::to_string(getpid()));
  Tags before_;
  int loads_ = 0;
};

TEST_F(DamagedFiles, PartFilesLoadSoundlyOrSayWhichFileIsAtFault) {
  const std::string assembly = (folder_ / "parts" / "valve_line.prt").string();
  for (const auto& entry : fs::directory_iterator{site_ / "parts"}) {
    const std::string copy = (folder_ / "parts" / entry.path().filename()).string();
    // A part counts as a component if the assembly's text holds its file name in quotes.
    const bool component =
        contents_of(site_ / "parts" / "valve_line.prt")
            .find("\"" + entry.path().filename().string() + "\"") != std::string::npos;
    check(entry.path(), [&] {
      PART_load(copy);
      if (component) {
        // Unloaded first, so that the assembly cannot find the part already loaded and has to read
        // the damaged file itself.
        unload_parts();
        PART_load(assembly);
      }
    });
  }
  // Guards against passing with hardly any copies tried, as with a nearly empty parts folder.
  EXPECT_GT(loads_, 200);
}

TEST_F(DamagedFiles, ViewAndLibraryLoadSoundlyOrSayWhichFileIsAtFault) {
  const fs::path view = folder_ / "mechanical.xml";
  for (const char* file : {"mechanical.xml", "library.xml"}) {
    // Loading starts from the view for both files, so a fault in library.xml must be named by an
    // error raised while loading mechanical.xml.
    check(site_ / file, [&] { ROUTE_unload_application_view(ROUTE_load_application_view(view)); });
  }
}

}  // namespace
