// The columns of the electrical navigators: one for each field of the route list's display format,
// owned by the module root. A column's kind tells the nodes whether and how its cells are edited.
#pragma once

#include <string>
#include <string_view>

#include "enav/enav_schema.h"
#include "host/ui/navigators.h"
#include "lumvar/export.h"

namespace KXS {

class ENAV_module_root;
class ENAV_base;

/// Kept as the column's type. Every field that the route list does not know is a user property.
enum class ColumnKind {
  kUniqueId = 0,
  kOd = 1,
  kLength = 2,
  kWidth = 3,
  kHeight = 4,
  kGauge = 5,
  kLinearDensity = 6,
  kMinBendRadius = 7,
  kCrossSection = 8,
  kType = 9,
  kWireSpacing = 10,
  kCoverThickness = 11,
  kCableLocation = 12,
  kCutLength = 13,
  kColorRgb = 14,
  kColor = 15,
  kPartName = 16,
  kPartNumber = 17,
  kCompType = 18,
  kConnectorId = 19,
  kOccurrence = 20,
  kFabrication = 21,  // and the system level
  kRouted = 22,
  kMinLengthAllowed = 23,
  kMaxLengthAllowed = 24,
  kFromComponent = 25,
  kFromConnector = 26,
  kFromPort = 27,
  kToComponent = 28,
  kToConnector = 29,
  kToPort = 30,
  kCableId = 32,
  kMultiplier = 33,
  kOffset = 34,
  kUserProperty = 35,
};

class LUMVAR_API ENAV_column : public om::Stored<ENAV_column, NAV_column> {
 public:
  /// The route-list field that the column shows.
  std::string GetPropertyName() const { return property_name_; }
  void SetPropertyName(std::string_view name) const;
  ColumnKind AskKind() const { return static_cast<ColumnKind>(ask_type()); }

 private:
  std::string property_name_;
};

struct ENAV_columnFactory {
  /// A new column of the session, owned by whoever stores it in the module root.
  static const ENAV_column& object();
};

/// Compares exactly, case and all.
ColumnKind ENAV_ask_field_column_kind(std::string_view field_name);
/// Every column is sortable, may come first and is shown.
void ENAV_init_column(const ENAV_column& column, ColumnKind kind, int width, std::string_view title,
                      std::string_view field_name);
/// The columns of the list's display fields, in place of those the root had for the list.
void ENAV_build_columns(const ENAV_module_root& root, ElectricalList list);
/// Stores the widths that the user gave the columns that the navigator's tree shows.
void ENAV_record_column_widths(const ENAV_base* navigator);

}  // namespace KXS
