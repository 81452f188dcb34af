// The persistent selection: what the user selected before pressing a button. Its objects are
// highlighted, and leave it when they are deleted. Clients, such as navigators, follow its changes.
#pragma once

#include <functional>
#include <span>

#include "host/system/guard.h"
#include "host/ui/selection_list.h"

const SEL_list_s& SEL_ask_persistent_list();
/// Oldest first.
Tags SEL_PSCM_ask_tags_in_persistent_list();
int SEL_PSCM_ask_persistent_count();

void PSCM_tag_selected(Tag object);
void PSCM_tags_selected(std::span<const Tag> objects);
void PSCM_tag_deselected(Tag object);

/// True while the object is in the persistent selection. With `or_prototype`, an occurrence also
/// counts while the object that it is an occurrence of is there. Takes constant time.
bool PSCM_is_on_list(bool or_prototype, Tag object);

// Clients

/// From 1, never reused.
using PscmClientId = int;
inline constexpr PscmClientId kAllPscmClients = -1;
/// What a client keeps while it has no registration.
inline constexpr PscmClientId kNoPscmClient = -2;

/// Whether the selection steps of block commands keep the persistent selection when they begin.
bool SEL_get_skip_clearing_psls();
void SEL_set_skip_clearing_psls(bool skip);

/// Empties the persistent selection, or takes out what one client's filter accepts.
void PSCM_remove_all_objects(PscmClientId client = kAllPscmClients);

/// Why a client is told. A client treats every reason but kSelected and kDeselected as the end of
/// what it selected: the host has several. The stand-in sends kUserEvent, kCleared, kSelected and
/// kDeselected.
enum class PscmReason {
  kUserEvent = 1,  ///< another client's user is selecting on their own
  kCleared = 2,
  kSelected = 3,
  kDeselected = 4,
  kReset = 5,
  kRestarted = 13,
};

/// The kinds of client. The routing navigators are all kFollowsObjects.
enum class PscmClientKind { kFollowsObjects = 3 };

enum class PscmInterest { kInterested = 1, kNotInterested = 2 };

struct PSCM_registration_s {
  PscmClientKind kind = PscmClientKind::kFollowsObjects;
  /// Whether the client wants to hear of `object`; `told` is the object that it hears of, which
  /// the filter sets, to the given one or another.
  std::function<PscmInterest(Tag object, Tag& told)> filter;
  /// The object is null when the selection was cleared.
  std::function<void(PscmReason, Tag)> notify;
};

/// Clients are told at once, in the order of their ids, of each object that their filter accepts.
PscmClientId PSCM_client_register(PSCM_registration_s registration);
/// An id that is not registered is passed over.
void PSCM_client_deregister(PscmClientId client);
/// A client's user has begun to select on their own: tells every other client.
void PSCM_notify_user_event(PscmReason reason, PscmClientId sender);

/// A client is registered while this lives.
class [[nodiscard]] PscmClient : Guard {
 public:
  explicit PscmClient(PSCM_registration_s registration);
  ~PscmClient();

  PscmClientId id() const { return id_; }

 private:
  PscmClientId id_;
};
