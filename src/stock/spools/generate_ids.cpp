// Generate Spool IDs, Run Positions and Spool Positions.
#include "stock/spools/generate_ids.h"

#include <algorithm>

#include "framework/services/model_update.h"
#include "framework/services/object_edits.h"
#include "host/journal/object_list.h"
#include "host/journal/runs.h"
#include "host/part/occurrences.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/routing/stock_components.h"
#include "host/system/tag_table.h"
#include "stock/spools/sequence.h"

namespace {

// Gives spools their identifiers and has plug-ins number positions. Each command comes in two
// parts: a setter stores the input, and a later call without arguments uses it, so the setter has
// to run first. Spool identifiers are drawn and written here, while the two position commands hand
// their objects to a stored function. The sequences live as long as the program, so a dialog opens
// with the settings last accepted.
Tag spool_ids_run = kNullTag;
Sequence spool_ids{.prefix = "SPL_", .suffix = "_A"};

// Each spool's members in the order of their tags, each once.
std::vector<Tags> ask_spools(Tag run) {
  const auto lists = journaled<VQOpen::ObjectList>();
  std::vector<Tags> spools;
  for (const Tag list : journaled<VQOpen::Routing::Run>().GetSpools(run)) {
    // The members are copied out before the list is released and queued for deletion. Sorting
    // comes before unique, which drops only neighbouring duplicates.
    Tags& members = spools.emplace_back(lists.GetObjects(list));
    std::ranges::sort(members);
    members.erase(std::ranges::unique(members).begin(), members.end());
    lists.Release(list);
    journaled<VQOpen::Update>().AddToDeleteList(list);
  }
  update_to_newest_mark();
  return spools;
}

// The spool's stocks and parts, each once.
Tags bearers_of_identifier(std::span<const Tag> spool) {
  Tags bearers;
  host::TagTable stocks;
  for (const Tag member : spool) {
    // Several segments can share one stock, so the table lets a stock in once. Parts need no such
    // check, as the members are already unique.
    const Tag stock = KXS::Routing::IsSegment(member) ? ROUTE_ask_object_stock(member) : kNullTag;
    if (stock && stocks.insert(stock, 0)) bearers.push_back(stock);
    if (OCC_is_part_occurrence(member)) bearers.push_back(member);
  }
  return bearers;
}

void write_spool_id(Tag object, const std::string& identifier) {
  UI_ELEC_ja_set_string_characteristic(object, charx_title::kSpoolId, identifier);
  if (KXS::Routing::IsStock(object)) ROUTE_stock_sync_component_attrs(object);
}

class PositionsCommand {
 public:
  PositionsCommand(const char* title, const char* result_label, const char* prefix)
      : title_{title}, result_label_{result_label}, sequence_{.prefix = prefix, .suffix = "#"} {}

  void set_input(UI_ROUTE_position_numbering_fn number, std::span<const Tag> objects) {
    number_ = std::move(number);
    objects_.assign(objects.begin(), objects.end());
  }

  // After Cancel the objects stay stored.
  void run() {
    if (!number_ || objects_.empty() || !ask_sequence(title_, result_label_, sequence_)) return;
    // Only the leading letter is passed on: a counter at 26 reads BA and gives B. With the numbers
    // method this is the upper-case counter.
    char first_letter = current_letters(sequence_.method).front();
    number_(objects_, Sequence{sequence_}, sequence_.start_value, first_letter);
    // The function stays stored, but without objects a second run does nothing until new input is
    // set.
    objects_.clear();
  }

 private:
  const char* title_;
  const char* result_label_;
  Sequence sequence_;
  UI_ROUTE_position_numbering_fn number_;
  Tags objects_;
};

PositionsCommand run_positions{"Run Positions", "First Run Position Number", "RUN#"};
PositionsCommand spool_positions{"Spool Positions", "First Spool Position Number", "SP#"};

}  // namespace

void UI_ROUTE_set_spool_ids_run(Tag run) { spool_ids_run = run; }

void UI_ROUTE_generate_spool_ids() {
  // Asked for before the dialog, so that a run without spools opens none.
  const std::vector<Tags> spools = ask_spools(spool_ids_run);
  if (spools.empty()) return;
  if (!ask_sequence("Generate Spool IDs", "First Spool Identifier", spool_ids)) return;

  // A spool with nothing to bear it leaves its identifier to the next.
  std::optional<std::string> identifier;
  for (const Tags& spool : spools) {
    // Drawing an identifier advances the sequence, so it is done only when none is held over.
    // Three spools, the second without bearers, use two identifiers.
    if (!identifier) identifier = next_identifier(spool_ids);
    const Tags bearers = bearers_of_identifier(spool);
    for (const Tag object : bearers) write_spool_id(object, identifier.value());
    if (!bearers.empty()) identifier.reset();
  }
}

void UI_ROUTE_set_run_positions_input(UI_ROUTE_position_numbering_fn number,
                                      std::span<const Tag> objects) {
  run_positions.set_input(std::move(number), objects);
}

void UI_ROUTE_run_positions() { run_positions.run(); }

void UI_ROUTE_set_spool_positions_input(UI_ROUTE_position_numbering_fn number,
                                        std::span<const Tag> objects) {
  spool_positions.set_input(std::move(number), objects);
}

void UI_ROUTE_spool_positions() { spool_positions.run(); }
