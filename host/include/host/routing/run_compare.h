// What a comparison of runs hands the routing model, and what the routing model does with it:
// the records of the runs compared, the maps by reference id and of stub items, and the creation
// of missing runs and the recording of discrepancies.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/routing/legacy_characteristics.h"
#include "host/routing/runs.h"
#include "host/system/tag.h"
#include "host/system/text.h"

// One item of a run as compared: its reference id, its list and its characteristics.
struct run_item_data_t {
  std::string reference_id;
  RunItemKind kind = RunItemKind::kNone;
  std::vector<UF_EPLIB_charx_s> characteristics;
};

// One run as compared. The discrepancy lists are filled only in a discrepant-run record.
struct run_data_t {
  std::string run_id;
  std::string run_type;
  // From, To and member items, in this order.
  std::array<std::vector<run_item_data_t>, 3> items;
  std::vector<run_item_data_t> missing_items;
  std::vector<run_item_data_t> extra_items;
  std::vector<run_item_data_t> differing_items;
  Tag run = kNullTag;
};

// What a comparison found: runs that only the other side has, runs that only the work part has,
// and runs of both sides whose items differ.
struct run_discrepancy_data_t {
  std::vector<run_data_t> missing_runs;
  std::vector<run_data_t> extra_runs;
  std::vector<run_data_t> discrepant_runs;
};

// Reference ids, without regard to case, to the objects that bear them; the first one stays.
class RunRefIdMap {
 public:
  void insert(std::string_view id, Tag object) { objects_.try_emplace(to_upper(id), object); }
  void erase(std::string_view id) { objects_.erase(to_upper(id)); }
  // Null for none.
  Tag find(std::string_view id) const {
    const auto found = objects_.find(to_upper(id));
    return found == objects_.end() ? kNullTag : found->second;
  }
  std::size_t size() const { return objects_.size(); }

 private:
  std::unordered_map<std::string, Tag> objects_;
};

// The objects of the part that carry a reference id, and the items of its runs that have one.
// Restricted to the objects of the set when `only_objects` is true.
void ROUTE_run_populate_ref_id_object_map(RunRefIdMap& map, Tag part);
void ROUTE_run_populate_ref_id_object_map(RunRefIdMap& map, Tag part, const std::set<Tag>& objects,
                                          bool only_objects);
// The part's stub items by their reference ids.
void ROUTE_run_populate_stub_map(RunRefIdMap& map, Tag part);

// Makes the run of the record in the work part: items found by reference id, stub items for the
// others, carrying their characteristics. The run is marked missing.
Tag ROUTE_run_create_missing_run(const run_data_t& record, const RunRefIdMap& ref_ids,
                                 RunRefIdMap& stubs);
// Records the record's missing, extra and differing items on the run and marks it.
void ROUTE_run_handle_run_discrepancies(const run_data_t& record, Tag run,
                                        const RunRefIdMap& ref_ids, RunRefIdMap& stubs,
                                        Tag compare_part);
// Forgets what a comparison found on the run and its items.
void ROUTE_run_remove_compare_status(Tag run);
// What a comparison found on an item of the run: "Missing", "Extra", "Discrepancy" or empty.
std::string ROUTE_run_ask_item_compare_status(Tag run, Tag item);
void ROUTE_run_clear_run_discrepancy_data(run_discrepancy_data_t& results);

// The RUN_COMPARE plug-in of a site: given the runs of the compare side in `objects`, it may
// give back others in their place.
inline constexpr char kRunComparePlugin[] = "RUN_COMPARE";

namespace KXS::Routing {

// The items of the run in one of its lists: From, To or members, stub items among them.
Tags GetRunItemObjects(Tag run, RunItemKind kind);

// How a run names one of its items, and the object that carries its characteristics.
struct ItemReference {
  std::string reference;  // empty when the item has none
  Tag charx_object = kNullTag;
};
// The reference id given to the item in the run, else its REFERENCE_ID characteristic.
ItemReference GetReferenceStringForItem(Tag run, Tag item);

}  // namespace KXS::Routing

// Whether the text matches a filter in which "*" stands for any text and "?" for one character,
// compared without regard to case.
bool KX_STRING_standard_filter(std::string_view text, std::string_view filter);
