// Assemble Runs for one sub-assembly part: the objects that its runs refer to are copied into the
// work part, its runs are compared with the work part's so that the missing ones are made there,
// the copies join the work part's runs of the same ids, and those runs take over the user
// attributes of the sub-assembly's runs and have their ports pointed at the copied components.
#include <map>
#include <unordered_map>

#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/ports.h"
#include "host/routing/run_assembly.h"
#include "host/routing/segments.h"
#include "host/routing/solver.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "runs/assemble_runs.h"
#include "runs/run_comparison.h"

namespace {

using KXS::Routing::GetRunItemObjects;

constexpr char kTitle[] = "Assemble Runs";
constexpr char kCopyErrorLog[] =
    "\n\n      Assemble Runs - Error when copying items to work part \n\n";
// The lists whose port items are pointed at the copies, in this order.
constexpr RunItemKind kPortLists[] = {RunItemKind::kFrom, RunItemKind::kTo, RunItemKind::kMember};

bool is_run_member_kind(Tag object) {
  return KXS::Routing::IsSegment(object) || KXS::Routing::IsStock(object) ||
         OCC_is_part_occurrence(object);
}

// The occurrence that the port item stands for; none when it is no port or its data is not loaded.
Tag port_occ_of(Tag port) {
  if (!ROUTE_ask_port_is_extracted(port)) return kNullTag;
  try {
    return ROUTE_get_port_occ_from_port(port);
  } catch (const KXS::Error::Exception& failure) {
    if (failure.askCode() == ErrorCode::kRouteDataNotLoaded) return kNullTag;
    throw;
  }
}

// The occurrence of the prototype under the component; none when the component is of another part.
Tag occurrence_under(Tag component, Tag prototype) {
  if (PART_ask_part_of_object(prototype) != OCC_ask_prototype_of_occ(component)) return kNullTag;
  return OCC_establish_occurrence(component, prototype);
}

void tell_of_unconverted_mating(Tag part) {
  const std::string name = PART_ask_name_of_occ_part(part, PartNameForm::kBare);
  mtErrorDialog(kTitle,
                {formatted("Cannot copy components from %s part to the work part.", name),
                 formatted("Retry Assemble operation after converting %s part using:", name),
                 "Assemblies->Component Position->Convert Mating Conditions"});
}

// The new components in the order made, by the instance that places each.
class NewComponents {
 public:
  explicit NewComponents(const Tags& made) {
    for (const Tag object : made) {
      if (OCC_is_part_occurrence(object)) {
        waiting_[OCC_ask_instance_of_part_occ(object)].push_back(object);
      }
    }
  }
  // The first one of the instance not yet taken; null when none is left.
  Tag take(Tag instance) {
    const auto found = waiting_.find(instance);
    if (found == waiting_.end() || next_[instance] >= found->second.size()) return kNullTag;
    return found->second[next_[instance]++];
  }

 private:
  std::unordered_map<Tag, Tags> waiting_;
  std::unordered_map<Tag, std::size_t> next_;
};

// The sub-assembly run's port items of one list, and which of them have served.
class SubRunPorts {
 public:
  struct Match {
    std::size_t index;
    Tag port_occ;  // the occurrence under the work run's component
  };

  SubRunPorts(Tag run, RunItemKind kind) {
    for (const Tag item : GetRunItemObjects(run, kind)) {
      if (!KXS::Routing::IsPort(item)) continue;
      const std::string reference = KXS::Routing::GetReferenceStringForItem(run, item).reference;
      if (!reference.empty()) by_reference_[reference].push_back(ports_.size());
      ports_.push_back({item, false});
    }
  }

  // The first unused port of that reference whose occurrence exists, as seen under `component`.
  std::optional<Match> find(const std::string& reference, Tag component) const {
    const auto candidates = by_reference_.find(reference);
    if (candidates == by_reference_.end()) return std::nullopt;
    for (const std::size_t index : candidates->second) {
      if (ports_[index].used) continue;
      const Tag port_occ = port_occ_of(ports_[index].item);
      if (!port_occ) continue;
      const Tag under = occurrence_under(component, OCC_ask_prototype_of_occ(port_occ));
      return under ? std::optional<Match>{{index, under}} : std::nullopt;
    }
    return std::nullopt;
  }
  void use(std::size_t index) { ports_[index].used = true; }

 private:
  struct Port {
    Tag item;
    bool used;
  };
  std::vector<Port> ports_;
  std::unordered_map<std::string, std::vector<std::size_t>> by_reference_;
};

class SubAssemblyRuns {
 public:
  explicit SubAssemblyRuns(Tag part) : part_{part}, work_part_{CONTEXT_ask_work_part()} {}

  int assemble() {
    const std::vector<run_data_t> runs = UI_RUN_DISCREPANCY_collect_runs(part_, "*", false);
    if (const int failure = copy_runs_to_work_part(); failure != 0) return failure;
    UI_RUN_DISCREPANCY_compare_runs_against_work_part(runs, copied_, true);
    add_copied_members();
    merge_sub_assembly_runs();
    return 0;
  }

