// The lengths of electrical stock devices (wires, cables, shields): the length along their route,
// and the cut length that the route list gives, the length times the first connection's
// multiplier plus its offset. Multiplier and offset are texts of the connection, read as numbers
// from their start (0 where none can be read).
#pragma once

#include <string>

#include "host/system/tag.h"

/// The offset that gives a stock of `length`, cut with `multiplier`, the cut length `cut`.
double RLIST_get_cutlength_component(double length, double cut, double multiplier);

namespace KXS::Routing::Electrical {

double AskStockLength(Tag stock_device);
void SetStockLength(Tag stock_device, double length);
double AskCutLength(Tag stock_device);
void SetCutLength(Tag stock_device, double cut_length);

// The cross section that a stock device's definition gives it: a wire's gauge and type, a
// cable's round or flat section.
struct StockSize {
  double outer_diameter = 0.0;
  double gauge = 0.0;
  std::string wire_type;
  bool flat = false;
  double width = 0.0;
  double height = 0.0;
  double cover_thickness = 0.0;
  double wire_spacing = 0.0;
  int location = 0;
  bool operator==(const StockSize&) const = default;
};
StockSize AskStockSize(Tag stock_device);
void SetStockSize(Tag stock_device, const StockSize& size);
// The texts from which a stock device's cut length is computed: its first connection's, empty
// for a device without connections.
struct CutLengthData {
  std::string multiplier;
  std::string offset;
};
CutLengthData AskCutLengthData(Tag stock_device);
/// Gives each connection of the device the two texts.
void SetCutLengthData(Tag stock_device, const CutLengthData& data);
/// Recomputes the cut length from the length and the multiplier and offset of the first
/// connection, which an unconnected device reads as empty.
void UpdateCutLength(Tag stock_device);
/// The number at the start of the text, as the route list reads it; 0 where there is none.
double ReadListNumber(const std::string& text);

}  // namespace KXS::Routing::Electrical

/// Recorded: brings the stock that shows the device in the graphics window in line with its stock
/// definition; `refresh` redraws it too.
void ELEC_update_stock(Tag stock_device, bool refresh);

/// The length that a route wire keeps for itself.
double ROUTE_wire_ask_length(Tag wire);
void ROUTE_wire_set_length(Tag wire, double length);
