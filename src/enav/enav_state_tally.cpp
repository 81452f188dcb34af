// Each tally holds, for one list, whether each of its devices is done and how many are not. A
// device the model names goes on a pending set; the next question settles the pending devices and
// the assemblies above them, children before parents, and nothing else.
#include "enav/enav_state_tally.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/electrical/devices.h"
#include "host/system/objects.h"

namespace KXS {
namespace {

namespace electrical = Routing::Electrical;

constexpr int kListCount = 2;

struct Tally {
  std::unordered_map<Tag, bool> done;
  std::size_t undone = 0;

  void Set(Tag device, bool is_done) {
    const auto [entry, added] = done.try_emplace(device, is_done);
    if (!added) {
      if (entry->second == is_done) return;
      entry->second = is_done;
      if (is_done) {
        --undone;
        return;
      }
    } else if (is_done) {
      return;
    }
    ++undone;
  }

  void Erase(Tag device) {
    const auto entry = done.find(device);
    if (entry == done.end()) return;
    if (!entry->second) --undone;
    done.erase(entry);
  }

  DeviceState Result(ElectricalList list) const {
    if (done.empty() || undone != 0) return DeviceState::kNone;
    return list == ElectricalList::kConnections ? DeviceState::kConnectionMembersDone
                                                : DeviceState::kComponentMembersDone;
  }
};

struct ListTallies {
  Tag work_part = kNullTag;
  std::optional<Tally> summary;
  std::unordered_map<Tag, Tally> assemblies;  // by assembly definition
};

struct Tallies {
  ListTallies lists[kListCount];
  std::unordered_set<Tag> pending;
  long computed = 0;
};

Tallies& tallies() {
  static Tallies all;
  return all;
}

ListTallies& of_list(ElectricalList list) {
  return tallies().lists[list == ElectricalList::kConnections ? 0 : 1];
}

bool is_done(ElectricalList list, Tag device) {
  ++tallies().computed;
  return ENAV_ask_tallied_device_state(list, device) != DeviceState::kNone;
}

// The assembly definitions that hold the device.
Tags holders_of(Tag device) {
  return OM_ask_referencing_top_objects(device, ReferrerClass::kAssemblyDefinition);
}

// A device to settle, with the assembly definitions that held it when it was named.
struct Settling {
  Tag device = kNullTag;
  Tags holders;
};

// Post-order over the parents, reversed: every device comes before the assemblies that hold it.
// The holders are asked once, for both lists.
void visit_upwards(Tag device, std::unordered_set<Tag>& seen, std::vector<Settling>& order) {
  if (!seen.insert(device).second) return;
  Tags holders;
  if (om::is_alive(device)) {
    holders = holders_of(device);
    for (const Tag holder : holders) {
      const Tag owner = ELEC_ask_definition_device(holder);
      if (owner != kNullTag) visit_upwards(owner, seen, order);
    }
  }
  order.push_back({device, std::move(holders)});
}

void settle_device(ElectricalList list, const Settling& settling) {
  const Tag device = settling.device;
  ListTallies& tally = of_list(list);
  const bool alive = om::is_alive(device);
  const bool done = alive && is_done(list, device);
  const bool considered = alive && ELEC_is_valid_display_handle(device, list);
  if (tally.summary) {
    if (considered && !UPDATE_is_logged_for_delete(device) &&
        PART_ask_part_of_object(device) == tally.work_part) {
      tally.summary->Set(device, done);
    } else {
      tally.summary->Erase(device);
    }
  }
  if (!alive) return;
  for (const Tag holder : settling.holders) {
    const auto found = tally.assemblies.find(holder);
    if (found == tally.assemblies.end()) continue;
    if (considered) {
      found->second.Set(device, done);
    } else {
      found->second.Erase(device);
    }
  }
}

void settle_pending() {
  Tallies& all = tallies();
  if (all.pending.empty()) return;
  const std::unordered_set<Tag> named = std::move(all.pending);
  all.pending.clear();
  // A named assembly may have gained or lost members: its own tallies are counted afresh.
  for (const Tag device : named) {
    if (!om::is_alive(device)) continue;
    const Tag definition = ELEC_ask_item_definition(device);
    for (ListTallies& list : all.lists) list.assemblies.erase(definition);
  }
  std::unordered_set<Tag> seen;
  std::vector<Settling> order;
  order.reserve(named.size());
  for (const Tag device : named) visit_upwards(device, seen, order);
  for (const ElectricalList list : {ElectricalList::kConnections, ElectricalList::kComponents}) {
    for (auto settling = order.rbegin(); settling != order.rend(); ++settling) {
      settle_device(list, *settling);
    }
  }
}

Tally count_members(ElectricalList list, Tag definition) {
  Tally tally;
  for (const Tag member : ELEC_ask_assembly_members(definition)) {
    if (ELEC_is_valid_display_handle(member, list)) tally.Set(member, is_done(list, member));
  }
  return tally;
}

const Tally& assembly_tally(ElectricalList list, Tag definition) {
  auto& assemblies = of_list(list).assemblies;
  if (const auto found = assemblies.find(definition); found != assemblies.end()) {
    return found->second;
  }
  Tally counted = count_members(list, definition);
  return assemblies.insert_or_assign(definition, std::move(counted)).first->second;
}

DeviceState tallied_assembly_state(ElectricalList list, Tag definition) {
  settle_pending();
  return assembly_tally(list, definition).Result(list);
}

}  // namespace

DeviceState ENAV_ask_tallied_device_state(ElectricalList list, Tag device) {
  return ENAV_ask_device_state_with(list, device, tallied_assembly_state);
}

DeviceState ENAV_ask_work_part_state(ElectricalList list) {
  settle_pending();
  ListTallies& tally = of_list(list);
  const Tag work_part = CONTEXT_ask_work_part();
  if (tally.work_part != work_part) {
    tally = ListTallies{};
    tally.work_part = work_part;
  }
  if (!tally.summary) {
    Tally counted;
    for (const Tag device : ELEC_get_display_handles(list)) {
      counted.Set(device, is_done(list, device));
    }
    tally.summary = std::move(counted);
  }
  return tally.summary->Result(list);
}

void ENAV_note_changed_device(Tag device) {
  if (device == kNullTag) return;
  if (!om::is_alive(device) || !electrical::IsSingleDevice(device)) {
    return ENAV_forget_device_states();
  }
  tallies().pending.insert(device);
}

void ENAV_forget_device_states() {
  Tallies& all = tallies();
  for (ListTallies& list : all.lists) list = ListTallies{};
  all.pending.clear();
}

long ENAV_count_tallied_states() { return tallies().computed; }

}  // namespace KXS