 private:
  int copy_runs_to_work_part() {
    if (part_ == work_part_) return 0;
    for (const Tag run : ROUTE_run_ask_runs_in_part(part_)) {
      const std::set<Tag> objects = objects_to_copy(run);
      const Tags sources{objects.begin(), objects.end()};
      const CopiedObjects copy = ROUTE_transform_objects(work_part_, sources, Transform{});
      if (copy.error != ErrorCode::kOk) return copy_failure(copy.error);
      copy_component_attributes(sources, copy);
      copied_.insert(copy.made.begin(), copy.made.end());
      already_copied_.insert(sources.begin(), sources.end());
      Tags members;
      std::ranges::copy_if(copy.made, std::back_inserter(members), is_run_member_kind);
      run_members_[KXS::Routing::GetRunId(run)] = std::move(members);
    }
    return 0;
  }

  // The run's items and what they refer to, save what an earlier run had copied; in tag order.
  std::set<Tag> objects_to_copy(Tag run) const {
    const Tags items = KXS::Routing::GetAllRunItemObjects(run);
    std::set<Tag> objects{items.begin(), items.end()};
    KXS::Routing::GetReferencedItemsOfRunItems(items, false, objects);
    std::erase_if(objects, [&](Tag object) { return already_copied_.contains(object); });
    return objects;
  }

  int copy_failure(ErrorCode error) const {
    if (ROUTE_zrk3_ask_active_reason(part_) == SolverReason::kNotConverted) {
      tell_of_unconverted_mating(part_);
    }
    ERROR_lprintf(kCopyErrorLog);
    return static_cast<int>(error);
  }

  static void copy_component_attributes(const Tags& sources, const CopiedObjects& copy) {
    NewComponents components{copy.made};
    for (const Tag source : sources) {
      if (!OCC_is_part_occurrence(source)) continue;
      const auto instance = copy.copies.find(OCC_ask_instance_of_part_occ(source));
      if (instance == copy.copies.end()) continue;
      const Tag component = components.take(instance->second);
      if (!component) continue;
      KXS::Attr::CopyUserAttributes(source, component, true);
      using KXS::Routing::AttributesManager::GetStorageTarget;
      if (const Tag target = GetStorageTarget(component); target != component) {
        KXS::Attr::CopyUserAttributes(GetStorageTarget(source), target, true);
      }
    }
  }

  void add_copied_members() const {
    for (const Tag run : ROUTE_run_ask_runs_in_part(work_part_)) {
      const auto members = run_members_.find(KXS::Routing::GetRunId(run));
      if (members == run_members_.end()) continue;
      const std::set<Tag> present = items_and_port_components(run);
      for (const Tag member : members->second) {
        if (!present.contains(member)) ROUTE_run_add_item(run, member, RunItemKind::kMember);
      }
    }
  }

  static std::set<Tag> items_and_port_components(Tag run) {
    std::set<Tag> present;
    for (const RunItemKind kind : kPortLists) {
      for (const Tag item : GetRunItemObjects(run, kind)) {
        present.insert(item);
        if (!KXS::Routing::IsPort(item)) continue;
        if (const Tag port_occ = port_occ_of(item))
          present.insert(OCC_ask_part_occurrence(port_occ));
      }
    }
    return present;
  }

  void merge_sub_assembly_runs() const {
    std::unordered_map<std::string, Tags> work_runs;
    for (const Tag run : ROUTE_run_ask_runs_in_part(work_part_)) {
      work_runs[to_upper(KXS::Routing::GetRunId(run))].push_back(run);
    }
    for (const Tag sub_run : ROUTE_run_ask_runs_in_part(part_)) {
      const auto same_id = work_runs.find(to_upper(KXS::Routing::GetRunId(sub_run)));
      if (same_id == work_runs.end()) continue;
      for (const Tag work_run : same_id->second) merge_run(sub_run, work_run);
    }
  }

  static void merge_run(Tag sub_run, Tag work_run) {
    KXS::Attr::CopyUserAttributes(sub_run, work_run, true);
    for (const RunItemKind kind : kPortLists) remap_port_items(sub_run, work_run, kind);
  }

  // The work run's ports on copied components take the copies' ports of the sub-assembly's items
  // with the same reference, compared with case.
  static void remap_port_items(Tag sub_run, Tag work_run, RunItemKind kind) {
    Tags items = GetRunItemObjects(work_run, kind);
    SubRunPorts sub_ports{sub_run, kind};
    bool changed = false;
    for (Tag& item : items) {
      if (!KXS::Routing::IsPort(item)) continue;
      const auto reference = KXS::Routing::GetReferenceStringForItem(work_run, item);
      if (!OCC_is_part_occurrence(reference.charx_object)) continue;
      const std::optional<SubRunPorts::Match> match =
          sub_ports.find(reference.reference, reference.charx_object);
      const Tag port_occ = port_occ_of(item);
      if (!match || !port_occ || port_occ == match->port_occ) continue;
      const Tag port = ROUTE_extract_port(match->port_occ);
      if (!port) continue;
      sub_ports.use(match->index);
      item = port;
      changed = true;
    }
    if (changed) replace_items(work_run, kind, items);
  }

  static void replace_items(Tag run, RunItemKind kind, const Tags& items) {
    for (const Tag item : GetRunItemObjects(run, kind)) ROUTE_run_remove_item(run, item, kind);
    for (const Tag item : items) ROUTE_run_add_item(run, item, kind);
  }

  Tag part_;
  Tag work_part_;
  std::set<Tag> copied_;
  std::set<Tag> already_copied_;
  std::map<std::string, Tags> run_members_;
};

}  // namespace

int UI_RUN_DISCREPANCY_assemble_runs(Tag part, bool /*assemble*/) {
  return SubAssemblyRuns{part}.assemble();
}
