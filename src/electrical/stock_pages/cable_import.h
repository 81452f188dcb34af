// Reading a cable part of the part library: its top-level cable gives a cable record its cut
// length factors, part number, colour and cross section.
#pragma once

#include "electrical/connection_record.h"

enum class CableImport {
  kImported,
  kIsWorkPart,        ///< the chosen part is the work part itself
  kNoElectricalData,  ///< the part holds no electrical devices
};

/// Loads the part of the record's part name, fills the record from the part's top-level cable and
/// unloads the part again unless the session had it before. The work part and the application
/// view are restored whatever happens.
CableImport route_conn_wiz_import_cable_part(ROUTE_conn_wiz_cable_s& cable);
