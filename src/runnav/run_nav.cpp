// The run navigator's module root: the registration of the navigator, the one object per host
// that outlives each opening of the tree, and the model callbacks that keep an open tree in step.
#include "runnav/run_nav.h"

#include <algorithm>

#include "host/part/part.h"
#include "host/routing/runs.h"
#include "host/system/errors.h"
#include "host/system/runtime_environment.h"
#include "host/ui/application_id.h"
#include "host/ui/menubar.h"
#include "host/ui/persistent_selection.h"
#include "host/undo/undo.h"
#include "runnav/run_nav_registry.h"

using KXS::RUN_NAV_module_root;
using KXS::RUN_NAV_nav;

namespace {

// The states of the mechanical application's menubar in which the navigator is not offered.
constexpr int kStatesWithoutRunNavigator[] = {kStateNextGenRouting, 247, kStateNextGenAssemblies};
// Where the module root listens among the listeners of the work part.
constexpr int kContextListenerLevel = 12;

// The module root, once made; an undo past its making sets it back to none.
Tag module_root_tag = kNullTag;
bool navigator_registered = false;

bool RUN_NAV_is_navigator_available() {
  if (APP_is_current_application(ApplicationId::kLogicalRouting)) return true;
  if (!APP_is_current_application(ApplicationId::kMechanicalRouting)) return false;
  return std::ranges::none_of(kStatesWithoutRunNavigator, kxUImenuBarInState);
}

// An undo past the making of the module root: its callbacks go, and the pointer is none again.
void RUN_NAV_module_root_undo_handler(const RUN_NAV_module_root* made, Tag previous) {
  if (made) made->delete_callbacks();
  module_root_tag = previous;
}

const RUN_NAV_module_root& create_module_root() {
  MT_set_working_indicator(true);
  auto created = std::make_shared<const RUN_NAV_module_root*>(nullptr);
  om::on_undo([created, previous = module_root_tag] {
    RUN_NAV_module_root_undo_handler(*created, previous);
  });
  const Tag root = om::create(kNullTag, RUN_NAV_module_root{});
  const auto* made = om::find<RUN_NAV_module_root>(root);
  if (!made) ERROR_internal("Unable to initialize RUN_NAV_module_root");
  *created = made;
  module_root_tag = root;
  made->SetRunNavSavedState(KXS::UITools::PerPartTreeListStateFactory::Create());
  made->initialize();
  RUN_NAV_read_column_registry(*made);
  return *made;
}

}  // namespace

void RUN_NAV_register_navigator() {
  if (navigator_registered) return;
  MT_register_navigator("RUNNAV", "run_manage", "Run Navigator", RUN_NAV_is_navigator_available,
                        RUN_NAV_create_navigator);
  navigator_registered = true;
}

void RUN_NAV_create_navigator() {
  const RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  if (!root) return;
  if (!root->ask_run_nav()) {
    MT_set_working_indicator(true);
    KXS::RUN_NAV_navFactory::object();
    return;
  }
  if (MB_ask_main_menubar() && !smUIinState(kStateRunNavigator)) {
    smUIenterState(kStateRunNavigator);
  }
}

const RUN_NAV_module_root* RUN_NAV_ask_module_root() {
  if (const auto* root = om::find<RUN_NAV_module_root>(module_root_tag)) return root;
  if (TROV_in_batch()) return nullptr;
  return &create_module_root();
}

const RUN_NAV_module_root* RUN_NAV_find_module_root() {
  return om::find<RUN_NAV_module_root>(module_root_tag);
}

void RUN_NAV_save_columns() {
  const auto* root = RUN_NAV_find_module_root();
  if (!root || !root->ask_run_nav()) return;
  MT_set_working_indicator(true);
  RUN_NAV_store_column_registry(*root);
}

