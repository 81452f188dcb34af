// Each tally holds, for one list, whether each of its devices is done and how many are not. A
// device the model names goes on a pending set; the next question settles the pending devices and
// the assemblies above them, children before parents, and nothing else.
//
// An undo puts the model back without naming what it changed, so each thing that a tally learns
// logs how to unlearn it: the devices settled go back on the pending set, a tally counted afresh
// is dropped, and a tally dropped is dropped again. An undo to a mark then leaves only what was
// learnt before the mark, and the next question settles what the undo took back.
#include "enav/enav_state_tally.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/electrical/devices.h"
#include "host/system/objects.h"
#include "host/system/tag_table.h"

namespace KXS {
namespace {

namespace electrical = Routing::Electrical;

constexpr int kListCount = 2;

// Whether each device is done, 1 or 0, in a flat table: a tally of the whole list makes no heap
// node for each device.
struct Tally {
  host::TagTable done;
  std::size_t undone = 0;

  void Set(Tag device, bool is_done) {
    const std::uint32_t value = is_done ? 1 : 0;
    const std::uint32_t was = done.find(device);
    if (was == host::TagTable::kAbsent) {
      done.insert(device, value);
      if (!is_done) ++undone;
      return;
    }
    if (was == value) return;
    done.renumber(device, value);
    if (is_done) {
      --undone;
    } else {
      ++undone;
    }
  }

  void Erase(Tag device) {
    const std::uint32_t was = done.find(device);
    if (was == host::TagTable::kAbsent) return;
    if (was == 0) --undone;
    done.erase(device);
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

// The devices named since the last question, each once, in the order in which they were named.
struct Pending {
  Tags devices;
  host::TagTable named;

  void add(Tag device) {
    if (named.insert(device, 1)) devices.push_back(device);
  }
  void clear() {
    devices.clear();
    named.clear();
  }
};

// Whether each device is done, 1 or 0, as the questions since the model last named a device found
// it: one refresh settles the named devices, counts the assemblies that gained or lost members and
// the work part, and each walk reads what the one before it worked out rather than every device's
// data again. Only a named device or an undo changes a state, and either makes all of it stale.
struct KnownStates {
  host::TagTable done[kListCount];
  bool stale = false;
  bool undoable = false;  // an undo past what was learnt makes it stale

  void forget() {
    for (host::TagTable& list : done) list.clear();
    stale = false;
    undoable = false;
  }
};

struct Tallies {
  ListTallies lists[kListCount];
  Pending pending;
  KnownStates known;
  long computed = 0;
};

Tallies& tallies() {
  static Tallies all;
  return all;
}

int list_index(ElectricalList list) { return list == ElectricalList::kConnections ? 0 : 1; }

ListTallies& of_list(ElectricalList list) { return tallies().lists[list_index(list)]; }

bool is_done(ElectricalList list, Tag device) {
  KnownStates& known = tallies().known;
  if (known.stale) known.forget();
  host::TagTable& done = known.done[list_index(list)];
  if (const std::uint32_t found = done.find(device); found != host::TagTable::kAbsent) {
    return found == 1;
  }
  ++tallies().computed;
  const bool answer = ENAV_ask_tallied_device_state(list, device) != DeviceState::kNone;
  if (!known.undoable) {
    om::on_undo([] { tallies().known.stale = true; });
    known.undoable = true;
  }
  known.done[list_index(list)].insert(device, answer ? 1 : 0);
  return answer;
}

// A device to settle, with the assembly definitions that held it when it was named: those from
// `first` to `last` in the order's list of holders.
struct Settling {
  Tag device = kNullTag;
  std::size_t first = 0;
  std::size_t last = 0;
};

// Post-order over the parents: every assembly comes before the devices that it holds. The holders
// are asked once, for both lists, and kept in one list for all.
struct SettlingOrder {
  std::vector<Settling> devices;
  Tags holders;
  host::TagTable seen;

  void visit_upwards(Tag device) {
    if (!seen.insert(device, 1)) return;
    Tags held_by;
    if (om::is_alive(device)) {
      held_by = OM_ask_referencing_top_objects(device, ReferrerClass::kAssemblyDefinition);
      for (const Tag holder : held_by) {
        const Tag owner = ELEC_ask_definition_device(holder);
        if (owner != kNullTag) visit_upwards(owner);
      }
    }
    const std::size_t first = holders.size();
    holders.insert(holders.end(), held_by.begin(), held_by.end());
    devices.push_back({device, first, holders.size()});
  }
};

void settle_device(ElectricalList list, const Settling& settling, const Tags& holders) {
  const Tag device = settling.device;
  ListTallies& tally = of_list(list);
  const bool alive = om::is_alive(device);
  const bool considered = alive && ELEC_is_valid_display_handle(device, list);
  const bool done = considered && is_done(list, device);
  if (tally.summary) {
    if (considered && !UPDATE_is_logged_for_delete(device) &&
        PART_ask_part_of_object(device) == tally.work_part) {
      tally.summary->Set(device, done);
    } else {
      tally.summary->Erase(device);
    }
  }
  if (!alive) return;
  for (std::size_t at = settling.first; at < settling.last; ++at) {
    const auto found = tally.assemblies.find(holders[at]);
    if (found == tally.assemblies.end()) continue;
    if (considered) {
      found->second.Set(device, done);
    } else {
      found->second.Erase(device);
    }
  }
}

void name_again(const Tags& devices) {
  Pending& pending = tallies().pending;
  for (const Tag device : devices) pending.add(device);
}

void forget_all() {
  Tallies& all = tallies();
  for (ListTallies& list : all.lists) list = ListTallies{};
  all.pending.clear();
  all.known.forget();
}

void settle_pending() {
  Tallies& all = tallies();
  if (all.pending.devices.empty()) return;
  Tags named = std::move(all.pending.devices);
  all.pending.clear();
  // Only an undo kills a device that is still to be settled, and it does not say which
  // assemblies held it.
  if (!std::ranges::all_of(named, [](Tag device) { return om::is_alive(device); })) {
    return ENAV_forget_device_states();
  }
  om::on_undo([named] { name_again(named); });
  // A named assembly may have gained or lost members: its own tallies are counted afresh.
  for (const Tag device : named) {
    const Tag definition = ELEC_ask_item_definition(device);
    for (ListTallies& list : all.lists) list.assemblies.erase(definition);
  }
  SettlingOrder order;
  order.devices.reserve(named.size());
  order.seen.reserve(named.size());
  for (const Tag device : named) order.visit_upwards(device);
  // The lists' tallies are apart, so that one walk settles each device in both.
  for (auto settling = order.devices.rbegin(); settling != order.devices.rend(); ++settling) {
    for (const ElectricalList list : {ElectricalList::kConnections, ElectricalList::kComponents}) {
      settle_device(list, *settling, order.holders);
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
  om::on_undo([list, definition] { of_list(list).assemblies.erase(definition); });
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
    om::on_undo([list] { of_list(list).summary.reset(); });
    tally.summary = std::move(counted);
  }
  return tally.summary->Result(list);
}

void ENAV_note_changed_device(Tag device) {
  if (device == kNullTag) return;
  if (!om::is_alive(device) || !electrical::IsSingleDevice(device)) {
    return ENAV_forget_device_states();
  }
  tallies().pending.add(device);
  tallies().known.stale = true;
}

void ENAV_forget_device_states() {
  om::on_undo(forget_all);
  forget_all();
}

long ENAV_count_tallied_states() { return tallies().computed; }

}  // namespace KXS
