// The characteristics that a replacement takes from the old part, and the choice of the new part.
#pragma once

#include <span>

#include "host/routing/characteristic_map.h"
#include "host/siblings/component_library.h"
#include "host/system/tag.h"
#include "parts/replace/replace_options.h"

// The application view's part characteristics, with the values that the instance's part has.
CharxMap route_replace_part_ask_view_charx(Tag instance);

// Adds to `new_part` those characteristics of the old part that the site describes for placed
// parts and that `new_part` lacks.
void route_replace_part_carry_charx(const CharxMap& old_part, CharxMap& new_part);

// The part to replace with, loaded, with its characteristics and where in the library the user
// found it.
struct NewPart {
  Tag part = kNullTag;
  CharxMap charx;
  KXS::RovatComp::ChoiceOrigin origin{.tree = 1, .entry = 0};
};

// Answers kOk once the part is chosen and loaded, or the response of Characteristic Search. The
// choice in the part library answers kReplaceDone when the user abandons it, and a part that cannot
// be loaded kReplaceLoadFailed, after telling the user.
int route_replace_part_choose_part(std::span<const Tag> instances, NewPartSelection selection,
                                   const CharxMap& preset, const CharxMap& old_part,
                                   NewPart& chosen);
