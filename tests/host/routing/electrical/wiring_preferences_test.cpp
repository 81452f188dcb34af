// The electrical settings of an application view: off without a view, as the file sets them with.
#include <gtest/gtest.h>

#include "host/routing/electrical/wiring_preferences.h"
#include "routing/site/application_view.h"

namespace {

TEST(ElectricalViewSettings, ReadAsOffWithoutAView) {
  const AppView* none = nullptr;
  EXPECT_FALSE(ROUTE_ask_app_view_highlight_stock(none));
  EXPECT_FALSE(ROUTE_ask_app_view_highlight_wire_path(none));
  EXPECT_FALSE(ROUTE_ask_app_view_auto_route_level_option(none));
  EXPECT_EQ(ROUTE_ask_app_view_auto_route_stock_style_option(none), StockStyle::kCenterline);
  EXPECT_FALSE(ROUTE_ask_app_view_report_errors(none));
  EXPECT_FALSE(ROUTE_ask_app_view_electrical_flags(none).quorex_connected);
  EXPECT_FALSE(ROUTE_ask_app_view_electrical_flags(none).allow_navigator_column_edit);
  EXPECT_EQ(ROUTE_ask_app_view_default_harness_name(none), "");
  EXPECT_EQ(ROUTE_ask_app_view_route_list_configuration(none), "kxroute_elec.cfg");
}

TEST(ElectricalViewSettings, AreOptionsOfTheViewFile) {
  AppView view;
  const std::pair<const char*, const char*> options[] = {
      {"highlight-stock", "on"},
      {"highlight-wire-path", "on"},
      {"auto-route-pin-level", "on"},
      {"stock-style", "1"},
      {"quorex-connected", "on"},
      {"allow-navigator-column-edit", "on"},
      {"default-harness-name", "Main"},
      {"connection-display-format", "wires"},
      {"component-import-format", "parts"},
  };
  for (const auto& [name, value] : options)
    EXPECT_TRUE(host::set_option(view, name, value)) << name;
  EXPECT_TRUE(ROUTE_ask_app_view_highlight_stock(&view));
  EXPECT_TRUE(ROUTE_ask_app_view_highlight_wire_path(&view));
  EXPECT_TRUE(ROUTE_ask_app_view_auto_route_level_option(&view));
  EXPECT_EQ(ROUTE_ask_app_view_auto_route_stock_style_option(&view), StockStyle::kSimple);
  EXPECT_TRUE(ROUTE_ask_app_view_electrical_flags(&view).quorex_connected);
  EXPECT_TRUE(ROUTE_ask_app_view_electrical_flags(&view).allow_navigator_column_edit);
  EXPECT_EQ(ROUTE_ask_app_view_default_harness_name(&view), "Main");
  EXPECT_EQ(ROUTE_ask_app_view_route_list_formats(&view, 1).display, "wires");
  EXPECT_EQ(ROUTE_ask_app_view_route_list_formats(&view, 2).import, "parts");
  EXPECT_FALSE(host::set_option(view, "stock-style", "2"));
}

}  // namespace
