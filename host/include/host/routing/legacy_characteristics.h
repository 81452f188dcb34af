// The older form of characteristics, a list of records, which plug-ins and stock definitions use.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/routing/characteristic_map.h"

// Texts and references have other codes here than in CharxType.
enum class LegacyCharxType { kInteger = 0, kReal = 1, kReference = 3, kString = 4 };

struct UF_EPLIB_charx_s {
  std::string title;
  LegacyCharxType type = LegacyCharxType::kString;
  int integer = 0;
  double real = 0.0;
  std::string text;  // of a string or a reference

  bool operator==(const UF_EPLIB_charx_s&) const = default;
};

// One entry of the part library.
using UF_EPLIB_part_lib_part_s = std::vector<UF_EPLIB_charx_s>;

namespace KXS::Routing {

CharxMap Routing_CopyLegacyCharxToCharxMap(std::span<const UF_EPLIB_charx_s> records);
UF_EPLIB_charx_s Routing_CopySingleCharacteristicToLegacy(const std::string& title,
                                                          const CharxValue& value);
UF_EPLIB_part_lib_part_s Routing_CopyUStringCharxMapToLegacy(const CharxMap& charx);

}  // namespace KXS::Routing
