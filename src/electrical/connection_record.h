// The records of one electrical connection as the connection, component and stock wizards edit it:
// the connection, its From, To and intermediate components, and its wire and cable stock. Also the
// answers of the wizard entries and the check of their numeric fields.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "electrical/component_record.h"
#include "host/routing/legacy_characteristics.h"

// What a connection is realised by.
enum class ConnectionStockType { kWire = 0, kCable = 1, kShield = 2, kNone = 3 };
enum class WireClass { kRegular = 0, kStowed = 1, kTwisted = 2 };
enum class CableCrossSection { kCircular = 0, kFlat = 1 };

// How a wizard entry ended.
enum class WizardResult { kFinish = 0, kCancel = 1, kNext = 2, kBack = 3, kOther = -1 };

inline constexpr int kDefaultDisplayColor = 1;

struct ROUTE_conn_wiz_conn_s {
  std::string name;  ///< its unique id in the route lists
  std::string fabrication;
  ConnectionStockType stock_type = ConnectionStockType::kWire;
  double length = 0.0;
  double cut_length = 0.0;
  bool edit_intermediates = false;
};

struct ROUTE_conn_wiz_wire_s {
  std::string part_name;
  std::string part_number;
  std::string type;
  std::string color;
  double od = 0.0;
  std::string multiplier;  ///< an expression text, as typed
  std::string offset;
  double gauge = 0.0;
  int display_color = kDefaultDisplayColor;
  WireClass wire_class = WireClass::kRegular;
  std::vector<UF_EPLIB_charx_s> charx;  ///< further characteristics of the library part
};

struct ROUTE_conn_wiz_cable_s {
  std::string part_name;
  std::string part_number;
  std::string color;
  CableCrossSection cable_type = CableCrossSection::kCircular;
  std::string multiplier;
  std::string offset;
  double od = 0.0;
  double width = 0.0;
  double height = 0.0;
  double cover_thickness = 0.0;
  double wire_spacing = 0.0;
  int display_color = kDefaultDisplayColor;
  int location = 0;  ///< of a flat cable
  std::vector<UF_EPLIB_charx_s> charx;
};

struct ROUTE_conn_wiz_data_s {
  ROUTE_conn_wiz_conn_s connection;
  ROUTE_conn_wiz_comp_s from_comp;
  ROUTE_conn_wiz_comp_s to_comp;
  ROUTE_conn_wiz_wire_s wire;    ///< the stock of a wire connection
  ROUTE_conn_wiz_cable_s cable;  ///< the stock of a cable or shield connection
  /// From the From side to the To side; empty until the wizard needs one.
  std::vector<ROUTE_conn_wiz_comp_s> intermediates;
  bool has_previous = false;  ///< a command over several items: an earlier one exists
  bool has_next = false;      ///< and a later one
  bool edit = false;          ///< an Edit wizard, not a Create wizard
};

/// What the commands hold while a wizard edits a connection; null once released.
using ConnectionWizardHandle = std::unique_ptr<ROUTE_conn_wiz_data_s>;

/// A record with the defaults: the next free connection name, the configuration's cut-length
/// multiplier and offset for both stocks.
ConnectionWizardHandle ROUTE_conn_wiz_data_alloc();
/// With `reset_counter` the next connection name is numbered from 1 again.
void ROUTE_conn_wiz_data_free(ConnectionWizardHandle& handle, bool reset_counter);
void ROUTE_conn_wiz_comp_init(ROUTE_conn_wiz_comp_s& record);

/// "Connection_<n>" for the next number of the process that no connection of the work part is
/// named already.
std::string ROUTE_conn_wiz_next_connection_name();

/// The value of a numeric field's text, an expression of the work part; nothing when it cannot be
/// evaluated or lies below minus the length tolerance.
std::optional<double> route_conn_wiz_check_length_text(std::string_view text);
