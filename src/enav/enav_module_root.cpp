// The module root: made on first use (never in batch mode), it holds the navigators, their columns
// and rules, the route list's configuration and each navigator's tree per part, and keeps the
// navigators bound to the work part.
#include "enav/enav_module_root.h"

#include <algorithm>

#include "enav/enav.h"
#include "enav/enav_base.h"
#include "enav/enav_node_classes.h"
#include "enav/enav_updates.h"
#include "framework/services/button_ids.h"
#include "framework/services/button_states.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/system/errors.h"
#include "host/system/runtime_environment.h"
#include "host/ui/application_id.h"
#include "host/undo/undo.h"

namespace KXS {
namespace {

using Routing::Electrical::ListType;

// Where the root listens among the listeners of the work part.
constexpr int kContextListenerLevel = 12;

// The one root, null until it is made, and again after an undo past its making.
Tag module_root = kNullTag;

// Any value other than that of kConnections counts as the component list. The column methods pass
// an ElectricalList cast to int, so that enum and ListType must keep the same number for
// kConnections.
bool is_connection_list(int list_type) {
  return list_type == static_cast<int>(ListType::kConnections);
}

// An undo takes the root away: its callbacks go with it, and those of the navigators.
void on_root_undone(Tag tag) {
  // The navigators are reached through the root, so this has to run while the root can still be
  // found.
  const auto* root = om::find<ENAV_module_root>(tag);
  if (!root) return;
  root->DeleteCallbacks();
  if (const auto* navigator = root->GetComponentNavigator()) navigator->DeleteCallbacks();
  if (const auto* navigator = root->GetConnectionNavigator()) navigator->DeleteCallbacks();
}

const ENAV_base* as_base(const ENAV_component_nav* navigator) { return navigator; }
const ENAV_base* as_base(const ENAV_connection_nav* navigator) { return navigator; }

// The component navigator comes first; one that has not been made is left out, so the result has
// no null entries.
std::vector<const ENAV_base*> existing_navigators(const ENAV_module_root& root) {
  std::vector<const ENAV_base*> navigators;
  if (const auto* navigator = as_base(root.GetComponentNavigator()))
    navigators.push_back(navigator);
  if (const auto* navigator = as_base(root.GetConnectionNavigator())) {
    navigators.push_back(navigator);
  }
  return navigators;
}

// A display format of another part, or one that is gone, is bound to the work part's format of
// the same name, which becomes the list's display format when it has none.
void rebind_display_format(ELEC_config_s& config, ListType list) {
  // Without electrical data in the work part, data_part is null, and a live format of any part
  // then counts as foreign.
  Tag format = ELEC_ask_cfg_display_fmt(config, list);
  const Tag work_part = CONTEXT_ask_work_part();
  const Tag data_root = ELEC_ask_data_root(work_part);
  const Tag data_part = data_root ? PART_ask_part_of_object(data_root) : kNullTag;
  // Whether the format is alive is asked first, so that the part of a deleted object is never
  // looked up. A dead format has no name to search by either: nothing is found, and the
  // configuration's format becomes null.
  if (format && (!om::is_alive(format) || PART_ask_part_of_object(format) != data_part)) {
    const Tags found = om::is_alive(format)
                           ? RLIST_find_format_tags(work_part, RLIST_ask_filter_name(format), list)
                           : Tags{};
    format = found.empty() ? kNullTag : found.front();
    ELEC_set_cfg_display_fmt(config, list, format);
  }
  // A display format that the list already has is kept, even when the configuration names another.
  if (!ELEC_ask_list_display_format(list)) ELEC_set_list_display_format(list, format);
}

// Leaves the part that the navigator showed, remembering its tree there, and shows the work part
// with the tree that the navigator had there, if any.
void switch_navigator(const ENAV_module_root& root, const ENAV_base& navigator, Tag old_part,
                      Tag new_part) {
  const bool component = navigator.GetNavigatorType() == NavigatorType::kComponent;
  const UITools::PerPartTreeListState* store =
      component ? root.GetCompNavSavedState() : root.GetConnNavSavedState();
  const TL_tree_list* tree = navigator.GetTreeList();
  if (!tree || !store) return;
  // The state has to be taken before the items are deleted, since it is read from the tree. There
  // is nothing to store when no part was the work part before.
  if (old_part) {
    store->StoreStateForPart(old_part, UITools::TreeListStateFactory::CreateObject(*tree));
  }
  KXTL_prevent_redraw(*tree);
  while (const TreeItem item = tree->AskFirstItem()) tree->DeleteItem(item);
  // A part that has no system view falls back to the harness view, and this is settled before the
  // refresh fills the tree.
  if (!ELEC_ask_system_view_available(ELEC_get_data_root_p(new_part))) {
    UI_ROUTE_set_view_type(buttons::kHarnessView);
  }
  navigator.RefreshNavigator(new_part);
  // OnActiveContextEvent compares this part with the new work part, and skips a navigator that
  // shows it already.
  navigator.SetOwningPart(new_part);
  if (const KXTL_tree_list_manager* window = navigator.GetTreeManager()) {
    window->SetTreeList(*tree);
    window->SetTitle(navigator.Title());
  }
  // Applied last, because the state needs the refreshed rows to act on. A part shown for the first
  // time has no state and keeps the tree as the refresh made it.
  if (const UITools::TreeListState* state = store->RetrieveStateForPart(new_part)) {
    state->ApplyTo(*tree);
  }
}

}  // namespace

// Until this returns, the variable module_root is still null and ENAV_find_module_root finds
// nothing. That is why the rule factories are handed the root instead of asking for it.
const ENAV_module_root& ENAV_module_root::Create() {
  const Tag tag = om::create(kNullTag, ENAV_module_root{});
  const auto* made = om::find<ENAV_module_root>(tag);
  if (!made) ERROR_internal("Unable to initialize ENAV_module_root");
  const auto& root = *made;
  root.SetCompNavSavedState(&UITools::PerPartTreeListStateFactory::Create());
  root.SetConnNavSavedState(&UITools::PerPartTreeListStateFactory::Create());
  UNDO_set_handler(tag, on_root_undone);
  // GetRule uses the value of ENAV_rule_type_e as an index into this list, so the order here must
  // be that of the enum. A new rule type needs its entry at the matching place.
  const Tags rules{
      ENAV_wrk_prt_node_conn_ruleFactory::Create(root).tag(),
      ENAV_wrk_prt_node_comp_ruleFactory::Create(root).tag(),
      ENAV_harness_node_conn_ruleFactory::Create(root).tag(),
      ENAV_harness_node_comp_ruleFactory::Create(root).tag(),
      ENAV_cable_node_conn_ruleFactory::Create(root).tag(),
      ENAV_shield_node_conn_ruleFactory::Create(root).tag(),
      ENAV_wire_node_conn_ruleFactory::Create(root).tag(),
      ENAV_conn_node_comp_ruleFactory::Create(root).tag(),
  };
  om::edit<ENAV_module_root>(tag)->rules_ = rules;
  // Comes after the rules are stored, so that a callback which finds the root finds its rules too.
  root.InitializeCallbacks();
  return root;
}

// Also starts with an empty modified set, so changes noted before this call are forgotten.
void ENAV_module_root::InitializeCallbacks() const {
  const Tag root = tag();
  // The callbacks keep the root's tag and look the root up at each call. After an undo has taken
  // the root away, a call that still arrives does nothing, where a stored pointer would dangle.
  const auto with_root = [root](auto action) {
    return [root, action](auto... arguments) {
      if (const auto* found = om::find<ENAV_module_root>(root)) action(*found, arguments...);
    };
  };
  auto registrations = std::make_shared<std::vector<Registration>>();
  registrations->push_back(
      CALLBACK_add_function(ELEC_update_navigators_reason(), with_root(ENAV_on_update_navigators)));
  registrations->push_back(CALLBACK_add_function(ELEC_update_single_devices_display_reason(),
                                                 with_root(ENAV_on_update_single_devices_display)));
  registrations->push_back(CALLBACK_add_function(ELEC_single_device_deleted_reason(),
                                                 with_root(ENAV_on_single_device_deleted)));
  registrations->push_back(CALLBACK_add_function(ELEC_post_import_route_list_reason(),
                                                 with_root(ENAV_on_post_import_route_list)));
  registrations->push_back(
      CALLBACK_add_function(ELEC_vq_created_splice_reason(), with_root(ENAV_on_created_splice)));
  registrations->push_back(
      CALLBACK_add_function(ELEC_vq_mark_splice_orphan(), with_root(ENAV_on_splice_orphan)));
  // The registrations are gathered first and stored in one edit, together with the emptying of the
  // modified set.
  auto edited = om::edit<ENAV_module_root>(root);
  edited->callbacks_ = std::move(registrations);
  edited->modified_.clear();
  edited->modified_index_.clear();
  auto& listener = static_cast<Part::Context::IContextEventListener&>(*edited);
  // Keeps a repeated call from adding the listener twice, which would handle each change of the
  // work part twice.
  if (!Part::Context::IsContextEventListenerRegistered(listener)) {
    Part::Context::AddContextEventListener(listener, kContextListenerLevel);
  }
}

// Each registration is reset inside the shared vector, so every copy of the root that shares it
// loses its callbacks too. Dropping only this object's pointer would leave them registered for as
// long as another copy lives.
void ENAV_module_root::DeleteCallbacks() const {
  if (callbacks_) {
    for (Registration& registration : *callbacks_) registration.reset();
  }
  auto& listener = const_cast<ENAV_module_root&>(*this);
  Part::Context::RemoveContextEventListener(listener);
}

// The root keeps a tag and looks it up each time, so a navigator that no longer exists comes back
// as null and not as a dangling pointer.
const ENAV_component_nav* ENAV_module_root::GetComponentNavigator() const {
  return om::find<ENAV_component_nav>(component_navigator_);
}

void ENAV_module_root::SetComponentNavigator(const ENAV_component_nav* navigator) const {
  om::edit<ENAV_module_root>(tag())->component_navigator_ = navigator ? navigator->tag() : kNullTag;
}

const ENAV_connection_nav* ENAV_module_root::GetConnectionNavigator() const {
  return om::find<ENAV_connection_nav>(connection_navigator_);
}

void ENAV_module_root::SetConnectionNavigator(const ENAV_connection_nav* navigator) const {
  om::edit<ENAV_module_root>(tag())->connection_navigator_ =
      navigator ? navigator->tag() : kNullTag;
}

// SetColumnData destroys the columns it drops, so the pointers should not be kept across a call to
// it.
std::vector<const ENAV_column*> ENAV_module_root::GetColumnData(ElectricalList list) const {
  const Tags& tags =
      is_connection_list(static_cast<int>(list)) ? connection_columns_ : component_columns_;
  std::vector<const ENAV_column*> columns;
  for (const Tag column : tags) columns.push_back(&om::read<ENAV_column>(column));
  return columns;
}

// Columns that are in both the old and the new list survive. With old columns 1, 2, 3 and new
// columns 3, 1, 4, the list becomes 3, 1, 4 and only column 2 is destroyed.
void ENAV_module_root::SetColumnData(ElectricalList list,
                                     const std::vector<const ENAV_column*>& columns) const {
  Tags tags;
  for (const ENAV_column* column : columns) tags.push_back(column->tag());
  const bool connections = is_connection_list(static_cast<int>(list));
  Tags old = connections ? connection_columns_ : component_columns_;
  std::erase_if(old, [&tags](Tag column) { return std::ranges::count(tags, column) != 0; });
  {
    // The block ends the edit before the old columns are destroyed, so by then the root refers
    // only to the new ones.
    auto edited = om::edit<ENAV_module_root>(tag());
    (connections ? edited->connection_columns_ : edited->component_columns_) = std::move(tags);
  }
  om::destroy(old);
}

// The checked access throws for a type that has no entry, as on a root whose rules have not been
// stored yet.
const ENAV_node_rule& ENAV_module_root::GetRule(ENAV_rule_type_e type) const {
  return om::read<ENAV_node_rule>(rules_.at(static_cast<std::size_t>(type)));
}

// Points into the root itself, so read it again after SetConfigurationData.
const ELEC_config_s* ENAV_module_root::GetConfigurationData() const {
  return configuration_ ? &*configuration_ : nullptr;
}

void ENAV_module_root::SetConfigurationData(const ELEC_config_s& configuration) const {
  om::edit<ENAV_module_root>(tag())->configuration_ = configuration;
}

std::string ENAV_module_root::GetImportFormat(int list_type) const {
  return is_connection_list(list_type) ? connection_import_format_ : component_import_format_;
}

void ENAV_module_root::SetImportFormat(int list_type, std::string_view name) const {
  auto edited = om::edit<ENAV_module_root>(tag());
  (is_connection_list(list_type) ? edited->connection_import_format_
                                 : edited->component_import_format_) = name;
}

std::string ENAV_module_root::GetExportFormat(int list_type) const {
  return is_connection_list(list_type) ? connection_export_format_ : component_export_format_;
}

void ENAV_module_root::SetExportFormat(int list_type, std::string_view name) const {
  auto edited = om::edit<ENAV_module_root>(tag());
  (is_connection_list(list_type) ? edited->connection_export_format_
                                 : edited->component_export_format_) = name;
}

const UITools::PerPartTreeListState* ENAV_module_root::GetCompNavSavedState() const {
  return om::find<UITools::PerPartTreeListState>(component_saved_state_);
}

const UITools::PerPartTreeListState* ENAV_module_root::GetConnNavSavedState() const {
  return om::find<UITools::PerPartTreeListState>(connection_saved_state_);
}

void ENAV_module_root::SetCompNavSavedState(const UITools::PerPartTreeListState* state) const {
  om::edit<ENAV_module_root>(tag())->component_saved_state_ = state ? state->tag() : kNullTag;
}

void ENAV_module_root::SetConnNavSavedState(const UITools::PerPartTreeListState* state) const {
  om::edit<ENAV_module_root>(tag())->connection_saved_state_ = state ? state->tag() : kNullTag;
}

// Deleted objects are only left out of the result; they stay in modified_ until EmptyModifiedSet.
// Sorting makes the result independent of the order in which the objects changed.
Tags ENAV_module_root::GetModifiedSet() const {
  Tags alive;
  alive.reserve(modified_.size());
  for (const Tag object : modified_) {
    if (om::is_alive(object)) alive.push_back(object);
  }
  std::ranges::sort(alive);
  return alive;
}

bool ENAV_module_root::AddToModifiedSet(Tag object) const {
  // Tested before the edit, so an object that changes many times costs one edit of the root and
  // not one for each change.
  if (modified_index_.contains(object)) return false;
  const auto edited = om::edit<ENAV_module_root>(tag());
  edited->modified_.push_back(object);
  // modified_ and its index must change together: an object missing from the index would be listed
  // twice, and one left behind in it would never be listed again. Only the presence of the key is
  // read here, not the value 1.
  edited->modified_index_.insert(object, 1);
  return true;
}

void ENAV_module_root::EmptyModifiedSet() const {
  // Spares an edit of the root when there is nothing to empty.
  if (modified_.empty()) return;
  const auto edited = om::edit<ENAV_module_root>(tag());
  edited->modified_.clear();
  edited->modified_index_.clear();
}

// Does nothing outside the electrical application or without a current view. A navigator that
// exists already is only shown again.
void ENAV_module_root::OpenComponentNavigator() const {
  if (!APP_is_current_application(ApplicationId::kElectricalRouting)) return;
  if (!ROUTE_ask_current_app_view()) return;
  if (!GetComponentNavigator()) ENAV_create_component_navigator();
  // Looked up again, because the one just asked for may not have been made.
  if (const auto* navigator = GetComponentNavigator()) navigator->SetNavigatorVisibility(true);
}

void ENAV_module_root::OpenConnectionNavigator() const {
  if (!APP_is_current_application(ApplicationId::kElectricalRouting)) return;
  if (!ROUTE_ask_current_app_view()) return;
  if (!GetConnectionNavigator()) ENAV_create_connection_navigator();
  if (const auto* navigator = GetConnectionNavigator()) navigator->SetNavigatorVisibility(true);
}

// A change of the work part is handled in two steps: the notice before it clears the navigators'
// selection objects, and the one after it swaps the trees. When no part becomes the work part, the
// navigators keep what they show.
void ENAV_module_root::OnActiveContextEvent(const Part::Context::ContextEvent& event) {
  const std::vector<const ENAV_base*> navigators = existing_navigators(*this);
  const Tag new_part = event.new_context.work_part;
  if (navigators.empty() || new_part == kNullTag) return;
  if (event.old_context.work_part == new_part) return;
  for (const ENAV_base* navigator : navigators) {
    if (navigator->GetOwningPart() == new_part) continue;
    if (event.IsPreNotificationEvent()) {
      const PscmClientId client = navigator->GetPscmId();
      // Only a client of the navigator's own is cleared. kNoPscmClient is what remains once its
      // selection client has been removed, and kAllPscmClients does not stand for this navigator
      // alone.
      if (client != kAllPscmClients && client != kNoPscmClient) PSCM_remove_all_objects(client);
    } else {
      switch_navigator(*this, *navigator, event.old_context.work_part, new_part);
    }
  }
}

// The columns, rules and saved states belong to the root, while the navigators are only referred
// to. The tags in modified_ are not reported here, so they can outlive their objects, and
// GetModifiedSet has to filter them.
void ENAV_module_root::links(om::Links& links) {
  NAV_module_root::links(links);
  links.uses(component_navigator_);
  links.uses(connection_navigator_);
  links.owns(component_columns_);
  links.owns(connection_columns_);
  links.owns(rules_);
  links.owns(component_saved_state_);
  links.owns(connection_saved_state_);
}

}  // namespace KXS

