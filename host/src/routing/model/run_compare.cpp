// What the routing model does with a comparison of runs: it finds objects by reference id, makes
// the runs that the work part lacks, and records on the others what differs.
#include "host/routing/run_compare.h"

#include <algorithm>

#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "routing/model/run.h"
#include "routing/model/run_discrepancy.h"
#include "routing/model/stock.h"

namespace {

using KXS::Routing::GetReferenceStringForItem;
using KXS::Routing::GetRunItemObjects;

// The position of a kind in this array is also its index in a record's item lists and in
// ItemsByReference, so the order must stay From, To, member.
constexpr std::array kListedKinds{RunItemKind::kFrom, RunItemKind::kTo, RunItemKind::kMember};

// A null set means no restriction, whereas an empty set lets nothing through.
bool is_wanted(Tag object, const std::set<Tag>* only) { return !only || only->contains(object); }

void add_by_reference_id(RunRefIdMap& map, Tag object) {
  if (const auto id = ROUTE_FindCharxByTitle(object, charx_title::kReferenceId)) {
    map.insert(id->GetString(), object);
  }
}

// The runs of the part that hold one of the objects, in the order of the part's runs.
std::set<Tag> runs_holding(Tag part, const std::set<Tag>& objects) {
  std::set<Tag> runs;
  // A run that holds several of the objects comes up once for each of them, and the set keeps it
  // once.
  for (const Tag object : objects) {
    for (const Tag item : om::referrers<host::RunItem>(object)) {
      const Tag run = om::read<host::RunItem>(item).run;
      if (om::read(run).part() == part) runs.insert(run);
    }
  }
  return runs;
}

void add_run_items(RunRefIdMap& map, Tag run, const std::set<Tag>* only) {
  for (const RunItemKind kind : kListedKinds) {
    for (const Tag item : GetRunItemObjects(run, kind)) {
      // A stub bears the reference id of the object it stands in for. Mapped here, it would pass
      // for that object, and callers would take it as found; stubs have their own map.
      if (ROUTE_is_route_stub_item(item) || !is_wanted(item, only)) continue;
      const std::string reference = GetReferenceStringForItem(run, item).reference;
      if (!reference.empty()) map.insert(reference, item);
    }
  }
}

// Restricted to a set of objects, only the runs that hold them and the stock among them are
// looked at, so that the cost follows the set and not the part.
void add_referenced_objects(RunRefIdMap& map, Tag part, const std::set<Tag>* only) {
  if (!only) {
    for (const Tag run : ROUTE_run_ask_runs_in_part(part)) add_run_items(map, run, nullptr);
    // Objects in no run yet are known by their REFERENCE_ID: stock.
    for (const Tag stock : om::objects_in<host::Stock>(part)) add_by_reference_id(map, stock);
    return;
  }
  for (const Tag run : runs_holding(part, *only)) add_run_items(map, run, only);
  // And the stock and the components among the objects.
  for (const Tag object : *only) {
    if (om::is_a<host::Stock>(object) && om::read(object).part() == part) {
      add_by_reference_id(map, object);
    }
  }
  // A second pass, so that the stock goes into the map before the components, however the set
  // orders them.
  for (const Tag object : *only) {
    if (OCC_is_part_occurrence(object)) add_by_reference_id(map, object);
  }
}

Tag make_stub(Tag part, const run_item_data_t& item, RunRefIdMap& stubs) {
  // One stub serves each reference id: a second item with the same id, even in another run made
  // with the same map, gets the stub made for the first.
  if (const Tag known = stubs.find(item.reference_id)) return known;
  const Tag stub = ROUTE_create_stub_item(part, item.reference_id, Vec3{});
  const CharxMap charx = KXS::Routing::Routing_CopyLegacyCharxToCharxMap(item.characteristics);
  // The characteristics go on the object that GetReferenceStringForItem answers as the stub's
  // charx_object, so that readers find them there.
  KXS::Routing::AttributesManager::SetAttribute(ROUTE_stub_item_ask_condemned_point(stub), charx);
  stubs.insert(item.reference_id, stub);
  return stub;
}

void add_item(Tag run, Tag object, RunItemKind kind) {
  // A real object joins the member list through host::add_members without a subroute flow, and the
  // edit is announced here. Stubs and the From and To items go through ROUTE_run_add_item.
  if (kind == RunItemKind::kMember && !ROUTE_is_route_stub_item(object)) {
    const Tag members[] = {object};
    host::add_members(run, members, SubrouteFlow::kUnassigned);
    ROUTE_run_edited_reason().fire(run);
    return;
  }
  ROUTE_run_add_item(run, object, kind);
}

// A port of a component stands for the component, which carries the characteristics.
Tag component_of_port(Tag item) {
  // Answers null for an item that is not an extracted port, or whose port occurrence does not
  // belong to a part occurrence; the caller then keeps the item itself.
  if (!ROUTE_ask_port_is_extracted(item)) return kNullTag;
  const Tag component = OCC_ask_part_occurrence(ROUTE_get_port_occ_from_port(item));
  return OCC_is_part_occurrence(component) ? component : kNullTag;
}

// The record lives in the run's own part. The item may be null, and the reference id is then what
// still tells which item was meant.
void note_item_status(Tag run, Tag item, const std::string& reference, std::string status) {
  host::RunItemCompareStatus stored;
  stored.run = run;
  stored.item = item;
  stored.reference_id = reference;
  stored.status = std::move(status);
  om::create(om::read(run).part(), stored);
}

// The run's items of each list by their reference ids, the first of each id.
class ItemsByReference {
 public:
  explicit ItemsByReference(Tag run) {
    for (std::size_t list = 0; list < kListedKinds.size(); ++list) {
      for (const Tag item : GetRunItemObjects(run, kListedKinds[list])) {
        // Each list has its own map, because the same reference id may stand in more than one list
        // of a run.
        lists_[list].insert(GetReferenceStringForItem(run, item).reference, item);
      }
    }
  }

