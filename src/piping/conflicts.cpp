// The objects of runs as the piping rules see them, and the messages of one run of a rule.
#include "piping/conflicts.h"

#include "host/part/occurrences.h"
#include "host/routing/ports.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"

namespace {

// Keeps each object once, in the order of first adding, and ignores the null tag, so callers can
// add the result of a lookup without testing it.
class OrderedSet {
 public:
  void add(Tag object) {
    if (object != kNullTag && seen_.insert(object).second) objects_.push_back(object);
  }
  // Moves the list out but leaves the record of seen objects, so the set is not to be filled again
  // afterwards.
  Tags take() { return std::move(objects_); }

 private:
  std::unordered_set<Tag> seen_;
  Tags objects_;
};

}  // namespace

Tag part_occurrence_of_item(Tag item) {
  // The root occurrence is the assembly itself and not a component in it, so it counts as none.
  if (OCC_is_part_occurrence(item)) return OCC_is_root_part_occ(item) ? kNullTag : item;
  if (!KXS::Routing::IsPort(item)) return kNullTag;
  const Tag port_occ = port_occurrence_of_item(item);
  // A port that is not an occurrence belongs to no component.
  if (!OCC_is_occurrence(port_occ)) return kNullTag;
  const Tag part_occ = OCC_ask_part_occurrence(port_occ);
  return OCC_is_root_part_occ(part_occ) ? kNullTag : part_occ;
}

Tag port_occurrence_of_item(Tag port) {
  return ROUTE_ask_port_is_extracted(port) ? ROUTE_get_port_occ_from_port(port) : port;
}

Tags piping_runs_end_parts(const Tags& runs) {
  OrderedSet parts;
  for (const Tag run : runs) {
    for (const Tag item : ROUTE_run_ask_from_items(run)) parts.add(part_occurrence_of_item(item));
    for (const Tag item : ROUTE_run_ask_to_items(run)) parts.add(part_occurrence_of_item(item));
  }
  return parts.take();
}

Tags piping_runs_member_objects(const Tags& runs, MemberKinds kinds) {
  // Each flag excludes only the opposite kind, so a value that is neither of the two asks for
  // both.
  const bool components = kinds != MemberKinds::kStocks;
  const bool stocks = kinds != MemberKinds::kComponents;
  OrderedSet objects;
  for (const Tag run : runs) {
    for (const Tag item : ROUTE_run_ask_member_items(run)) {
      const Tag part_occ = part_occurrence_of_item(item);
      // A port without a component also stops here, so that it is not asked for a segment's stock.
      if (part_occ != kNullTag || KXS::Routing::IsPort(item)) {
        if (components) objects.add(part_occ);
      } else if (stocks) {
        const Tags segment_stocks = ES_ROUTE_ask_segment_stock(item);
        // Only the first stock of a segment counts. Segments that share it add it once.
        if (!segment_stocks.empty()) objects.add(segment_stocks.front());
      }
    }
  }
  return objects.take();
}

void RuleRun::tell(const std::vector<std::string>& lines) {
  // Returns before the dialog, so the earlier answer is left as it was.
  if (quiet() || stopped()) return;
  const MessageButtons buttons = PIP_UTL_get_conflict_dialog_buttons();
  const Response response = severity_ == Severity::kWarning
                                ? mtWarningDialog(title_, lines, buttons)
                                : mtErrorDialog(title_, lines, buttons);
  answer_ = conflict_answer_of(response);
}
