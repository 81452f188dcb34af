// The references to attributes inside the text of notes and labels, and the placeholder
// attributes that stand in for referenced attributes that are missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/system/tag.h"

// "<W@NAME>" names an attribute of the work part, "<W!15@NAME>" one of object 15.
struct LabelToken {
  std::size_t begin = 0;  // of the "<"
  std::size_t end = 0;    // past the ">"
  Tag object = kNullTag;  // the null tag for the work part
  std::string name;       // may begin with "?"
};

// The first token that begins at or after `from`; a "<" that begins none is passed over.
std::optional<LabelToken> next_label_token(std::string_view line, std::size_t from);

enum class PlaceholderOwner { kObject, kWorkPart };
// "[@TITLE]" on an object, "[#TITLE]" on the work part.
std::string placeholder_value(PlaceholderOwner owner, std::string_view title);
// Whether the value begins with the owner's marker, ends with "]", and what lies between is the
// beginning of the title.
bool is_placeholder_of(PlaceholderOwner owner, std::string_view title, std::string_view value);
