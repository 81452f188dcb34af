// A navigator's life, the same for both: made by its factory and known to the module root, its
// window and title, its client of the persistent selection, the buttons of its own menu entries,
// and the clean-up when it goes.
#include "enav/enav.h"
#include "host/routing/electrical/configuration.h"
#include "host/system/text.h"
#include "host/undo/undo.h"

namespace KXS {
namespace {

// Only what the store does not hold: the undo itself takes the navigator's own values back.
void forget_navigator(Tag tag) {
  const auto* navigator = om::find<ENAV_base>(tag);
  if (!navigator) return;
  if (navigator->GetPscmId() != kNoPscmClient) PSCM_client_deregister(navigator->GetPscmId());
  navigator->DeleteCallbacks();
  if (smUIinState(navigator->GetUiState())) smUIexitState(navigator->GetUiState());
}

// An undo that brings a cleaned-up navigator back opens its state of the menubar again.
void reopen_navigator(Tag tag) {
  const auto* navigator = om::find<ENAV_base>(tag);
  if (navigator && !smUIinState(navigator->GetUiState())) smUIenterState(navigator->GetUiState());
}

// A client that the navigator no longer names, but that an undo may bring back, stays registered
// and hears nothing. `id` is the client's, once registered.
PSCM_registration_s heard_while_named(Tag navigator, std::shared_ptr<const PscmClientId> id,
                                      PSCM_registration_s client) {
  const auto named = [navigator, id = std::move(id)] {
    const auto* live = om::find<ENAV_base>(navigator);
    return live && live->GetPscmId() == *id;
  };
  return {.kind = client.kind,
          .filter =
              [named, filter = std::move(client.filter)](Tag object, Tag& told) {
                if (!named()) return PscmInterest::kNotInterested;
                return filter ? filter(object, told) : PscmInterest::kInterested;
              },
          .notify =
              [named, notify = std::move(client.notify)](PscmReason reason, Tag object) {
                if (named() && notify) notify(reason, object);
              }};
}

void be_known_to_root(const ENAV_base& navigator, bool known) {
  const ENAV_module_root* root = known ? ENAV_ask_module_root() : ENAV_find_module_root();
  if (!root) return;
  if (const auto* components = dynamic_cast<const ENAV_component_nav*>(&navigator)) {
    return root->SetComponentNavigator(known ? components : nullptr);
  }
  root->SetConnectionNavigator(known ? dynamic_cast<const ENAV_connection_nav*>(&navigator)
                                     : nullptr);
}

}  // namespace

void ENAV_base::InitNavigator(NavigatorType type) const {
  UNDO_set_handler(tag(), forget_navigator);
  SetNavigatorType(type);
  be_known_to_root(*this, true);
  Initialize();
}

void ENAV_base::SetUp(PSCM_registration_s client) const {
  if (tree_manager_ == kNullTag || tree_list_ == kNullTag) ENAV_base::Initialize();
  // The id 0 is no registration either: the host numbers its clients from 1.
  if (GetPscmId() == kNoPscmClient || GetPscmId() == 0) {
    const auto id = std::make_shared<PscmClientId>(kNoPscmClient);
    auto edited = om::edit<ENAV_base>(tag());
    edited->client_ =
        std::make_shared<const PscmClient>(heard_while_named(tag(), id, std::move(client)));
    *id = edited->client_->id();
    edited->pscm_id_ = *id;
  }
  if (!smUIinState(GetUiState())) smUIenterState(GetUiState());
}

std::string ENAV_base::Title() const {
  const Tag filter = ELEC_ask_list_display_filter(GetListType());
  const std::string name = filter ? RLIST_ask_filter_name(filter) : std::string{};
  if (name.empty()) return LongName();
  return formatted("%s    [%s: %s]", LongName(), nat110("Display Filter"), name);
}

int ENAV_base::GetUiState() const {
  return navigator_type_ == NavigatorType::kComponent ? kStateComponentNavigator
                                                      : kStateConnectionNavigator;
}

void ENAV_base::PressCommandButton(int command, std::span<const CommandButton> buttons) const {
  MT_set_working_indicator(true);
  for (const auto& [entry, button] : buttons) {
    if (entry == command) MB_activate_button(button);
  }
  MT_set_working_indicator(false);
}

void ENAV_base::CleanUpNavigator() const {
  if (smUIinState(GetUiState())) smUIexitState(GetUiState());
  SetPscmId(kNoPscmClient);
  const KXTL_tree_list_manager* window = GetTreeManager();
  if (const TL_tree_list* tree = GetTreeList()) KXTL_prevent_redraw(*tree);
  if (window) {
    window->ReleaseTreeList();
    window->Close();
  }
  be_known_to_root(*this, false);
  auto edited = om::edit<ENAV_base>(tag());
  edited->object_to_nodes_.clear();
  edited->column_title_to_index_.clear();
  UNDO_set_handler(tag(), reopen_navigator);
}

}  // namespace KXS
