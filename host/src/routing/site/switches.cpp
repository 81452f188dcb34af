// The routing switches are settings.
#include "host/routing/switches.h"

#include "system/settings.h"

namespace KXS::Routing::EnvironmentVariable {
namespace {

// Every switch is off until its setting is changed. The variables are private to this file, so
// other code reaches them only through the functions below.
host::Setting<bool> clock_mirror{"switch.clock-mirror", false};
host::Setting<bool> legacy_transform{"switch.legacy-transform-options", false};
host::Setting<bool> mating_conditions{"switch.mating-conditions", false};
// The mechanical and the electrical assemble commands have separate switches, and turning one on
// leaves the other as it was.
host::Setting<bool> assemble_command{"switch.assemble-command", false};
host::Setting<bool> elec_assemble_command{"switch.elec-assemble-command", false};
host::Setting<bool> assemble_diagnostics{"switch.assemble-diagnostics", false};
// On means that the new dialog is disabled. IsNewQualifyPartDialogDisabled returns it as it
// stands, so by default the new dialog is not disabled.
host::Setting<bool> classic_qualification{"switch.classic-qualification", false};
host::Setting<bool> hidden_functions{"switch.hidden-functions", false};
host::Setting<bool> old_pdm_exchange{"switch.old-pdm-exchange", false};
host::Setting<bool> run_export_zeqxml{"switch.export-run-zeqxml", false};
host::Setting<bool> new_marlistra_ids{"switch.new-marlistra-ids-on-zeqxml-export", false};

}  // namespace

bool GetClockMirror() { return clock_mirror.value; }
bool GetEnableTransformLegacyOptions() { return legacy_transform.value; }
// The only switch here that has a setter. It writes the setting that the getter reads, so the
// change shows at the next call and lasts until something sets it again.
void SetEnableTransformLegacyOptions(bool enabled) { legacy_transform.value = enabled; }
bool IsMatingConditionsSet() { return mating_conditions.value; }
bool IsMechAssembleCommandEnabled() { return assemble_command.value; }
bool AreAssembleDiagnosticsSupported() { return assemble_diagnostics.value; }
bool IsExportRunToZeqXlmEnabled() { return run_export_zeqxml.value; }
bool IsElecAssembleCommandEnabled() { return elec_assemble_command.value; }
bool IsNewQualifyPartDialogDisabled() { return classic_qualification.value; }
bool IsRestoreVQ11HiddenFunctionsSet() { return hidden_functions.value; }
bool IsOldPdmExchangeEnabled() { return old_pdm_exchange.value; }
bool CreateNewMarlistraIDsDuringZEQXMLExport() { return new_marlistra_ids.value; }

}  // namespace KXS::Routing::EnvironmentVariable
