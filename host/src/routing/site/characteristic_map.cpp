// Characteristic values, and what can be told from a map of them.
#include "host/routing/characteristic_map.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Converts characteristic values between integer, real, text and reference, compares them, and
// answers questions about maps of them. A number asked of a text value goes through GetString and
// FromText, so one set of parsing rules serves all callers. Most map questions end in
// ROUTE_FindByTitleInCharx or ROUTE_AskValueInCharx, where a missing title becomes null or an
// empty string.
constexpr double kRelativeTolerance = 1e-9;

int saturated(double number) {
  using Limits = std::numeric_limits<int>;
  // NaN is tested first because clamp would let it through and casting it to int is undefined.
  // Otherwise 3e9 becomes 2147483647, and -2.7 is cut towards zero to -2.
  return std::isnan(number)
             ? 0
             : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::string shortest_text(double number) {
  constexpr double kLeastPlain = 1e-6;
  constexpr double kGreatestPlain = 1e15;
  // Keeps fixed notation short enough for the buffer: 0.5 is written "0.5", but 1e20 is written
  // "1e+20". Zero fails the test too, and the general format still writes it as "0".
  const bool plain = std::abs(number) >= kLeastPlain && std::abs(number) < kGreatestPlain;
  char text[40];
  const auto format = plain ? std::chars_format::fixed : std::chars_format::general;
  // to_chars writes no terminating null, so the string is built from the start and the returned
  // end.
  return {text, std::to_chars(text, std::end(text), number, format).ptr};
}

bool is_number(const CharxValue& value) {
  return value.GetType() == CharxType::kInteger || value.GetType() == CharxType::kReal;
}

}  // namespace

namespace KXS::Routing {

CharxValue RouteCharacteristicValue::FromText(CharxType type, const std::string& text) {
  switch (type) {
    case CharxType::kInteger:
      // Parsing stops at the first character that does not fit: "12mm" gives 12 and "abc" gives 0.
      // Numbers too large for an int end at its limits.
      return saturated(static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)));
    case CharxType::kReal:
      return std::strtod(text.c_str(), nullptr);
    case CharxType::kReference:
      return Reference{text};
    case CharxType::kString:
      break;
  }
  return text;
}

CharxType RouteCharacteristicValue::GetType() const {
  using enum CharxType;
  // Indexed by the variant's alternative, so the order here must match the order of the
  // alternatives in value_.
  constexpr CharxType kTypeOfAlternative[] = {kInteger, kReal, kString, kReference};
  return kTypeOfAlternative[value_.index()];
}

int RouteCharacteristicValue::GetInteger() const {
  if (const int* integer = std::get_if<int>(&value_)) return *integer;
  if (const double* real = std::get_if<double>(&value_)) return saturated(*real);
  // The recursion ends after one step, since FromText returns a value that holds an int. Text is
  // read as an integer, not as a real and then cut: "1e3" gives 1 here but 1000 from GetReal.
  return FromText(CharxType::kInteger, GetString()).GetInteger();
}

double RouteCharacteristicValue::GetReal() const {
  if (const int* integer = std::get_if<int>(&value_)) return *integer;
  if (const double* real = std::get_if<double>(&value_)) return *real;
  return FromText(CharxType::kReal, GetString()).GetReal();
}

std::string RouteCharacteristicValue::GetString() const {
  if (const int* integer = std::get_if<int>(&value_)) return std::to_string(*integer);
  if (const double* real = std::get_if<double>(&value_)) return shortest_text(*real);
  // The title that the reference names, not the value found there; following it takes an object,
  // as in ROUTE_DereferenceRefCharx.
  if (const auto* reference = std::get_if<Reference>(&value_)) return reference->title;
  return std::get<std::string>(value_);
}

}  // namespace KXS::Routing

const CharxValue* ROUTE_FindByTitleInCharx(const CharxMap& charx, std::string_view title) {
  const auto found = charx.find(title);
  // Points into the map, so it must not outlive the entry or be taken from a temporary map.
  return found == charx.end() ? nullptr : &found->second;
}

