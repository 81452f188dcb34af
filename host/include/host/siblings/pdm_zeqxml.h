// The PDM system's side of the exchange of electrical structures in ZEQXML files: it keeps the
// structure of each item revision that was synchronised from a file, hands it back as a file, and
// locks and unlocks the revisions of managed parts. The system itself is outside the stand-in:
// the calls are recorded, and a scenario makes a synchronisation fail by answering
// "SyncStructImport" with the code to return.
#pragma once

#include <string>

#include "host/system/tag.h"

void KXMGR_VQ_unlock_reprev(Tag part);
void KXMGR_VQ_lock_reprev(Tag part);
void KXMGR_VQ_update_table_dates(Tag part);

/// Synchronises the structure of the item revision that the file names from it. 0 on success,
/// else the PDM system's code.
int KXMGR_sync_struct_imp_zeqxml(const std::string& file);
/// Writes the item revision's structure, as it was last synchronised, to the file. Raises when
/// the system holds none for it.
void KXMGR_sync_struct_exp_zeqxml(const std::string& item, const std::string& revision, int levels,
                                  const std::string& dataset_type, const std::string& file);

namespace KXS::Routing::Electrical {

/// The ZEQXML file of the part's electrical data, in the working folder.
std::string ROUTE_zeqxml_create_electrical_zeqxml_file_name(Tag part);
bool ROUTE_zeqxml_is_part_published(Tag part);
void ROUTE_zeqxml_insert_into_publish_set(Tag part);
struct ZeqxmlPartName {
  std::string item;
  std::string revision;
};
/// The item and revision of a managed part, by its file name.
ZeqxmlPartName ROUTE_zeqxml_decode_part_name(Tag part);

/// What the history of the part's electrical data records; recorded.
enum class HistoricalEventKind { kExported = 4, kImported = 700 };
void CreateHistoricalEvent(HistoricalEventKind kind, const std::string& name, int file_type);

/// The ZEQXML file of the item revision among the files that the PDM system exported; the
/// exported file itself.
std::string FindZEQXMLFile(const std::string& exported, const std::string& item,
                           const std::string& revision);

/// Brings the objects that an import made in step with those that were there. Recorded.
class ConnectivitySynchronization {
 public:
  void SynchronizeObjects(const std::string& event) const;
  void CleanUp() const;
};

}  // namespace KXS::Routing::Electrical
