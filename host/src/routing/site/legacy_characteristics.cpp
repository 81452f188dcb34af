// Conversion between characteristic maps and the older lists of records.
#include "host/routing/legacy_characteristics.h"

namespace {

// Each record carries a type that tells which of its fields holds the value, and the conversions
// choose the field by it in both directions. Here any type other than integer, real or reference
// ends as a string. Integers, reals, references and strings keep their kind on the way to a map
// and back.
CharxValue value_of(const UF_EPLIB_charx_s& record) {
  switch (record.type) {
    case LegacyCharxType::kInteger:
      return record.integer;
    case LegacyCharxType::kReal:
      return record.real;
    case LegacyCharxType::kReference:
      return CharxValue::Reference{record.text};
    case LegacyCharxType::kString:
      break;
  }
  return record.text;
}

}  // namespace

namespace KXS::Routing {

CharxMap Routing_CopyLegacyCharxToCharxMap(std::span<const UF_EPLIB_charx_s> records) {
  CharxMap charx;
  for (const UF_EPLIB_charx_s& record : records) {
    // An emplace does not overwrite, so of two records with the same title the first one counts.
    charx.emplace(record.title, value_of(record));
  }
  return charx;
}

UF_EPLIB_charx_s Routing_CopySingleCharacteristicToLegacy(const std::string& title,
                                                          const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kInteger:
      return {.title = title, .type = LegacyCharxType::kInteger, .integer = value.GetInteger()};
    case CharxType::kReal:
      return {.title = title, .type = LegacyCharxType::kReal, .real = value.GetReal()};
    case CharxType::kReference:
      return {.title = title, .type = LegacyCharxType::kReference, .text = value.GetString()};
    case CharxType::kString:
      break;
  }
  // The number fields that are not named here take their defaults; a reader must go by the type.
  return {.title = title, .type = LegacyCharxType::kString, .text = value.GetString()};
}

UF_EPLIB_part_lib_part_s Routing_CopyUStringCharxMapToLegacy(const CharxMap& charx) {
  UF_EPLIB_part_lib_part_s records;
  // Records come out in the map's order, which need not be that of a list the map was made from.
  for (const auto& [title, value] : charx) {
    records.push_back(Routing_CopySingleCharacteristicToLegacy(title, value));
  }
  return records;
}

}  // namespace KXS::Routing
