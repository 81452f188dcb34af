// The session's modes are settings.
#include "host/system/runtime_environment.h"

#include "system/settings.h"

namespace {

host::Setting<bool> batch{"batch", false};
host::Setting<bool> pdm{"pdm", false};
host::Setting<bool> mode_5hx{"next-gen.5hx", false};
host::Setting<bool> mechanical_assemblies{"next-gen.mechanical-assemblies", false};
host::Setting<bool> electrical_assemblies{"next-gen.electrical-assemblies", false};

}  // namespace

bool TROV_in_batch() { return batch.value; }

bool RTENV_ask_kxmanager_active() { return pdm.value; }

bool RTENV_is_next_gen_routing_enabled() {
  return RTENV_is_5hx_routing_enabled() || RTENV_is_next_gen_assemblies_routing_enabled();
}

bool RTENV_is_5hx_routing_enabled() { return mode_5hx.value; }

bool RTENV_is_next_gen_assemblies_routing_enabled() {
  return mechanical_assemblies.value || electrical_assemblies.value;
}

bool RTENV_is_next_gen_assemblies_routing_mechanical_enabled() {
  return mechanical_assemblies.value;
}

bool RTENV_is_next_gen_assemblies_routing_electrical_enabled() {
  return electrical_assemblies.value;
}
