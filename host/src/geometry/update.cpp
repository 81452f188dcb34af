// The update. Its cost is that of what lies downstream of the change, and it never recurses.
#include "host/geometry/update.h"

#include <unordered_map>

#include "geometry/facets.h"
#include "geometry/graph.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "system/settings.h"
#include "system/store.h"

using host::Follower;

namespace {

// Recomputing may log further objects, but a model that does so this often will never settle.
constexpr int kMaxRounds = 100;

// A set of tags whose changes undo takes back.
class TagLog {
 public:
  bool empty() const { return tags_.empty(); }
  bool contains(Tag tag) const { return tags_.contains(tag); }

  void insert(Tag tag) {
    if (tags_.insert(tag).second) om::on_undo([this, tag] { tags_.erase(tag); });
  }
  void erase(Tag tag) {
    if (tags_.erase(tag) > 0) om::on_undo([this, tag] { tags_.insert(tag); });
  }
  Tags take_all() {
    if (tags_.empty()) return {};
    const Tags taken(tags_.begin(), tags_.end());
    om::on_undo([this, taken] { tags_.insert(taken.begin(), taken.end()); });
    tags_.clear();
    return taken;
  }

 private:
  TagSet tags_;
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
      for (const Tag child : children) ++add(child).waiting_for;
      nodes_[members_[i]].children = std::move(children);
    }
  }

  // Adds those that fail to `failed`, among them any that wait for each other in a loop.
  void recompute_all(TagSet& failed) {
    Tags ready;
    for (const Tag object : members_) {
      if (nodes_[object].waiting_for == 0) ready.push_back(object);
    }
    for (std::size_t i = 0; i < ready.size(); ++i) {
      if (!recompute(ready[i])) failed.insert(ready[i]);
      for (const Tag child : nodes_[ready[i]].children) {
        if (--nodes_[child].waiting_for == 0) ready.push_back(child);
      }
    }
    for (const Tag object : members_) {
      if (nodes_[object].waiting_for == 0) continue;
      out_of_date.insert(object);
      failed.insert(object);
    }
  }

 private:
  struct Node {
    Tags children;
    int waiting_for = 0;
  };

  Node& add(Tag object) {
    const auto [entry, is_new] = nodes_.try_emplace(object);
    if (is_new) members_.push_back(object);
    return entry->second;
  }

  Tags members_;
  std::unordered_map<Tag, Node> nodes_;
};

}  // namespace

void UPDATE_log_entity_to_update(Tag object) {
  if (om::is_alive(object)) to_update.insert(object);
}

void UPDATE_log_entity_to_delete(Tag object) {
  if (om::is_alive(object)) to_delete.insert(object);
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