// Null in batch mode unless a root exists already, so callers have to check the result. Code that
// must not bring a root into being calls ENAV_find_module_root instead.
const KXS::ENAV_module_root* ENAV_ask_module_root() {
  using KXS::module_root;
  if (module_root == kNullTag && !TROV_in_batch()) {
    MT_set_working_indicator(true);
    // Saved while it is still null, so that an undo past this point puts null back and the next
    // call makes a new root.
    UNDO_save_bytes(module_root);
    // Set before the configuration is loaded, so that anything which asks for the root during the
    // loading gets this one and does not start making a second.
    module_root = KXS::ENAV_module_root::Create().tag();
    ENAV_load_configuration(om::read<KXS::ENAV_module_root>(module_root));
  }
  return ENAV_find_module_root();
}

const KXS::ENAV_module_root* ENAV_find_module_root() {
  return om::find<KXS::ENAV_module_root>(KXS::module_root);
}

// Uses the lookup that makes nothing, so asking for a navigator creates neither the root nor the
// navigator.
const KXS::ENAV_component_nav* ENAV_ask_component_navigator() {
  const auto* root = ENAV_find_module_root();
  return root ? root->GetComponentNavigator() : nullptr;
}

const KXS::ENAV_connection_nav* ENAV_ask_connection_navigator() {
  const auto* root = ENAV_find_module_root();
  return root ? root->GetConnectionNavigator() : nullptr;
}

