// Typed characteristics as values: one value, a map of them by title, and the well-known titles.
// characteristics.h reads and writes them on objects.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "host/system/text.h"

namespace KXS::Routing {

enum class CharxType { kInteger = 0, kReal = 1, kString = 2, kReference = 6 };

class RouteCharacteristicValue {
 public:
  // Stands for the value of another characteristic of the same object, named by its title.
  struct Reference {
    std::string title;
    bool operator==(const Reference&) const = default;
  };

  RouteCharacteristicValue() = default;
  RouteCharacteristicValue(int value) : value_(value) {}
  RouteCharacteristicValue(double value) : value_(value) {}
  RouteCharacteristicValue(std::string value) : value_(std::move(value)) {}
  RouteCharacteristicValue(const char* value) : value_(std::string(value)) {}
  RouteCharacteristicValue(Reference value) : value_(std::move(value)) {}

  // Reads a number from the start of the text, 0 when there is none: "1.5" is the integer 1.
  static RouteCharacteristicValue FromText(CharxType type, const std::string& text);

  CharxType GetType() const;
  // The two kinds of number convert to each other; a text is read as by FromText.
  int GetInteger() const;
  double GetReal() const;
  // Any value as text. A real gets the fewest digits that read back as the same number.
  std::string GetString() const;

  bool operator==(const RouteCharacteristicValue&) const = default;

 private:
  std::variant<int, double, std::string, Reference> value_;
};

}  // namespace KXS::Routing

using CharxType = KXS::Routing::CharxType;
using CharxValue = KXS::Routing::RouteCharacteristicValue;
// Titles are ordered and compared without regard to case.
using CharxMap = std::map<std::string, CharxValue, LessIgnoringCase>;
using Characteristic = std::pair<std::string, CharxValue>;

namespace charx_title {
inline constexpr char kAllowCutElbow[] = "ALLOW_CUT_ELBOW";
inline constexpr char kApplication[] = "APPLICATION";
inline constexpr char kComponentName[] = "COMPONENT_NAME";
inline constexpr char kCutBackLength[] = "CUT_BACK_LENGTH";
inline constexpr char kElbowAngle[] = "ELBOW_ANG";
inline constexpr char kLength[] = "LENGTH";
inline constexpr char kMaterial[] = "MATERIAL";
inline constexpr char kMemberName[] = "MEMBER_NAME";
inline constexpr char kNoReport[] = "NO_REPORT";
inline constexpr char kOutsideDiameter[] = "OD";
inline constexpr char kOverstockType[] = "OVERSTOCK_TYPE";
inline constexpr char kPartName[] = "PART_NAME";
inline constexpr char kPartNumber[] = "PART_NUMBER";
inline constexpr char kReferenceId[] = "REFERENCE_ID";
inline constexpr char kReferenceSet[] = "REFERENCE_SET";
inline constexpr char kRoutingLevel[] = "ROUTING_LEVEL";
inline constexpr char kSpoolDelimiter[] = "SPOOL_DELIMITER";
inline constexpr char kSpoolId[] = "SPOOL_ID";
inline constexpr char kSpoolPosition[] = "SPOOL_POSITION";
inline constexpr char kRunPosition[] = "Run Position";
inline constexpr char kRunPositionPrefix[] = "RUN_POSITION_";
inline constexpr char kStockPartId[] = "STOCK_PART_ID";
inline constexpr char kSymbolPartName[] = "SYMBOL_PART_NAME";
inline constexpr char kUniqueId[] = "UNIQUE_ID";
}  // namespace charx_title

// Null when the map has no such title.
const CharxValue* ROUTE_FindByTitleInCharx(const CharxMap& charx, std::string_view title);
// The value's text; empty when the map has no such title.
std::string ROUTE_AskValueInCharx(const CharxMap& charx, std::string_view title);
std::string ROUTE_GetCharxValueStr(const CharxValue& value);

// True when the values are equal: numbers of either kind by amount, texts exactly.
bool ROUTE_CompareCharx(const CharxValue& first, const CharxValue& second);
void ROUTE_ModifyOrInsertCharx(CharxMap& charx, const std::string& title, const CharxValue& value,
                               bool overwrite);

// The well-known texts; each is empty when the map lacks it.
std::string ROUTE_FindAppInCharx(const CharxMap& charx);
std::string ROUTE_FindMemberNameInCharx(const CharxMap& charx);
std::string ROUTE_FindPartNameInCharx(const CharxMap& charx);
std::string ROUTE_FindPartNumberInCharx(const CharxMap& charx);
std::string ROUTE_FindRefsetNameInCharx(const CharxMap& charx);
std::string ROUTE_FindSymbolNameInCharx(const CharxMap& charx);

// In degrees.
std::optional<double> ROUTE_FindElbowAngleInCharx(const CharxMap& charx);
// What identifies a part that has no part number: its stock part id, member name or part name.
std::optional<Characteristic> ROUTE_AskPartIdCharx(const CharxMap& charx);
// A short description for labels and the status line; "None" for an empty map.
std::string ROUTE_SetStringDataFromPart(const CharxMap& charx);
bool ROUTE_DescribesOverstock(const CharxMap& charx);
// An elbow may be cut unless its ALLOW_CUT_ELBOW is FALSE.
bool ROUTE_allow_cut_elbow(const CharxMap& charx);
