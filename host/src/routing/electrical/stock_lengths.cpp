// The lengths and cut lengths of electrical stock devices.
#include "host/routing/electrical/stock_lengths.h"

#include <cstdlib>

#include "host/routing/electrical/connections.h"
#include "routing/electrical/model.h"
#include "routing/model/wire.h"
#include "system/call_text.h"

using namespace host::electrical;
namespace electrical = KXS::Routing::Electrical;

// Length, cut length and size are kept on the stock device, while the multiplier and offset sit on
// its logical connections and are read as text. The cut length is length times multiplier plus
// offset; this function solves that for the offset, so length 10, cut 17 and multiplier 1.5 give
// 2. The setters do not work out the cut length again themselves, which is left to
// UpdateCutLength.
double RLIST_get_cutlength_component(double length, double cut, double multiplier) {
  return cut - length * multiplier;
}

// atof takes the leading number and ignores what follows, so 2.5mm gives 2.5, while empty or
// non-numeric text gives 0 without an error.
double electrical::ReadListNumber(const std::string& text) { return std::atof(text.c_str()); }

double electrical::AskStockLength(Tag stock_device) {
  return om::read<ElectricalStockDevice>(stock_device).length;
}

void electrical::SetStockLength(Tag stock_device, double length) {
  change_device<ElectricalStockDevice>(
      stock_device, [&](ElectricalStockDevice& device) { device.length = length; });
}

double electrical::AskCutLength(Tag stock_device) {
  return om::read<ElectricalStockDevice>(stock_device).cut_length;
}

void electrical::SetCutLength(Tag stock_device, double cut_length) {
  change_device<ElectricalStockDevice>(
      stock_device, [&](ElectricalStockDevice& device) { device.cut_length = cut_length; });
}

electrical::StockSize electrical::AskStockSize(Tag stock_device) {
  return om::read<ElectricalStockDevice>(stock_device).size;
}

void electrical::SetStockSize(Tag stock_device, const StockSize& size) {
  change_device<ElectricalStockDevice>(stock_device,
                                       [&](ElectricalStockDevice& device) { device.size = size; });
}

electrical::CutLengthData electrical::AskCutLengthData(Tag stock_device) {
  // The first connection speaks for the whole device; SetCutLengthData writes the same pair to
  // each connection, which keeps that answer valid.
  const Tag connection = host::first_of(GetLogicalConnections(stock_device));
  if (!connection) return {};
  return {AskMultiplier(connection), AskOffset(connection)};
}

void electrical::SetCutLengthData(Tag stock_device, const CutLengthData& data) {
  for (const Tag connection : GetLogicalConnections(stock_device)) {
    SetMultiplier(connection, data.multiplier);
    SetOffset(connection, data.offset);
  }
}

void electrical::UpdateCutLength(Tag stock_device) {
  const Tag connection = host::first_of(GetLogicalConnections(stock_device));
  // Without a connection both texts are empty and read as 0, so the cut length becomes 0. Length
  // 10 with multiplier 1.5 and offset 2 gives 17.
  const double multiplier = ReadListNumber(connection ? AskMultiplier(connection) : "");
  const double offset = ReadListNumber(connection ? AskOffset(connection) : "");
  change_device<ElectricalStockDevice>(stock_device, [&](ElectricalStockDevice& device) {
    device.cut_length = device.length * multiplier + offset;
  });
}

double ROUTE_wire_ask_length(Tag wire) { return om::read<host::Wire>(wire).length; }

void ROUTE_wire_set_length(Tag wire, double length) { om::edit<host::Wire>(wire)->length = length; }

void ELEC_update_stock(Tag stock_device, bool refresh) {
  host::record(host::call_text("ELEC_update_stock", stock_device, refresh));
}
