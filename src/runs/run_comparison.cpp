// Run comparison: the records of the runs compared, the RUN_COMPARE plug-in, and the comparison
// of two lists of runs, run by run and item by item.
#include "runs/run_comparison.h"

#include "lumvar/run_comparison.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "host/part/context.h"
#include "host/routing/characteristics.h"
#include "host/routing/plugins.h"
#include "host/system/errors.h"
#include "host/system/text.h"

namespace {

using KXS::Routing::GetReferenceStringForItem;
using KXS::Routing::GetRunItemObjects;

// The position in this array is also the index into a record's `items`: 0 for kFrom, 1 for kTo, 2
// for kMember. Reordering it changes the meaning of every stored list, and kMemberList must
// follow.
constexpr std::array kListedKinds{RunItemKind::kFrom, RunItemKind::kTo, RunItemKind::kMember};
constexpr std::size_t kMemberList = 2;
// The greatest difference of two reals that still counts as equal.
constexpr double kRealTolerance = 0.0001;
// Bit of a run's status that leaves it out of a strict comparison of another part.
constexpr int kBrokenStatusBit = 2;

// Items without a reference id are dropped, because the comparison has nothing else to match them
// by. The order of the remaining items is that of the run.
std::vector<run_item_data_t> collect_items(Tag run, RunItemKind kind,
                                           ItemCharacteristics characteristics) {
  std::vector<run_item_data_t> items;
  for (const Tag item : GetRunItemObjects(run, kind)) {
    run_item_data_t data;
    data.kind = kind;
    // A virtual stub item gets its id from the stub itself and carries no characteristics, so it
    // can be reported as missing or extra but not as differing.
    if (ROUTE_is_route_stub_item(item) && ROUTE_is_route_virtual_stub_item(item)) {
      data.reference_id = ROUTE_stub_item_ask_ref_id(item);
    } else {
      const auto reference = GetReferenceStringForItem(run, item);
      data.reference_id = reference.reference;
      // Characteristics are read only for an item that will be kept and only when asked for, which
      // spares the lookup in comparisons by id alone.
      if (!data.reference_id.empty() && characteristics == ItemCharacteristics::kRead) {
        data.characteristics = KXS::Routing::Routing_CopyUStringCharxMapToLegacy(
            ROUTE_AskAllCharx(reference.charx_object, CharxOption::kResolved));
      }
    }
    if (!data.reference_id.empty()) items.push_back(std::move(data));
  }
  return items;
}

run_data_t record_of(Tag run, ItemCharacteristics characteristics = ItemCharacteristics::kRead) {
  run_data_t record;
  record.run = run;
  record.run_id = KXS::Routing::GetRunId(run);
  record.run_type = ROUTE_run_ask_run_type(run);
  for (std::size_t list = 0; list < kListedKinds.size(); ++list) {
    record.items[list] = collect_items(run, kListedKinds[list], characteristics);
  }
  return record;
}

bool is_skipped_broken(Tag part, Tag run, bool strict) {
  // The status is tested with a mask, not a bit number: a status of 3 has the bit (3 & 2 = 2) and
  // is skipped, a status of 4 has not (4 & 2 = 0) and stays. Runs of the work part are kept
  // whatever their status.
  return strict && part != CONTEXT_ask_work_part() &&
         (ROUTE_run_ask_run_status(run) & kBrokenStatusBit) != 0;
}

}  // namespace

void UI_RUN_DISCREPANCY_call_compare_plugin(Tag compare_part, std::vector<run_data_t>& compare) {
  const ResolvedPlugin plugin = ROUTE_resolve_plugin(kRunComparePlugin);
  if (!plugin) return;
  PluginData data;
  for (const run_data_t& record : compare) data.objects.push_back(record.run);
  // Taken before the call, because the plug-in works on `data.objects` in place and the length
  // afterwards is the only sign of a change.
  const std::size_t count = data.objects.size();
  int error = 0;
  std::string reason;
  try {
    // Lives only inside the try block, so the plug-in's environment is gone again before a failure
    // is reported, also when the plug-in throws.
    const KXS::Routing::PluginSetup environment{plugin.internal};
    error = plugin.function(data);
  } catch (const KXS::Error::Exception& failure) {
    error = static_cast<int>(failure.askCode());
    reason = failure.what();
  }
  if (error != 0) {
    // Raised under the routing model's code for a failed plug-in call.
    ERROR_severe(
        ErrorCode::kRouteNotASegment,
        formatted("Call to RUN_COMPARE plug-in failed with error code %d.\n    %s\n", error,
                  reason.empty() ? ERROR_decode(static_cast<ErrorCode>(error)) : reason));
  }
  if (data.objects.size() == count) return;
  // With 5 runs sent and 3 returned, all records are built anew from the returned tags,
  // characteristics included. Broken runs are filtered again, since the plug-in may bring in runs
  // that the strict collection had left out.
  compare.clear();
  for (const Tag run : data.objects) {
    if (!is_skipped_broken(compare_part, run, true)) compare.push_back(record_of(run));
  }
}

