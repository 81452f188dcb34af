// The routing model's environment switches, by which a site turns older or newer behaviour on.
#pragma once

namespace KXS::Routing::EnvironmentVariable {

bool GetClockMirror();
bool GetEnableTransformLegacyOptions();
void SetEnableTransformLegacyOptions(bool enabled);
bool IsMatingConditionsSet();
bool IsMechAssembleCommandEnabled();
/// True offers the export of runs to ZEQXML.
bool IsExportRunToZeqXlmEnabled();
bool IsElecAssembleCommandEnabled();
/// True offers the diagnostics of assembled runs: which of their members are connected.
bool AreAssembleDiagnosticsSupported();
// True selects the classic dialogs of Qualify Part in place of the block commands.
bool IsNewQualifyPartDialogDisabled();
bool IsRestoreVQ11HiddenFunctionsSet();
/// True keeps the electrical exchange of ZEQXML files with the PDM system.
bool IsOldPdmExchangeEnabled();
/// True gives the objects of a ZEQXML export new ids of the PDM system.
bool CreateNewMarlistraIDsDuringZEQXMLExport();

}  // namespace KXS::Routing::EnvironmentVariable
