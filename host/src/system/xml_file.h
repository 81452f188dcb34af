// Reading the stand-in's XML files. Every fault raises an error that names the file and the line.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace host {

class XmlFile {
 public:
  // The file must be well-formed, with `root_name` as its document element.
  XmlFile(std::string path, std::string_view root_name);

  pugi::xml_node root() const { return document_.document_element(); }
  // The path of a file that this one names.
  std::string beside(std::string_view name) const;

  // Attributes that must be there.
  std::string text(pugi::xml_node node, const char* attribute) const;
  int integer(pugi::xml_node node, const char* attribute) const;
  double real(pugi::xml_node node, const char* attribute) const;

  // "file:line".
  std::string place_of(pugi::xml_node node) const;
  [[noreturn]] void refuse(pugi::xml_node node, std::string_view fault) const;
  [[noreturn]] void refuse_element(pugi::xml_node node) const;

 private:
  std::string place_at(std::ptrdiff_t offset) const;

  std::string path_;
  std::string content_;
  pugi::xml_document document_;
};

}  // namespace host
