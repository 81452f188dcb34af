// The PDM system's ZEQXML structures, kept by item revision for the session.
#include "host/siblings/pdm_zeqxml.h"

#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "host/part/part.h"
#include "host/siblings/pdm.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

std::map<std::pair<std::string, std::string>, std::string> structures;  // by item and revision
std::set<Tag> published;

void record_part_call(const char* operation, Tag part) {
  host::record(formatted("%s(%s)", operation, om::label(part)));
}

}  // namespace

void KXMGR_VQ_unlock_reprev(Tag part) { record_part_call("KXMGR_VQ_unlock_reprev", part); }
void KXMGR_VQ_lock_reprev(Tag part) { record_part_call("KXMGR_VQ_lock_reprev", part); }
void KXMGR_VQ_update_table_dates(Tag part) {
  record_part_call("KXMGR_VQ_update_table_dates", part);
}

int KXMGR_sync_struct_imp_zeqxml(const std::string& file) {
  host::record(formatted("KXMGR_sync_struct_imp_zeqxml(%s)", host::in_quotes(file)));
  host::fault_point("KXMGR_sync_struct_imp_zeqxml");
  if (const auto answer = host::scripted_answer("SyncStructImport")) return std::stoi(*answer);
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) {
    ERROR_raise(ErrorCode::kMalformedFile, formatted("%s cannot be read", file));
  }
  const pugi::xml_node top = document.document_element();
  std::ifstream in{file};
  std::stringstream content;
  content << in.rdbuf();
  // A part's own data, exported without a logical item, are kept under the part's name.
  const std::string item = top.attribute("item").value();
  const std::string key = item.empty() ? top.attribute("part").value() : item;
  structures[{key, top.attribute("revision").value()}] = content.str();
  return 0;
}

void KXMGR_sync_struct_exp_zeqxml(const std::string& item, const std::string& revision, int levels,
                                  const std::string& dataset_type, const std::string& file) {
  host::record(formatted("KXMGR_sync_struct_exp_zeqxml(%s, %s, %d, %s, %s)", host::in_quotes(item),
                         host::in_quotes(revision), levels, host::in_quotes(dataset_type),
                         host::in_quotes(file)));
  const auto found = structures.find({item, revision});
  if (found == structures.end()) {
    ERROR_raise(ErrorCode::kFileNotFound,
                formatted("%s/%s: the PDM system holds no electrical structure", item, revision));
  }
  std::ofstream{file} << found->second;
}

namespace KXS::Routing::Electrical {

std::string ROUTE_zeqxml_create_electrical_zeqxml_file_name(Tag part) {
  return formatted("%s_electrical.zeqxml", om::label(part));
}

bool ROUTE_zeqxml_is_part_published(Tag part) { return published.contains(part); }

void ROUTE_zeqxml_insert_into_publish_set(Tag part) {
  record_part_call("ROUTE_zeqxml_insert_into_publish_set", part);
  published.insert(part);
}

ZeqxmlPartName ROUTE_zeqxml_decode_part_name(Tag part) {
  constexpr std::string_view kPartExtension = ".prt";
  PdmPartName name = KXMGR_decode_part_filename(PART_ask_filename_of_part(part));
  if (name.revision.ends_with(kPartExtension)) {
    name.revision.resize(name.revision.size() - kPartExtension.size());
  }
  return {name.number, name.revision};
}

void CreateHistoricalEvent(HistoricalEventKind kind, const std::string& name, int file_type) {
  host::record(formatted("CreateHistoricalEvent(%d, %s, %d)", static_cast<int>(kind),
                         host::in_quotes(name), file_type));
}

std::string FindZEQXMLFile(const std::string& exported, const std::string&, const std::string&) {
  return exported;
}

void ConnectivitySynchronization::SynchronizeObjects(const std::string& event) const {
  host::record(formatted("SynchronizeObjects(%s)", host::in_quotes(event)));
}

void ConnectivitySynchronization::CleanUp() const {
  host::record("ConnectivitySynchronization cleaned up");
}

}  // namespace KXS::Routing::Electrical
