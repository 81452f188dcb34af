// Takes and releases the connection records of the wizards, and checks their numeric fields.
#include "console/fixtures.h"
#include "electrical/connection_commit.h"
#include "electrical/connection_record.h"
#include "host/system/text.h"

namespace {

using console::Words;

ConnectionWizardHandle handle;

ROUTE_conn_wiz_comp_s& end_of(const std::string& end) {
  if (end == "from") return handle->from_comp;
  if (end == "to") return handle->to_comp;
  if (end == "via")
    return handle->intermediates.empty() ? handle->intermediates.emplace_back()
                                         : handle->intermediates.back();
  throw host::Mistake{"no end " + end};
}

void set_component_field(ROUTE_conn_wiz_comp_s& record, const std::string& field,
                         const std::string& value) {
  if (field == "unique_id")
    record.unique_id = value;
  else if (field == "connector_id")
    record.connector_id = value;
  else if (field == "pin_name")
    record.pin_name = value;
  else
    throw host::Mistake{"no component field " + field};
}

// FIELD VALUE pairs, a component's as from.FIELD, to.FIELD or via.FIELD; "-" gives an empty text.
void set_fields(Words& words) {
  if (!handle) throw host::Mistake{"no connection record"};
  while (!words.empty()) {
    const std::string field = words.text();
    if (field.ends_with(".comp_tag")) {
      end_of(field.substr(0, field.find('.'))).comp_tag = words.object();
      continue;
    }
    std::string value = words.text();
    if (value == "-") value.clear();
    if (const auto dot = field.find('.'); dot != std::string::npos) {
      const std::string owner = field.substr(0, dot);
      const std::string name = field.substr(dot + 1);
      if (owner == "wire" && name == "multiplier")
        handle->wire.multiplier = value;
      else if (owner == "wire" && name == "offset")
        handle->wire.offset = value;
      else if (owner == "wire" && name == "gauge")
        handle->wire.gauge = std::stod(value);
      else if (owner == "wire" && name == "color")
        handle->wire.color = value;
      else if (owner == "cable" && name == "multiplier")
        handle->cable.multiplier = value;
      else if (owner == "cable" && name == "offset")
        handle->cable.offset = value;
      else if (owner == "cable" && name == "part_name")
        handle->cable.part_name = value;
      else
        set_component_field(end_of(owner), name, value);
    } else if (field == "name") {
      handle->connection.name = value;
    } else if (field == "fabrication") {
      handle->connection.fabrication = value;
    } else if (field == "stock_type") {
      handle->connection.stock_type = ConnectionStockType{std::stoi(value)};
    } else if (field == "length") {
      handle->connection.length = std::stod(value);
    } else if (field == "cut_length") {
      handle->connection.cut_length = std::stod(value);
    } else {
      throw host::Mistake{"no field " + field};
    }
  }
}

std::string component_text(const ROUTE_conn_wiz_comp_s& record) {
  return formatted("\"%s\" \"%s\" pin \"%s\" type %d", record.unique_id, record.connector_id,
                   record.pin_name, static_cast<int>(record.comp_type));
}

void show_record(Words& words) {
  if (!handle) {
    host::notice("no connection record");
    return;
  }
  host::notice(formatted("name \"%s\" stock_type %d", handle->connection.name,
                         static_cast<int>(handle->connection.stock_type)));
  host::notice(formatted("wire multiplier \"%s\" offset \"%s\"", handle->wire.multiplier,
                         handle->wire.offset));
  host::notice(formatted("cable multiplier \"%s\" offset \"%s\"", handle->cable.multiplier,
                         handle->cable.offset));
  if (!words.accept("all")) return;
  host::notice(formatted("fabrication \"%s\" length %g cut_length %g",
                         handle->connection.fabrication, handle->connection.length,
                         handle->connection.cut_length));
  host::notice("from " + component_text(handle->from_comp));
  host::notice("to " + component_text(handle->to_comp));
  for (const ROUTE_conn_wiz_comp_s& via : handle->intermediates) {
    host::notice("via " + component_text(via));
  }
  host::notice(formatted("wire gauge %g color \"%s\"", handle->wire.gauge, handle->wire.color));
  std::string further;
  for (const UF_EPLIB_charx_s& charx : handle->wire.charx) further += " " + charx.title;
  if (!further.empty()) host::notice("wire further characteristics:" + further);
}

const console::Verb kVerbs[] = {
    {"connection-record", "", "take a new connection record, as a wizard's command does",
     [](Words&) { handle = ROUTE_conn_wiz_data_alloc(); }},
    {"release connection-record", "[reset]", "release the connection record",
     [](Words& words) { ROUTE_conn_wiz_data_free(handle, words.accept("reset")); }},
    {"set connection-record", "FIELD VALUE...", "fill in fields of the connection record",
     set_fields},
    {"show connection-record", "[all]", "the name and cut-length texts of the record, or all",
     show_record},
    {"create-connection-from-record", "[selected DEVICE] [harness HARNESS] [as NICKNAME]",
     "create and route the connection that the record describes",
     [](Words& words) {
       const Tag selected = words.accept("selected") ? words.object() : kNullTag;
       const Tag harness = words.accept("harness") ? words.object() : kNullTag;
       Tag device = kNullTag;
       console::run_audited(
           [&] { device = UI_ELEC_create_connection_from_record(selected, harness, *handle); });
       if (device) words.name_if_asked(device);
     }},
    {"edit-connection-from-record", "DEVICE [harness HARNESS]",
     "apply the connection record to the stock device",
     [](Words& words) {
       const Tag device = words.object();
       const Tag harness = words.accept("harness") ? words.object() : kNullTag;
       console::run_audited([&] { UI_ELEC_edit_connection_from_record(device, harness, *handle); });
     }},
    {"apply-stock-record", "DEVICE", "apply the record's lengths and stock to the stock device",
     [](Words& words) {
       const Tag device = words.object();
       console::run_audited([&] { UI_ELEC_apply_stock_record(device, *handle); });
     }},
    {"connection-record-from", "DEVICE", "take a connection record filled from a stock device",
     [](Words& words) { handle = UI_ELEC_new_connection_record_from_device(words.object()); }},
    {"check-length-text", "TEXT", "the value that a wizard's numeric field takes from TEXT",
     [](Words& words) {
       const auto value = route_conn_wiz_check_length_text(words.text());
       host::notice(value ? formatted("%g", *value) : std::string{"ignored"});
     }},
};

}  // namespace
