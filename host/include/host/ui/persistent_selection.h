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

using PscmClientId = int;
inline constexpr PscmClientId kAllPscmClients = -1;

/// Empties the persistent selection, or takes out what one client's filter accepts.
void PSCM_remove_all_objects(PscmClientId client = kAllPscmClients);

enum class PscmReason { kCleared = 2, kSelected = 3, kDeselected = 4 };

struct PSCM_registration_s {
  /// The object that the client wants to hear of in place of the given one; null for none.
  std::function<Tag(Tag)> filter;
  /// The object is null when the selection was cleared.
  std::function<void(PscmReason, Tag)> notify;
};

/// A client is registered while this lives.
class [[nodiscard]] PscmClient : Guard {
 public:
  explicit PscmClient(PSCM_registration_s registration);
  ~PscmClient();

  PscmClientId id() const { return id_; }

 private:
  PscmClientId id_;
};
