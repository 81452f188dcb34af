// The routing preferences of the piping tools, and the markers of the piping rules.
#include <functional>
#include <map>

#include "host/geometry/annotation_text.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/piping.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "routing/piping/user_preferences.h"

namespace {

// Holds the piping tools' preferences and the missing-preference warning in function-local
// statics, which come into being at first use and last for the whole process. The setters in
// namespace host fill them, and the tools read them through ROUTE_ask_user_preferences. Apart from
// that, it creates conflict markers as label annotations, with their text also stored as numbered
// attributes, and works out where an object's marker belongs. Preference names match without
// regard to case.
std::map<std::string, std::vector<std::string>, LessIgnoringCase>& preferences() {
  static std::map<std::string, std::vector<std::string>, LessIgnoringCase> stored;
  return stored;
}

std::function<void(std::string_view)>& missing_preference_warning() {
  static std::function<void(std::string_view)> warn;
  return warn;
}

// The width of the numbers that order a marker's lines after its title.
constexpr int kLineNumberWidth = 4;
// Zero padding keeps the titles in line order when they are sorted as text: "PRV_LINE_0002" comes
// before "PRV_LINE_0010".
constexpr char kLineTitleFormat[] = "PRV_LINE_%04d";
static_assert(sizeof(kLineTitleFormat) > kLineNumberWidth);

}  // namespace

namespace host {

void set_user_preference(std::string_view name, std::vector<std::string> values) {
  // The map never holds an empty list, so in a query an erased preference looks the same as one
  // that was never set.
  if (values.empty()) {
    preferences().erase(std::string{name});
  } else {
    preferences()[std::string{name}] = std::move(values);
  }
}

void set_missing_preference_warning(std::function<void(std::string_view)> warn) {
  missing_preference_warning() = std::move(warn);
}

void warn_of_missing_preference(std::string_view name) {
  // Calling an empty std::function throws, so without an installed warning the call does nothing.
  if (missing_preference_warning()) missing_preference_warning()(name);
}

}  // namespace host

std::vector<std::string> ROUTE_ask_user_preferences(std::string_view name) {
  const auto found = preferences().find(name);
  return found == preferences().end() ? std::vector<std::string>{} : found->second;
}

Tag PIP_UTL_create_conflict_marker(std::string_view prefix, const Vec3& position,
                                   std::string_view label, std::string_view title,
                                   const std::vector<std::string>& lines) {
  const Tag marker = ANN_create_text_annotation(RM_ask_current_part(), AnnotationKind::kLabel,
                                                position, {std::string{label} + " "});
  KXS::Attr::UserName::Set(marker, std::string{kConflictMarkerName} + std::string{prefix});
  using KXS::Routing::AttributesManager::SetAttribute;
  // Number 0 is kept for the title, so the first entry of lines becomes number 1.
  SetAttribute(marker, formatted(kLineTitleFormat, 0), std::string{title});
  for (std::size_t line = 0; line < lines.size(); ++line) {
    SetAttribute(marker, formatted(kLineTitleFormat, line + 1), lines[line]);
  }
  return marker;
}

Vec3 PIP_UTL_marker_position(Tag object) {
  if (KXS::Routing::IsStock(object)) {
    const Tag segment = ROUTE_stock_ask_first_segment(object);
    // Stock without segments, like any object that is neither stock nor a part occurrence, gets a
    // default Vec3 and no error.
    if (segment == kNullTag) return {};
    const auto [start, end] = KXS::Routing::GetEndPoints(segment);
    return (start + end) * 0.5;
  }
  if (OCC_is_part_occurrence(object)) return OCC_ask_transform_in_work(object).origin;
  return {};
}