  Tag find(RunItemKind kind, const std::string& reference) const {
    const auto list = std::ranges::find(kListedKinds, kind);
    // A kind outside the three lists has no map, so the answer is null and not an index past the
    // end.
    return list == kListedKinds.end() ? kNullTag
                                      : lists_[list - kListedKinds.begin()].find(reference);
  }

 private:
  std::array<RunRefIdMap, kListedKinds.size()> lists_;
};

}  // namespace

Tags KXS::Routing::GetRunItemObjects(Tag run, RunItemKind kind) {
  switch (kind) {
    case RunItemKind::kFrom:
      return ROUTE_run_ask_from_items(run);
    case RunItemKind::kTo:
      return ROUTE_run_ask_to_items(run);
    case RunItemKind::kMember:
      return ROUTE_run_ask_member_items(run);
    default:
      return {};
  }
}

KXS::Routing::ItemReference KXS::Routing::GetReferenceStringForItem(Tag run, Tag item) {
  // Stubs are settled first, since their id is held by the stub itself and neither a run item nor
  // a REFERENCE_ID is consulted.
  if (ROUTE_is_route_stub_item(item)) {
    return {ROUTE_stub_item_ask_ref_id(item), ROUTE_stub_item_ask_condemned_point(item)};
  }
  Tag charx_object = item;
  if (IsSegment(item)) {
    const Tags stocks = ES_ROUTE_ask_segment_stock(item);
    // A segment is known by the first of its stocks. Without stock it stands for itself.
    if (!stocks.empty()) charx_object = stocks.front();
  } else if (const Tag component = component_of_port(item)) {
    charx_object = component;
  }
  // The id stored on the run item wins over the REFERENCE_ID characteristic. It is looked up by
  // the item as the run lists it, not by the stock or component put in its place; an empty stored
  // id counts as none.
  const auto* stored = om::find<host::RunItem>(host::find_run_item(item, run));
  if (stored && stored->reference_id && !stored->reference_id->empty()) {
    return {*stored->reference_id, charx_object};
  }
  const auto id = ROUTE_FindCharxByTitle(charx_object, charx_title::kReferenceId);
  return {id ? id->GetString() : std::string{}, charx_object};
}

void ROUTE_run_populate_ref_id_object_map(RunRefIdMap& map, Tag part) {
  add_referenced_objects(map, part, nullptr);
}

// Without only_objects the set is ignored and the whole part is mapped.
void ROUTE_run_populate_ref_id_object_map(RunRefIdMap& map, Tag part, const std::set<Tag>& objects,
                                          bool only_objects) {
  add_referenced_objects(map, part, only_objects ? &objects : nullptr);
}

void ROUTE_run_populate_stub_map(RunRefIdMap& map, Tag part) {
  for (const Tag stub : om::objects_in<host::StubItem>(part)) {
    map.insert(ROUTE_stub_item_ask_ref_id(stub), stub);
  }
}

