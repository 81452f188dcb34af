/*
 * Loads an XML file whole, checks its document element and hands out attributes as text, integers
 * or finite numbers. The raw text is kept next to the parsed document, because the parser reports
 * positions as byte offsets and a line number is found by counting line ends up to there. Faults
 * found after parsing go through refuse, which puts the node's place before the message; parse
 * errors take their place from the parser's own offset.
 */
#include "system/xml_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/system/text.h"

namespace host {
namespace {

// Read in binary mode, so the bytes are those on disk and offsets into them hold.
std::string content_of(const std::string& path) {
  std::ifstream stream{path, std::ios::binary};
  if (!stream || !CFI_file_exists(path)) {
    ERROR_raise(ErrorCode::kFileNotFound, formatted("%s: file not found", path));
  }
  return {std::istreambuf_iterator<char>{stream}, {}};
}

}  // namespace

XmlFile::XmlFile(std::string path, std::string_view root_name)
    : path_{std::move(path)}, content_{content_of(path_)} {
  // load_buffer parses a copy of its own, so content_ stays unaltered for place_at to count in.
  const pugi::xml_parse_result result = document_.load_buffer(content_.data(), content_.size());
  if (!result) {
    ERROR_raise(ErrorCode::kMalformedFile,
                formatted("%s: %s", place_at(result.offset), result.description()));
  }
  // A well-formed file of another kind is turned away here, before a caller reads attributes from
  // it.
  if (root().name() != root_name) refuse(root(), formatted("<%s> expected", root_name));
}

std::string XmlFile::beside(std::string_view name) const {
  return (std::filesystem::path{path_}.parent_path() / name).string();
}

std::string XmlFile::text(pugi::xml_node node, const char* attribute) const {
  const pugi::xml_attribute found = node.attribute(attribute);
  if (!found) refuse(node, formatted("<%s> lacks \"%s\"", node.name(), attribute));
  return found.value();
}

int XmlFile::integer(pugi::xml_node node, const char* attribute) const {
  // A missing attribute is refused inside text, so an empty result here means text that does not
  // parse.
  const std::optional<int> number = parse_int(text(node, attribute));
  if (!number) refuse(node, formatted("\"%s\" is no integer", attribute));
  return *number;
}

double XmlFile::real(pugi::xml_node node, const char* attribute) const {
  const std::optional<double> number = parse_real(text(node, attribute));
  if (!number) refuse(node, formatted("\"%s\" is no finite number", attribute));
  return *number;
}

std::string XmlFile::place_of(pugi::xml_node node) const { return place_at(node.offset_debug()); }

void XmlFile::refuse(pugi::xml_node node, std::string_view fault) const {
  ERROR_raise(ErrorCode::kMalformedFile, formatted("%s: %s", place_of(node), fault));
}

void XmlFile::refuse_element(pugi::xml_node node) const {
  // Nodes other than elements have no useful name to show, hence the general wording for them.
  refuse(node, node.type() == pugi::node_element ? formatted("unexpected <%s>", node.name())
                                                 : "unexpected text");
}

// The file is named as it was given, folder and all: a site's library named beside its view is
// told apart from another site's file of the same name.
std::string XmlFile::place_at(std::ptrdiff_t offset) const {
  const auto end = content_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(content_));
  return formatted("%s:%d", path_, 1 + std::count(content_.begin(), end, '\n'));
}

}  // namespace host
