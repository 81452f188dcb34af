// A part file while it is being read.
#pragma once

#include <unordered_set>

#include "part/part_file.h"
#include "system/xml_file.h"

struct host::PartElement::Source {
  XmlFile file;
  Tag part = kNullTag;
  std::unordered_set<const void*> asked_for;  // elements and attributes
};