namespace {

// Run ids, reference ids and characteristic titles all go through this before they are used as
// keys, so "p-1" and "P-1" match. A key that skips it would miss its partner.
std::string folded(std::string_view text) { return to_upper(text); }

bool same_characteristic(const UF_EPLIB_charx_s& work, const UF_EPLIB_charx_s& compare) {
  // No conversion between types takes place: integer 2 and real 2.0 count as different. Within one
  // type, reals 1.0 and 1.00005 are equal while 1.0 and 1.0002 are not, and values of a type not
  // listed below are taken as equal.
  if (work.type != compare.type) return false;
  switch (compare.type) {
    case LegacyCharxType::kInteger:
      return work.integer == compare.integer;
    case LegacyCharxType::kReal:
      return std::abs(work.real - compare.real) <= kRealTolerance;
    case LegacyCharxType::kString:
      return equals_ignoring_case(work.text, compare.text);
    default:
      return true;
  }
}

// A title that the work item lacks is no discrepancy.
bool characteristics_differ(const run_item_data_t& work, const run_item_data_t& compare) {
  std::unordered_map<std::string, const UF_EPLIB_charx_s*> by_title;
  // With a title given twice on the work side, the first one counts. The map points into `work`,
  // so it is good only while that item is unchanged.
  for (const auto& charx : work.characteristics) by_title.try_emplace(folded(charx.title), &charx);
  for (const auto& charx : compare.characteristics) {
    const auto found = by_title.find(folded(charx.title));
    if (found != by_title.end() && !same_characteristic(*found->second, charx)) return true;
  }
  return false;
}

// The run's tag and items stay unset, so records for extra and discrepant runs identify the run by
// id and type only.
run_data_t id_and_type(const run_data_t& record) {
  run_data_t copy;
  copy.run_id = record.run_id;
  copy.run_type = record.run_type;
  return copy;
}

// Copies keep reference id and characteristics; their kind is left unset.
run_data_t missing_copy(const run_data_t& record) {
  run_data_t copy = id_and_type(record);
  copy.run = record.run;
  for (std::size_t list = 0; list < kListedKinds.size(); ++list) {
    for (const run_item_data_t& item : record.items[list]) {
      // Records made by collect_items hold no empty ids, but runs given by a caller may. An item
      // with no id is dropped from the member list, yet kept in the from and to lists.
      if (list == kMemberList && item.reference_id.empty()) continue;
      copy.items[list].push_back({item.reference_id, RunItemKind::kNone, item.characteristics});
    }
  }
  return copy;
}

// Compares one work run with one compare run of the same id. It holds references to both, so it
// must not outlive them; the caller uses it as a temporary within one expression. Run types are
// not compared, so a pair differing only in type yields no record.
class PairComparison {
 public:
  PairComparison(const run_data_t& work, const run_data_t& compare, bool report)
      : work_{work}, compare_{compare}, report_{report} {}

  // The discrepant-run record, if the pair differs.
  std::optional<run_data_t> run() {
    for (std::size_t list = 0; list < kListedKinds.size(); ++list) compare_list(list);
    // Moves the record out, so run() is meant to be called once for each object. An empty result
    // means that no list found a difference.
    return std::move(record_);
  }

 private:
  // Each list is matched only with its counterpart. An item "P1" that is a from item on the
  // compare side and a member on the work side is therefore reported twice, as missing and as
  // extra.
  void compare_list(std::size_t list) {
    // A multimap, since several work items may share an id and each of them is checked against the
    // compare item. Two differing work items put the same compare item into `differing_items`
    // twice.
    std::unordered_multimap<std::string, const run_item_data_t*> work_items;
    for (const auto& item : work_.items[list]) {
      if (!item.reference_id.empty()) work_items.emplace(folded(item.reference_id), &item);
    }
    std::unordered_map<std::string, bool> compare_ids;
    for (const auto& item : compare_.items[list]) {
      if (item.reference_id.empty()) continue;
      const std::string key = folded(item.reference_id);
      compare_ids.emplace(key, true);
      const auto [first, last] = work_items.equal_range(key);
      if (first == last) record().missing_items.push_back(item);
      if (!report_) continue;
      for (auto match = first; match != last; ++match) {
        if (characteristics_differ(*match->second, item)) record().differing_items.push_back(item);
      }
    }
    for (const auto& item : work_.items[list]) {
      // The empty id is tested first, as items without an id were kept out of `compare_ids` and
      // would otherwise all appear as extra.
      if (item.reference_id.empty() || compare_ids.contains(folded(item.reference_id))) continue;
      record().extra_items.push_back({item.reference_id, item.kind, {}});
    }
  }

  run_data_t& record() {
    // Created at the first difference, so that an equal pair leaves the optional empty. The id
    // keeps the work part's spelling.
    if (!record_) record_ = id_and_type(work_);
    return *record_;
  }

