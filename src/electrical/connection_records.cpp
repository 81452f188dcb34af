// The connection records of the wizards: their defaults, their names and their numeric fields.
#include "electrical/connection_record.h"
#include "enav/enav.h"
#include "enav/enav_module_root.h"
#include "host/geometry/expressions.h"
#include "host/part/context.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/system/text.h"

namespace {

namespace electrical = KXS::Routing::Electrical;

// The number of the last connection name taken in this process.
int connection_counter = 0;

struct CutLengthTexts {
  std::string multiplier;
  std::string offset;
};

// The texts of the configuration that the navigators hold, or of the application view's while
// they hold none (in batch, or before one is first opened).
CutLengthTexts configured_cut_length() {
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  const ELEC_config_s* loaded = root ? root->GetConfigurationData() : nullptr;
  const ELEC_config_s config = loaded ? *loaded : ELEC_load_cfg_file();
  return {ELEC_ask_cfg_multiplier(config), ELEC_ask_cfg_offset(config)};
}

}  // namespace

std::string ROUTE_conn_wiz_next_connection_name() {
  // The counter restarts when a record is released unused, so it would hand out again the name
  // of a connection made before, shown in the navigator or not: such names are passed over.
  std::string name;
  do {
    name = formatted("Connection_%d", ++connection_counter);
  } while (ELEC_is_connection_name_taken(name));
  return name;
}

ConnectionWizardHandle ROUTE_conn_wiz_data_alloc() {
  auto data = std::make_unique<ROUTE_conn_wiz_data_s>();
  data->connection.name = ROUTE_conn_wiz_next_connection_name();
  const CutLengthTexts cut_length = configured_cut_length();
  data->wire.multiplier = data->cable.multiplier = cut_length.multiplier;
  data->wire.offset = data->cable.offset = cut_length.offset;
  return data;
}

void ROUTE_conn_wiz_data_free(ConnectionWizardHandle& handle, bool reset_counter) {
  handle.reset();
  if (reset_counter) connection_counter = 0;
}

void ROUTE_conn_wiz_comp_init(ROUTE_conn_wiz_comp_s& record) { record = {}; }

std::optional<double> route_conn_wiz_check_length_text(std::string_view text) {
  if (trimmed(text).empty()) return std::nullopt;  // a field left empty holds no length
  try {
    const double value = EXP_ask_value_of_exp_str(CONTEXT_ask_work_part(), text);
    if (value < -ROUTE_ask_length_tolerance()) return std::nullopt;
    return value;
  } catch (const KXS::Error::Severe&) {
    return std::nullopt;  // the field keeps what it held, without a word
  }
}
