// The navigators' columns: one for each field of the list's display format, with the kind that
// its field name gives it.
#include "enav/enav_column.h"

#include <utility>

#include "enav/enav.h"
#include "host/routing/electrical/configuration.h"

namespace KXS {
namespace {

// The route list's format gives a width in characters; a column's width is 12 times larger.
constexpr int kColumnWidthPerCharacter = 12;

// Tried in this order: the first name that matches gives the kind.
constexpr std::pair<std::string_view, ColumnKind> kFieldKinds[] = {
    {"unique_id", ColumnKind::kUniqueId},
    {"od", ColumnKind::kOd},
    {"length", ColumnKind::kLength},
    {"width", ColumnKind::kWidth},
    {"height", ColumnKind::kHeight},
    {"gauge", ColumnKind::kGauge},
    {"linear_density", ColumnKind::kLinearDensity},
    {"min_bend_rad", ColumnKind::kMinBendRadius},
    {"cross_section", ColumnKind::kCrossSection},
    {"type", ColumnKind::kType},
    {"wire_spacing", ColumnKind::kWireSpacing},
    {"cover_thickness", ColumnKind::kCoverThickness},
    {"cable_location", ColumnKind::kCableLocation},
    {"cut_length", ColumnKind::kCutLength},
    {"color_rgb", ColumnKind::kColorRgb},
    {"color", ColumnKind::kColor},
    {"part_name", ColumnKind::kPartName},
    {"part_number", ColumnKind::kPartNumber},
    {"comp_type", ColumnKind::kCompType},
    {"connector_id", ColumnKind::kConnectorId},
    {"occur", ColumnKind::kOccurrence},
    {"fabrication", ColumnKind::kFabrication},
    {"system_level", ColumnKind::kFabrication},
    {"routed", ColumnKind::kRouted},
    {"min_len_allowed", ColumnKind::kMinLengthAllowed},
    {"max_len_allowed", ColumnKind::kMaxLengthAllowed},
    {"from_comp", ColumnKind::kFromComponent},
    {"from_conn", ColumnKind::kFromConnector},
    {"from_port", ColumnKind::kFromPort},
    {"to_comp", ColumnKind::kToComponent},
    {"to_conn", ColumnKind::kToConnector},
    {"to_port", ColumnKind::kToPort},
    {"cable_id", ColumnKind::kCableId},
    {"multiplier", ColumnKind::kMultiplier},
    {"offset", ColumnKind::kOffset},
};

}  // namespace

void ENAV_column::SetPropertyName(std::string_view name) const {
  om::edit<ENAV_column>(tag())->property_name_ = name;
}

const ENAV_column& ENAV_columnFactory::object() {
  return om::read<ENAV_column>(om::create(kNullTag, ENAV_column{}));
}

ColumnKind ENAV_ask_field_column_kind(std::string_view field_name) {
  for (const auto& [name, kind] : kFieldKinds) {
    if (name == field_name) return kind;
  }
  return ColumnKind::kUserProperty;
}

void ENAV_init_column(const ENAV_column& column, ColumnKind kind, int width, std::string_view title,
                      std::string_view field_name) {
  column.set_type(static_cast<int>(kind));
  column.set_title(title);
  column.SetPropertyName(field_name);
  column.set_sortable(true);
  column.set_can_be_first(true);
  column.set_width(width);
  column.set_shown(true);
}

void ENAV_build_columns(const ENAV_module_root& root, ElectricalList list) {
  std::vector<const ENAV_column*> columns;
  for (const RLIST_fmt_fld& field : ELEC_get_list_display_orders(list)) {
    const ENAV_column& column = ENAV_columnFactory::object();
    ENAV_init_column(column, ENAV_ask_field_column_kind(field.name),
                     field.width * kColumnWidthPerCharacter, field.title, field.name);
    columns.push_back(&column);
  }
  root.SetColumnData(list, columns);
}

void ENAV_record_column_widths(const ENAV_base* navigator) {
  const TL_tree_list* tree = navigator ? navigator->GetTreeList() : nullptr;
  const ENAV_module_root* root = ENAV_ask_module_root();
  if (!tree || !root) return;
  for (const ENAV_column* column : root->GetColumnData(navigator->GetListType())) {
    if (column->ask_tl_column() != -1) NAV_record_column_width(*tree, *column);
  }
}

}  // namespace KXS