Tag ROUTE_run_create_missing_run(const run_data_t& record, const RunRefIdMap& ref_ids,
                                 RunRefIdMap& stubs) {
  const Tag part = CONTEXT_ask_work_part();
  host::Run stored;
  stored.name = record.run_id;
  stored.type = record.run_type;
  // The run starts out marked as missing. A caller that makes runs for another purpose has to
  // clear this, as import_run_files does.
  stored.compare_status = kCompareMissing;
  const Tag run = om::create(part, std::move(stored));
  ROUTE_run_created_reason().fire(run);
  for (std::size_t list = 0; list < kListedKinds.size(); ++list) {
    for (const run_item_data_t& item : record.items[list]) {
      const Tag found = ref_ids.find(item.reference_id);
      // An object of the part is preferred, and a stub is made only for an id that the part does
      // not know. New stubs go into the caller's map, so passing one map for several records
      // shares them.
      add_item(run, found ? found : make_stub(part, item, stubs), kListedKinds[list]);
    }
  }
  return run;
}

void ROUTE_run_handle_run_discrepancies(const run_data_t& record, Tag run,
                                        const RunRefIdMap& ref_ids, RunRefIdMap& stubs,
                                        Tag /*compare_part*/) {
  const Tag part = om::read(run).part();
  // Missing items are really put into the run, as the object found or as a stub, and then marked.
  // Extra and differing items are only marked.
  for (const run_item_data_t& item : record.missing_items) {
    const Tag found = ref_ids.find(item.reference_id);
    const Tag object = found ? found : make_stub(part, item, stubs);
    if (found)
      add_item(run, object, item.kind);
    else
      ROUTE_run_add_item(run, object, item.kind);
    note_item_status(run, object, item.reference_id, "Missing");
  }
  // Built after the missing items have been added, so the lookup covers the run as it now stands.
  // An item not found is noted with a null tag.
  const ItemsByReference items{run};
  for (const run_item_data_t& item : record.extra_items) {
    note_item_status(run, items.find(item.kind, item.reference_id), item.reference_id, "Extra");
  }
  for (const run_item_data_t& item : record.differing_items) {
    note_item_status(run, items.find(item.kind, item.reference_id), item.reference_id,
                     "Discrepancy");
  }
  // The new bit joins those already set, and the specification is handed back unchanged because
  // the setter takes both.
  ROUTE_run_set_compare_status(run, ROUTE_run_ask_compare_status(run) | kCompareDiscrepancyItems,
                               ROUTE_run_ask_compare_specification(run));
}

void ROUTE_run_remove_compare_status(Tag run) {
  // The records on the items go as well as the status of the run, or
  // ROUTE_run_ask_item_compare_status would go on answering them.
  for (const Tag status : om::referrers<host::RunItemCompareStatus>(run)) om::destroy(status);
  if (ROUTE_run_ask_compare_status(run) != 0) ROUTE_run_set_compare_status(run, 0, "");
}

std::string ROUTE_run_ask_item_compare_status(Tag run, Tag item) {
  // The first record that names the item decides; an item without a record gives an empty string.
  for (const Tag status : om::referrers<host::RunItemCompareStatus>(run)) {
    const auto& stored = om::read<host::RunItemCompareStatus>(status);
    if (stored.item == item) return stored.status;
  }
  return {};
}

void ROUTE_run_clear_run_discrepancy_data(run_discrepancy_data_t& results) { results = {}; }

namespace {

// Backtracks only to the latest "*", which is enough for a match of the whole text.
bool matches_filter(std::string_view text, std::string_view filter) {
  std::size_t t = 0;
  std::size_t f = 0;
  std::size_t star = std::string_view::npos;
  std::size_t resume = 0;
  const auto same = [](char a, char b) {
    // std::toupper is defined only for values of unsigned char and EOF, so a negative char must be
    // converted first.
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
  };
  while (t < text.size()) {
    // A "*" in the filter must not be compared as a letter: with text "*x" and filter "*" it would
    // be used up on the text's own "*", and the "x" would then fail.
    if (f < filter.size() && (filter[f] == '?' || (filter[f] != '*' && same(filter[f], text[t])))) {
      ++t;
      ++f;
    } else if (f < filter.size() && filter[f] == '*') {
      // The star first stands for nothing, and resume marks where the text it covers ends. For
      // "ABCD" and "a*d", star is 1 and resume is 1.
      star = f++;
      resume = t;
    } else if (star != std::string_view::npos) {
      // On a mismatch the star takes one more character and the filter restarts behind it. In
      // "ABCD" with "a*d", resume goes from 1 to 2 and then 3, where "D" matches "d".
      f = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (f < filter.size() && filter[f] == '*') ++f;
  // With the text used up, whatever is left of the filter besides stars means no match. An empty
  // filter therefore matches only an empty text.
  return f == filter.size();
}

}  // namespace

bool KX_STRING_standard_filter(std::string_view text, std::string_view filter) {
  return matches_filter(text, filter);
}
