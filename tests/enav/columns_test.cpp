// The navigators' columns: the kind that a field name gives, and the columns that the module root
// keeps for each list.
#include <gtest/gtest.h>

#include "console/verbs.h"
#include "enav/enav.h"
#include "host/routing/electrical/configuration.h"

namespace {

using KXS::ColumnKind;
using KXS::ElectricalList;

TEST(NavigatorColumns, TakeTheirKindFromTheFieldNameExactly) {
  const std::pair<const char*, ColumnKind> cases[] = {
      {"unique_id", ColumnKind::kUniqueId},      {"cut_length", ColumnKind::kCutLength},
      {"fabrication", ColumnKind::kFabrication}, {"system_level", ColumnKind::kFabrication},
      {"routed", ColumnKind::kRouted},           {"to_port", ColumnKind::kToPort},
      {"cable_id", ColumnKind::kCableId},        {"multiplier", ColumnKind::kMultiplier},
      {"offset", ColumnKind::kOffset},           {"Offset", ColumnKind::kUserProperty},
      {"colour", ColumnKind::kUserProperty},     {"", ColumnKind::kUserProperty},
  };
  for (const auto& [field, kind] : cases) {
    EXPECT_EQ(KXS::ENAV_ask_field_column_kind(field), kind) << '"' << field << '"';
  }
}

TEST(NavigatorColumns, AreTwelveTimesAsWideAsTheirFieldsAndKeptForEachList) {
  console::perform("new part columns");
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  ASSERT_TRUE(root);
  KXS::ENAV_build_columns(*root, ElectricalList::kComponents);
  const auto components = root->GetColumnData(ElectricalList::kComponents);

  KXS::ENAV_build_columns(*root, ElectricalList::kConnections);
  const RLIST_fmt_flds fields = ELEC_get_list_display_orders(ElectricalList::kConnections);
  const auto connections = root->GetColumnData(ElectricalList::kConnections);
  ASSERT_EQ(connections.size(), fields.size());
  for (std::size_t index = 0; index < fields.size(); ++index) {
    EXPECT_EQ(connections[index]->ask_title(), fields[index].title);
    EXPECT_EQ(connections[index]->GetPropertyName(), fields[index].name);
    EXPECT_EQ(connections[index]->ask_width(), fields[index].width * 12);
    EXPECT_EQ(connections[index]->AskKind(), KXS::ENAV_ask_field_column_kind(fields[index].name));
  }
  EXPECT_EQ(root->GetColumnData(ElectricalList::kComponents), components);

  const Tag replaced = connections.front()->tag();
  KXS::ENAV_build_columns(*root, ElectricalList::kConnections);
  EXPECT_FALSE(om::is_alive(replaced));
}

}  // namespace
