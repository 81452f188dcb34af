#include "electrical/connection_summary.h"

#include <gtest/gtest.h>

#include "host/system/text.h"

namespace {

using KXS::Routing::Electrical::ComponentType;

ROUTE_conn_wiz_data_s wire_connection() {
  ROUTE_conn_wiz_data_s data;
  data.connection = {.name = "W1", .fabrication = "H1", .cut_length = 115};
  data.from_comp = {.unique_id = "", .connector_id = "J1", .pin_name = "1"};
  data.to_comp = {.part_name = "plug", .unique_id = "X2", .comp_type = ComponentType::kDevice};
  data.intermediates.emplace_back();
  data.wire = {.multiplier = "1.1", .offset = "5", .wire_class = WireClass::kTwisted};
  return data;
}

// Labels and values keep the marks that the translation lookup is handed.
std::string lines_of(const std::vector<std::string>& lines) { return joined(lines, "|"); }

TEST(ConnectionSummary, ListsTheConnectionItsComponentsAndItsWire) {
  EXPECT_EQ(
      lines_of(route_conn_wiz_summary_lines(wire_connection(), false)),
      "**** Connection Properties **** \r|Name: W1\r|##01Fabrication: H1\r|Stock Type: ##04Wire\r|"
      "Cut Length: 115.000000\r|"
      "**** From Component Properties **** \r|##784Type: Connector\r|Connector ID: J1\r|"
      "Pin Name: 1\r|"
      "**** To Component Properties **** \r|Part Name: plug\r|##783Type: Device\r|"
      "Unique ID: X2\r|"
      "**** Intermediate Component Properties **** \r|"
      "**** Wire Properties **** \r|Outer Diameter: 0.000000\r|Multiplier: 1.1\r|"
      "Offset: 5\r|Gauge: 0.000000\r|Class: Twisted\r");
}

TEST(ConnectionSummary, StockOnlyLeavesOutTheComponentsAndNoneHasNoStock) {
  ROUTE_conn_wiz_data_s data = wire_connection();
  data.connection.name.clear();
  data.connection.stock_type = ConnectionStockType::kNone;
  EXPECT_EQ(lines_of(route_conn_wiz_summary_lines(data, true)),
            "**** Connection Properties **** \r|##01Fabrication: H1\r|Stock Type: ##428None\r|"
            "Cut Length: 115.000000\r");
}

TEST(ConnectionSummary, AFlatShieldGivesItsSection) {
  ROUTE_conn_wiz_data_s data = wire_connection();
  data.connection.stock_type = ConnectionStockType::kShield;
  data.cable = {.color = "red",
                .cable_type = CableCrossSection::kFlat,
                .multiplier = "1",
                .offset = "0",
                .width = 4,
                .location = 2};
  const std::vector<std::string> lines = route_conn_wiz_summary_lines(data, true);
  EXPECT_EQ(lines_of({lines.begin() + 5, lines.end()}),
            "**** Shield Properties **** \r|Color: red\r|multiplier: 1\r|offset: 0\r|"
            "Cross-section Type: ##15Flat\r|Outer Diameter: 0.000000\r|Width: 4.000000\r|"
            "Height: 0.000000\r|Cover Thickness: 0.000000\r|Wire Spacing: 0.000000\r|"
            "##101Location: 2\r");
}

// A real reads as "%f" writes it, rounded to six decimals, however large or small.
TEST(ConnectionSummary, RealsReadAsSixDecimals) {
  for (const double gauge : {2.0000005, 0.1234565, -0.0, -7.25, 1e22, 5e-7, 123456.7890125}) {
    ROUTE_conn_wiz_data_s data = wire_connection();
    data.wire.gauge = gauge;
    const std::vector<std::string> lines = route_conn_wiz_summary_lines(data, true);
    EXPECT_EQ(lines.at(lines.size() - 2), formatted("Gauge: %f\r", gauge)) << gauge;
  }
}

}  // namespace