namespace KXS {

// The module root

void RUN_NAV_module_root::initialize() const {
  Tags rules{RUN_NAV_routing_node_rulesFactory::Create(*this).tag(),
             RUN_NAV_run_node_rulesFactory::Create(*this).tag(),
             RUN_NAV_item_set_node_rulesFactory::Create(*this).tag(),
             RUN_NAV_item_node_rulesFactory::Create(*this).tag(),
             RUN_NAV_spool_node_rulesFactory::Create(*this).tag()};
  om::edit<RUN_NAV_module_root>(tag())->rules_ = std::move(rules);
  register_listener();
}

void RUN_NAV_module_root::register_listener() const {
  auto& listener = const_cast<RUN_NAV_module_root&>(*this);
  if (!Part::Context::IsContextEventListenerRegistered(listener)) {
    Part::Context::AddContextEventListener(listener, kContextListenerLevel);
  }
}

const RUN_NAV_nav* RUN_NAV_module_root::ask_run_nav() const {
  return om::find<RUN_NAV_nav>(run_nav_);
}

void RUN_NAV_module_root::set_run_nav(const RUN_NAV_nav* navigator) const {
  om::edit<RUN_NAV_module_root>(tag())->run_nav_ = navigator ? navigator->tag() : kNullTag;
  if (!navigator) return remove_callbacks();
  initialize_callbacks(*navigator);
  // An undo of an earlier opening took the listener away with the callbacks.
  register_listener();
}

std::vector<const NAV_column*> RUN_NAV_module_root::ask_column_data() const {
  std::vector<const NAV_column*> columns;
  for (const Tag column : columns_) {
    if (const auto* found = om::find<NAV_column>(column)) columns.push_back(found);
  }
  return columns;
}

void RUN_NAV_module_root::set_column_data(const std::vector<const NAV_column*>& columns) const {
  Tags tags;
  for (const NAV_column* column : columns) tags.push_back(column->tag());
  om::edit<RUN_NAV_module_root>(tag())->columns_ = std::move(tags);
}

const NAV_rules& RUN_NAV_module_root::ask_rule(RUN_NAV_rules_types_e type) const {
  return om::read<NAV_rules>(rules_.at(static_cast<std::size_t>(type)));
}

const UITools::PerPartTreeListState& RUN_NAV_module_root::GetRunNavSavedState() const {
  return om::read<UITools::PerPartTreeListState>(saved_state_);
}

void RUN_NAV_module_root::SetRunNavSavedState(const UITools::PerPartTreeListState& state) const {
  om::edit<RUN_NAV_module_root>(tag())->saved_state_ = state.tag();
}

void RUN_NAV_module_root::remove_callbacks() const { callback_fns_->handles.clear(); }

void RUN_NAV_module_root::delete_callbacks() const {
  remove_callbacks();
  Part::Context::RemoveContextEventListener(const_cast<RUN_NAV_module_root&>(*this));
}

void RUN_NAV_module_root::links(om::Links& links) {
  NAV_module_root::links(links);
  links.uses(run_nav_);
  links.owns(columns_);
  links.owns(rules_);
  links.owns(saved_state_);
}

// A change of the work part: the tree's state is kept for the old part and comes back with it.
void RUN_NAV_module_root::OnActiveContextEvent(const Part::Context::ContextEvent& event) {
  const RUN_NAV_nav* navigator = ask_run_nav();
  if (!navigator) return;
  const Tag new_part = event.new_context.work_part;
  const Tag old_part = event.old_context.work_part;
  if (new_part == navigator->ask_part()) return;
  if (event.IsPreNotificationEvent()) {
    if (navigator->ask_pscm_id() != -1) PSCM_remove_all_objects(navigator->ask_pscm_id());
    return;
  }
  const TL_tree_list* tree = navigator->ask_tree();
  if (!tree) return;
  if (old_part != kNullTag) {
    GetRunNavSavedState().StoreStateForPart(old_part,
                                            UITools::TreeListStateFactory::CreateObject(*tree));
  }
  while (const TreeItem item = tree->AskFirstItem()) tree->DeleteItem(item);
  // With no part the tree stays empty, and the part is forgotten so that its return refills it.
  navigator->set_part(new_part);
  if (new_part == kNullTag) return;
  navigator->refresh_nav(new_part);
  if (const auto* state = GetRunNavSavedState().RetrieveStateForPart(new_part)) {
    state->ApplyTo(*tree);
  }
}

}  // namespace KXS