// Without a current view nothing is loaded, and on a new root GetConfigurationData stays null.
void ENAV_load_configuration(const KXS::ENAV_module_root& root) {
  using KXS::Routing::Electrical::ListType;
  if (!ROUTE_ask_current_app_view()) return;
  ELEC_config_s config = ELEC_load_cfg_file();
  // Rebinding can change the display formats in this local copy, so both lists are done before the
  // copy is stored in the root.
  KXS::rebind_display_format(config, ListType::kConnections);
  KXS::rebind_display_format(config, ListType::kComponents);
  root.SetConfigurationData(config);
  for (const ListType list : {ListType::kConnections, ListType::kComponents}) {
    const ELEC_format_data formats = ELEC_load_format_data(list);
    root.SetImportFormat(static_cast<int>(list), formats.import.name);
    root.SetExportFormat(static_cast<int>(list), formats.exported.name);
  }
}

namespace {

template <class Navigator>
void remove_selection_client(const Navigator* navigator) {
  if (!navigator) return;
  // From here on OnActiveContextEvent no longer tries to clear selection objects for this
  // navigator.
  navigator->SetPscmId(kNoPscmClient);
  MT_set_working_indicator(true);
}

}  // namespace

void ENAV_remove_component_navigator_selection_client() {
  const auto* root = ENAV_find_module_root();
  if (root) remove_selection_client(root->GetComponentNavigator());
}

