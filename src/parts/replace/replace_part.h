// Replace Part: exchanges placed routing parts for another part of the part library, each where
// the old one sat in the routing.
#pragma once

#include <optional>
#include <span>

#include "host/routing/characteristic_map.h"
#include "host/routing/legacy_characteristics.h"
#include "host/system/tag.h"

// The command of the button: asks for parts and replaces them, round after round.
void route_replace_part();

// What a run of replacements answers; besides these, any response of Characteristic Search but
// OK, as it is.
inline constexpr int kReplaceDone = 0;  // also when the user abandoned the choice of the new part
inline constexpr int kReplaceOptionsCancelled = 1;
inline constexpr int kReplaceLoadFailed = -3;

// Replaces each of the work part's `instances` by the part that the user chooses. The new
// components go to `replaced`, when that is given.
int route_replace_parts(std::span<const Tag> instances, const CharxMap& preset,
                        Tags* replaced = nullptr);

// The same for the run navigator, which remembers options of its own and has the routing
// component library place the new parts; `flag` is handed to that placement.
int route_replace_parts_from_navigator(std::span<const Tag> instances,
                                       std::span<const UF_EPLIB_charx_s> preset, int flag,
                                       Tags* replaced = nullptr);