std::string ROUTE_AskValueInCharx(const CharxMap& charx, std::string_view title) {
  const CharxValue* value = ROUTE_FindByTitleInCharx(charx, title);
  return value ? value->GetString() : "";
}

std::string ROUTE_GetCharxValueStr(const CharxValue& value) { return value.GetString(); }

bool ROUTE_CompareCharx(const CharxValue& first, const CharxValue& second) {
  // Only two numbers are compared across kinds, so an integer 5 matches a real 5.0.
  if (!is_number(first) || !is_number(second)) return first == second;
  const double a = first.GetReal();
  const double b = second.GetReal();
  if (first.GetType() == CharxType::kInteger && second.GetType() == CharxType::kInteger) {
    // Integers must match exactly: the tolerance below would take 2000000000 and 2000000001 for
    // equal. A double holds every int without loss.
    return a == b;
  }
  // Relative to the larger number: 100 and 100.00000005 are equal, as 5e-8 is within 1e-7. Near
  // zero it allows almost nothing, and <= is needed for 0 to equal 0.
  return std::abs(a - b) <= kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

void ROUTE_ModifyOrInsertCharx(CharxMap& charx, const std::string& title, const CharxValue& value,
                               bool overwrite) {
  // try_emplace leaves an existing entry as it is, so without overwrite the old value stays.
  const auto [entry, inserted] = charx.try_emplace(title, value);
  if (!inserted && overwrite) entry->second = value;
}

std::string ROUTE_FindAppInCharx(const CharxMap& charx) {
  return ROUTE_AskValueInCharx(charx, charx_title::kApplication);
}

std::string ROUTE_FindMemberNameInCharx(const CharxMap& charx) {
  return ROUTE_AskValueInCharx(charx, charx_title::kMemberName);
}

std::string ROUTE_FindPartNameInCharx(const CharxMap& charx) {
  return ROUTE_AskValueInCharx(charx, charx_title::kPartName);
}

std::string ROUTE_FindPartNumberInCharx(const CharxMap& charx) {
  return ROUTE_AskValueInCharx(charx, charx_title::kPartNumber);
}

std::string ROUTE_FindRefsetNameInCharx(const CharxMap& charx) {
  return ROUTE_AskValueInCharx(charx, charx_title::kReferenceSet);
}

std::string ROUTE_FindSymbolNameInCharx(const CharxMap& charx) {
  return ROUTE_AskValueInCharx(charx, charx_title::kSymbolPartName);
}

std::optional<double> ROUTE_FindElbowAngleInCharx(const CharxMap& charx) {
  const CharxValue* angle = ROUTE_FindByTitleInCharx(charx, charx_title::kElbowAngle);
  // Keeps a missing angle apart from an angle of 0, which text without a leading number also
  // gives.
  if (!angle) return std::nullopt;
  return angle->GetReal();
}

std::optional<Characteristic> ROUTE_AskPartIdCharx(const CharxMap& charx) {
  using namespace charx_title;
  // The order is the precedence. Presence alone decides, so an entry with an empty value still
  // hides the later titles.
  for (const char* title : {kStockPartId, kMemberName, kPartName}) {
    if (const auto found = charx.find(title); found != charx.end()) return *found;
  }
  return std::nullopt;
}

std::string ROUTE_SetStringDataFromPart(const CharxMap& charx) {
  if (charx.empty()) return nat110("None");
  // An empty part number counts as none and falls through to the identifying titles, whereas an
  // empty value found there is returned as it is.
  if (std::string number = ROUTE_FindPartNumberInCharx(charx); !number.empty()) return number;
  const std::optional<Characteristic> id = ROUTE_AskPartIdCharx(charx);
  return id ? id->second.GetString() : nat110("Unnamed");
}

bool ROUTE_DescribesOverstock(const CharxMap& charx) {
  return charx.contains(charx_title::kOverstockType);
}

bool ROUTE_allow_cut_elbow(const CharxMap& charx) {
  // Cutting is allowed unless the value spells FALSE in any case; a missing title reads as empty
  // text and so allows it.
  return !equals_ignoring_case(ROUTE_AskValueInCharx(charx, charx_title::kAllowCutElbow), "FALSE");
}
