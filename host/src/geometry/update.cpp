// The update. Its cost is that of what lies downstream of the change, and it never recurses.
#include "host/geometry/update.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "geometry/facets.h"
#include "geometry/graph.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/tag_table.h"
#include "system/settings.h"
#include "system/store.h"

using host::Follower;

namespace {

// Recomputing may log further objects, but a model that does so this often will never settle.
constexpr int kMaxRounds = 100;

// A set of tags whose changes undo takes back. Its members lie in a flat list, found through a
// flat table of their places, so that logging many objects makes no heap node for each.
class TagLog {
 public:
  bool empty() const { return members_.empty(); }
  bool contains(Tag tag) const { return places_.contains(tag); }

  void insert(Tag tag) {
    if (add(tag)) om::on_undo([this, tag] { remove(tag); });
  }
  // With one undo record for all that were not there.
  void insert_all(std::span<const Tag> tags) {
    Tags added;
    for (const Tag tag : tags) {
      if (add(tag)) added.push_back(tag);
    }
    if (added.empty()) return;
    om::on_undo([this, added = std::move(added)] {
      for (const Tag tag : added) remove(tag);
    });
  }
  void erase(Tag tag) {
    if (remove(tag)) om::on_undo([this, tag] { add(tag); });
  }
  // In ascending order of tags.
  Tags take_all() {
    if (members_.empty()) return {};
    Tags taken = std::exchange(members_, {});
    places_.clear();
    std::ranges::sort(taken);
    om::on_undo([this, taken] {
      for (const Tag tag : taken) add(tag);
    });
    return taken;
  }

 private:
  bool add(Tag tag) {
    if (!places_.insert(tag, static_cast<std::uint32_t>(members_.size()))) return false;
    members_.push_back(tag);
    return true;
  }
  // The last member takes the place of the one that leaves.
  bool remove(Tag tag) {
    const std::uint32_t place = places_.find(tag);
    if (place == host::TagTable::kAbsent) return false;
    places_.erase(tag);
    const Tag last = members_.back();
    members_.pop_back();
    if (place < members_.size()) {
      members_[place] = last;
      places_.renumber(last, place);
    }
    return true;
  }

  Tags members_;
  host::TagTable places_;
};

TagLog to_update;
TagLog to_delete;
TagLog out_of_date;
bool is_updating = false;

void forget_dying(Tag dying) {
  for (const Tag child : host::followers_of(dying)) {
    host::edit_facet<Follower>(child, [&](Follower& follower) { follower.lose_parent(dying); });
    to_update.insert(child);
  }
  to_delete.erase(dying);
  out_of_date.erase(dying);
}

const bool kWatchesDeletions = (host::object_deleting().add(forget_dying).keep(), true);

// False when the object could not be recomputed. Raises when the model cannot keep it out of date.
bool recompute(Tag object) {
  if (!om::is_a<Follower>(object)) return true;
  try {
    host::edit_facet<Follower>(object, [](Follower& follower) { follower.update(); });
  } catch (const KXS::Error::Severe& error) {
    const bool is_fatal = error.askCode() == ErrorCode::kInjectedFault ||
                          !om::read<Follower>(object).may_be_out_of_date();
    if (is_fatal) throw;
    out_of_date.insert(object);
    return false;
  }
  out_of_date.erase(object);
  return true;
}

// The changed objects and all that follow them, recomputed once each, parents first.
class Downstream {
 public:
  explicit Downstream(const Tags& changed) {
    for (const Tag object : changed) add(object);
    for (std::size_t i = 0; i < members_.size(); ++i) {
      Tags children = host::followers_of(members_[i]);
      for (const Tag child : children) ++nodes_[add(child)].waiting_for;
      nodes_[i].children = std::move(children);
    }
  }

  // Adds those that fail to `failed`, among them any that wait for each other in a loop.
  void recompute_all(TagSet& failed) {
    std::vector<std::uint32_t> ready;
    for (std::uint32_t i = 0; i < members_.size(); ++i) {
      if (nodes_[i].waiting_for == 0) ready.push_back(i);
    }
    for (std::size_t i = 0; i < ready.size(); ++i) {
      const Tag object = members_[ready[i]];
      if (!recompute(object)) failed.insert(object);
      for (const Tag child : nodes_[ready[i]].children) {
        const std::uint32_t place = places_.find(child);
        if (--nodes_[place].waiting_for == 0) ready.push_back(place);
      }
    }
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (nodes_[i].waiting_for == 0) continue;
      out_of_date.insert(members_[i]);
      failed.insert(members_[i]);
    }
  }

 private:
  struct Node {
    Tags children;
    int waiting_for = 0;
  };

  // The place of `object` among the members.
  std::uint32_t add(Tag object) {
    const auto place = static_cast<std::uint32_t>(members_.size());
    if (!places_.insert(object, place)) return places_.find(object);
    members_.push_back(object);
    nodes_.emplace_back();
    return place;
  }

  Tags members_;
  std::vector<Node> nodes_;  // beside the members
  host::TagTable places_;
};

}  // namespace

void UPDATE_log_entity_to_update(Tag object) {
  if (om::is_alive(object)) to_update.insert(object);
}

void UPDATE_log_entity_to_delete(Tag object) {
  if (om::is_alive(object)) to_delete.insert(object);
}

void UPDATE_log_entities_to_delete(std::span<const Tag> objects) {
  Tags alive;
  alive.reserve(objects.size());
  for (const Tag object : objects) {
    if (om::is_alive(object)) alive.push_back(object);
  }
  to_delete.insert_all(alive);
}

bool UPDATE_is_logged_for_delete(Tag object) { return to_delete.contains(object); }
bool UPDATE_is_list_empty() { return to_update.empty() && to_delete.empty(); }
bool UPDATE_is_in_update() { return is_updating; }
bool RM_ask_out_of_date_state(Tag object) { return out_of_date.contains(object); }

void UPDATE_do_delete_no_update() {
  while (!to_delete.empty()) {
    const auto doomed = to_delete.take_all();
    UPDATE_deleting_reason().fire(doomed);
    om::destroy(doomed);
  }
}

CallbackReason<const Tags&>& UPDATE_deleting_reason() {
  static CallbackReason<const Tags&> reason;
  return reason;
}

int UPDATE_do_update() {
  if (is_updating) return 0;  // the running update will see what was logged
  host::fault_point("update");
  is_updating = true;
  const ScopeExit done{[] { is_updating = false; }};

  TagSet failed;
  for (int round = 0; !UPDATE_is_list_empty(); ++round) {
    if (round == kMaxRounds) ERROR_raise(ErrorCode::kUpdateDoesNotSettle);
    UPDATE_do_delete_no_update();
    Downstream{to_update.take_all()}.recompute_all(failed);
  }
  UPDATE_done_reason().fire();
  return static_cast<int>(std::ranges::count_if(failed, RM_ask_out_of_date_state));
}

CallbackReason<>& UPDATE_done_reason() {
  static CallbackReason<> reason;
  return reason;
}