  const run_data_t& work_;
  const run_data_t& compare_;
  bool report_;
  std::optional<run_data_t> record_;
};

// A run whose folded id is not among `with_items` gets its id and type alone; without the set,
// every run gets its items.
std::vector<run_data_t> collect_runs(Tag part, const std::string& filter, bool strict,
                                     ItemCharacteristics characteristics,
                                     const std::unordered_set<std::string>* with_items = nullptr) {
  std::vector<run_data_t> records;
  const bool is_work_part = part == CONTEXT_ask_work_part();
  for (const Tag run : ROUTE_run_ask_runs_in_part(part)) {
    const std::string id = KXS::Routing::GetRunId(run);
    if (!KX_STRING_standard_filter(id, filter)) continue;
    // Comes after the filter, so work runs that the filter rejects keep their compare status.
    if (strict && is_work_part) ROUTE_run_remove_compare_status(run);
    if (is_skipped_broken(part, run, strict)) continue;
    // The set must hold folded ids. A run outside it can only end up among the extra runs, where
    // id and type are all that is used, so its items need not be read.
    if (with_items && !with_items->contains(folded(id))) {
      records.push_back({.run_id = id, .run_type = ROUTE_run_ask_run_type(run), .run = run});
    } else {
      records.push_back(record_of(run, characteristics));
    }
  }
  return records;
}

}  // namespace

std::vector<run_data_t> UI_RUN_DISCREPANCY_collect_runs(Tag part, const std::string& filter,
                                                        bool strict,
                                                        ItemCharacteristics characteristics) {
  return collect_runs(part, filter, strict, characteristics);
}

run_discrepancy_data_t UI_RUN_DISCREPANCY_compare_run_lists(const std::vector<run_data_t>& compare,
                                                            const std::vector<run_data_t>& work,
                                                            bool report) {
  std::unordered_map<std::string, const run_data_t*> work_by_id;
  // When work runs share an id, the first one stands for them all. The pointers refer to `work`,
  // which must stay unchanged until the results are built.
  for (const run_data_t& run : work) work_by_id.try_emplace(folded(run.run_id), &run);
  std::unordered_map<std::string, bool> compare_ids;
  run_discrepancy_data_t results;
  for (const run_data_t& run : compare) {
    compare_ids.emplace(folded(run.run_id), true);
    const auto found = work_by_id.find(folded(run.run_id));
    if (found == work_by_id.end()) {
      // Keeps the tag and the items of the compare run, unlike the other results, because the work
      // part has no run to take them from.
      results.missing_runs.push_back(missing_copy(run));
    } else if (auto discrepant = PairComparison{*found->second, run, report}.run()) {
      results.discrepant_runs.push_back(std::move(*discrepant));
    }
  }
  for (const run_data_t& run : work) {
    if (!compare_ids.contains(folded(run.run_id))) results.extra_runs.push_back(id_and_type(run));
  }
  return results;
}

run_discrepancy_data_t UI_RUN_DISCREPANCY_compare_given_runs(const std::vector<run_data_t>& runs) {
  // Without a report the work side's characteristics are never looked at, nor the items of a run
  // that was not given, which is only extra: Assemble compares once for each sub-assembly, with
  // all the runs that the earlier ones brought.
  std::unordered_set<std::string> given;
  for (const run_data_t& run : runs) given.insert(folded(run.run_id));
  const auto work =
      collect_runs(CONTEXT_ask_work_part(), "*", false, ItemCharacteristics::kLeftOut, &given);
  // The false goes together with kLeftOut above: with a report, the work items' empty
  // characteristics would match no title and differences would pass unnoticed.
  return UI_RUN_DISCREPANCY_compare_run_lists(runs, work, false);
}

void UI_RUN_DISCREPANCY_compare_runs_against_work_part(const std::vector<run_data_t>& runs) {
  // Without this return, an empty list would make every run of the work part an extra one.
  if (runs.empty()) return;
  auto results = UI_RUN_DISCREPANCY_compare_given_runs(runs);
  // Passes the address of a real result, since a null pointer would start the interactive
  // comparison instead. The local is not const because applying empties it.
  UI_RUN_NAV_apply_comparison(&results);
}

void UI_RUN_DISCREPANCY_compare_runs_against_work_part(const std::vector<run_data_t>& runs,
                                                       const std::set<Tag>& objects, bool flag) {
  if (runs.empty()) return;
  auto results = UI_RUN_DISCREPANCY_compare_given_runs(runs);
  UI_RUN_NAV_apply_comparison_of_objects(objects, &results, flag);
}

void UI_RUN_DISCREPANCY_compare_runs_against_work_part(int count, const run_data_t* runs) {
  // The array is copied into a vector, so it must hold at least `count` records and is not needed
  // after the call. A count of zero or less, or a null array, does nothing.
  if (count <= 0 || !runs) return;
  UI_RUN_DISCREPANCY_compare_runs_against_work_part(std::vector(runs, runs + count));
}

void UI_RUN_DISCREPANCY_compare_runs_against_work_part(int count, const run_data_t* runs,
                                                       const std::set<Tag>& objects, bool flag) {
  if (count <= 0 || !runs) return;
  UI_RUN_DISCREPANCY_compare_runs_against_work_part(std::vector(runs, runs + count), objects, flag);
}
