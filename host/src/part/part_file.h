// Part files. The format is described in docs/part-files.md. Each area reads its own elements:
//
//   const PartElementReader kAnchor{"anchor", [](const PartElement& element) {
//     return create_anchor(element.part(), element.vector("at"));
//   }};
//
// The loader itself takes care of id, name, layer, blanked and <attribute> for the object that a
// reader answers, adds file and line to any error that it raises, and refuses what nobody read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/geometry/math.h"
#include "host/system/tag.h"

namespace pugi {
struct xml_node_struct;
}

namespace host {

/// Whatever is wrong with an element raises an error that names the file, the line and the fault.
class PartElement {
 public:
  struct Source;
  PartElement(Source& source, pugi::xml_node_struct* node) : source_{&source}, node_{node} {}

  /// The part that is being read.
  Tag part() const;
  std::string_view name() const;
  /// All of them, or those of one name.
  std::vector<PartElement> children(std::string_view name = {}) const;

  bool has(const char* attribute) const;
  // Without a fallback the attribute is required.
  std::string text(const char* attribute) const;
  std::string text(const char* attribute, std::string_view fallback) const;
  double real(const char* attribute) const;
  double real(const char* attribute, double fallback) const;
  int integer(const char* attribute) const;
  int integer(const char* attribute, int fallback) const;
  bool flag(const char* attribute, bool fallback = false) const;
  /// Separated by blanks or commas.
  std::vector<std::string> words(const char* attribute) const;
  Vec3 vector(const char* attribute) const;
  Vec3 vector(const char* attribute, const Vec3& fallback) const;
  /// A unit vector.
  Vec3 direction(const char* attribute) const;
  std::vector<Vec3> points(const char* attribute) const;
  double positive(const char* attribute) const;
  /// From `at` and the axes `z` and `x`, all of which are optional.
  Transform frame() const;

  /// By the id of an earlier element; "ID/ID" reaches into a component.
  Tag object(const char* attribute) const;
  Tags objects(const char* attribute) const;

  /// Gives `object` this element's id, name, layer, blanking and attributes.
  void describes(Tag object) const;

  [[noreturn]] void fail(std::string_view fault) const;
  /// Fails for the first element or attribute, here or below, that nobody has asked for.
  void expect_all_read() const;

 private:
  void note_read(const char* attribute) const;
  Tag resolve(const std::string& id) const;

  Source* source_;
  pugi::xml_node_struct* node_;
};

/// Define one at namespace scope. `read` answers the object that it made, or the null tag.
struct PartElementReader {
  using Read = std::function<Tag(const PartElement&)>;
  PartElementReader(std::string element, Read read);
};

/// Fills the empty `part` from the file. An object with an id gets the nickname "PART/ID".
void read_part_file(const std::string& path, Tag part);

}  // namespace host
