// Takes and releases the connection records of the wizards, and checks their numeric fields.
#include "console/fixtures.h"
#include "electrical/connection_record.h"
#include "host/system/text.h"

namespace {

using console::Words;

ConnectionWizardHandle handle;

void show_record(Words&) {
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
}

const console::Verb kVerbs[] = {
    {"connection-record", "", "take a new connection record, as a wizard's command does",
     [](Words&) { handle = ROUTE_conn_wiz_data_alloc(); }},
    {"release connection-record", "[reset]", "release the connection record",
     [](Words& words) { ROUTE_conn_wiz_data_free(handle, words.accept("reset")); }},
    {"show connection-record", "", "the name and cut-length texts of the record", show_record},
    {"check-length-text", "TEXT", "the value that a wizard's numeric field takes from TEXT",
     [](Words& words) {
       const auto value = route_conn_wiz_check_length_text(words.text());
       host::notice(value ? formatted("%g", *value) : std::string{"ignored"});
     }},
};

}  // namespace