void ENAV_remove_connection_navigator_selection_client() {
  const auto* root = ENAV_find_module_root();
  if (root) remove_selection_client(root->GetConnectionNavigator());
}

// Empties the navigator of the list if it shows the deleted part; otherwise nothing happens. The
// selection client goes first, then the rows, the owning part and the tree state saved for the
// part.
void ENAV_navigator_part_deleted(KXS::ElectricalList list, Tag part) {
  const auto* root = ENAV_find_module_root();
  const bool connections = list == KXS::ElectricalList::kConnections;
  const KXS::ENAV_base* navigator = nullptr;
  if (root) {
    // The cast gives both branches the common base type; the two navigator classes have no
    // conversion to each other.
    navigator = connections ? static_cast<const KXS::ENAV_base*>(root->GetConnectionNavigator())
                            : root->GetComponentNavigator();
  }
  // A navigator was found only if there is a root, so the root needs no check of its own further
  // down.
  if (!navigator || part == kNullTag || navigator->GetOwningPart() != part) return;
  if (connections) {
    ENAV_remove_connection_navigator_selection_client();
  } else {
    ENAV_remove_component_navigator_selection_client();
  }
  const KXS::UITools::PerPartTreeListState* store =
      connections ? root->GetConnNavSavedState() : root->GetCompNavSavedState();
  if (const KXS::TL_tree_list* tree = navigator->GetTreeList()) {
    while (const TreeItem item = tree->AskFirstItem()) tree->DeleteItem(item);
  }
  // With no owning part, the navigator cannot be taken for one that already shows the next work
  // part, so the next change fills it again.
  navigator->SetOwningPart(kNullTag);
  if (store) store->DeleteStateForPart(part);
}
