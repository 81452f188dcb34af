// Logical associations, their conditions and actions, and how performing one hides and restores
// what its actions cover.
#include "host/routing/logical_associations.h"

#include <algorithm>

#include "geometry/facets.h"
#include "host/part/attributes.h"
#include "host/part/layers.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/assignment.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "routing/model/route_object.h"
#include "system/observation.h"

namespace host {
namespace {

struct LogicalAssociation : om::Stored<LogicalAssociation, RouteObject> {
  std::string name;
  int state = 1;
  bool enabled = true;
  Tag condition = kNullTag;
  Tag regular_action = kNullTag;
  Tag all_stocks_action = kNullTag;

  void links(om::Links& links) override {
    links.owns(condition);
    links.owns(regular_action);
    links.owns(all_stocks_action);
  }
  std::string describe() const override { return "logical association " + name; }
};

struct LogicalCondition : om::Stored<LogicalCondition, RouteObject> {
  Tag association = kNullTag;
  Tag control = kNullTag;
  bool routed = true;

  void links(om::Links& links) override {
    links.needs(association);
    links.uses(control);
  }
  std::string describe() const override { return "condition on " + om::label(control); }
};

struct LogicalAction : om::Stored<LogicalAction, RouteObject> {
  LogicalActionKind kind = LogicalActionKind::kRegular;
  Tag association = kNullTag;
  Tags targets;
  Tag segment = kNullTag;  // of an all-stocks action
  // By the objects that it hid; an entry whose object has gone is passed over.
  LogicalDisplayMap saved;

  void links(om::Links& links) override {
    links.uses(association);
    links.uses(targets);
    links.uses(segment);
  }
  std::string describe() const override {
    return kind == LogicalActionKind::kAllStocks ? "all-stocks action" : "action";
  }
};

const LogicalAssociation& association_of(Tag association) {
  return om::read<LogicalAssociation>(association);
}

const LogicalAction& action_of(Tag action) { return om::read<LogicalAction>(action); }

Tag& place_of(LogicalAssociation& association, LogicalActionKind kind) {
  return kind == LogicalActionKind::kAllStocks ? association.all_stocks_action
                                               : association.regular_action;
}

Tag action_in_place(Tag association, LogicalActionKind kind) {
  const LogicalAssociation& stored = association_of(association);
  return kind == LogicalActionKind::kAllStocks ? stored.all_stocks_action : stored.regular_action;
}

bool contains(const Tags& objects, Tag object) {
  return std::ranges::find(objects, object) != objects.end();
}

bool is_segment(Tag object) { return KXS::Routing::IsSegment(object); }

bool condition_holds(const LogicalAssociation& association) {
  const auto& condition = om::read<LogicalCondition>(association.condition);
  return condition.control && ROUTE_is_control_routed(condition.control) == condition.routed;
}

// An object that another action of the association saved already is hidden, but not saved again:
// what this action would save is how the other one left it.
void hide_covered(Tag action, const TagSet& saved_elsewhere) {
  LogicalDisplayMap saved = action_of(action).saved;
  for (const Tag object : ROUTE_logical_action_ask_covered_objects(action)) {
    if (!saved_elsewhere.contains(object)) {
      saved.try_emplace(object, ROUTE_ask_logical_association_display(object));
    }
    ROUTE_set_logical_association_display(object, LogicalDisplay::kHidden);
  }
  if (saved != action_of(action).saved) om::edit<LogicalAction>(action)->saved = std::move(saved);
}

void restore_saved(Tag action, Tag only) {
  for (const auto& [object, display] : action_of(action).saved) {
    if ((only && object != only) || !om::is_alive(object)) continue;
    ROUTE_set_logical_association_display(object, display);
  }
}

}  // namespace
}  // namespace host

using host::LogicalAction;
using host::LogicalAssociation;
using host::LogicalCondition;

Tags ROUTE_ask_logical_associations(Tag part) { return om::objects_in<LogicalAssociation>(part); }

bool ROUTE_is_logical_association(Tag object) { return om::is_a<LogicalAssociation>(object); }

Tag ROUTE_create_logical_association(Tag part, const std::string& name, Tag control,
                                     const Tags& targets, bool all_stocks) {
  LogicalAssociation stored;
  stored.name = name;
  const Tag association = om::create(part, stored);
  LogicalCondition condition;
  condition.association = association;
  condition.control = control;
  om::edit<LogicalAssociation>(association)->condition = om::create(part, condition);

  const Tag regular = ROUTE_create_logical_action(part, LogicalActionKind::kRegular);
  for (const Tag target : targets) ROUTE_logical_action_add_target(regular, target);
  ROUTE_logical_association_add_action(association, regular);
  if (all_stocks && host::is_segment(control)) {
    const Tag action = ROUTE_create_logical_action(part, LogicalActionKind::kAllStocks);
    ROUTE_logical_association_all_stocks_action_set_segment(action, control);
    ROUTE_logical_association_add_action(association, action);
  }
  return association;
}

void ROUTE_delete_logical_association(Tag association) {
  ROUTE_logical_association_restore_display(association);
  om::destroy(association);
}

std::string ROUTE_logical_association_ask_name(Tag association) {
  return host::association_of(association).name;
}

void ROUTE_logical_association_set_name(Tag association, const std::string& name) {
  om::edit<LogicalAssociation>(association)->name = name;
}

int ROUTE_logical_association_ask_state(Tag association) {
  return host::association_of(association).state;
}

void ROUTE_logical_association_set_state(Tag association, int state) {
  if (host::association_of(association).state == state) return;
  om::edit<LogicalAssociation>(association)->state = state;
}

bool ROUTE_logical_association_ask_enabled(Tag association) {
  return host::association_of(association).enabled;
}

void ROUTE_logical_association_set_enabled(Tag association, bool enabled) {
  om::edit<LogicalAssociation>(association)->enabled = enabled;
}

Tag ROUTE_logical_association_ask_condition(Tag association) {
  return host::association_of(association).condition;
}

bool ROUTE_is_logical_condition(Tag object) { return om::is_a<LogicalCondition>(object); }

Tag ROUTE_logical_condition_ask_association(Tag condition) {
  return om::read<LogicalCondition>(condition).association;
}

Tag ROUTE_logical_condition_ask_control(Tag condition) {
  return om::read<LogicalCondition>(condition).control;
}

void ROUTE_logical_condition_set_control(Tag condition, Tag control) {
  om::edit<LogicalCondition>(condition)->control = control;
  const Tag association = ROUTE_logical_condition_ask_association(condition);
  const Tag all_stocks = ROUTE_logical_association_ask_all_stocks_action(association);
  if (all_stocks && host::is_segment(control)) {
    ROUTE_logical_association_all_stocks_action_set_segment(all_stocks, control);
  }
}

bool ROUTE_logical_condition_ask_routed(Tag condition) {
  return om::read<LogicalCondition>(condition).routed;
}

void ROUTE_logical_condition_set_routed(Tag condition, bool routed) {
  om::edit<LogicalCondition>(condition)->routed = routed;
}

bool ROUTE_is_control_routed(Tag control) {
  namespace electrical = KXS::Routing::Electrical;
  if (host::is_segment(control)) return electrical::IsSegmentRouted(control);
  return std::ranges::any_of(electrical::AskComponentConnectors(control),
                             electrical::HasRoutedConnections);
}

Tag ROUTE_create_logical_action(Tag part, LogicalActionKind kind) {
  LogicalAction action;
  action.kind = kind;
  return om::create(part, action);
}

void ROUTE_logical_association_add_action(Tag association, Tag action) {
  const LogicalActionKind kind = host::action_of(action).kind;
  const Tag before = host::action_in_place(association, kind);
  if (before == action) return;
  om::edit<LogicalAction>(action)->association = association;
  host::place_of(*om::edit<LogicalAssociation>(association), kind) = action;
  om::destroy(before);
}

Tag ROUTE_logical_association_ask_regular_action(Tag association) {
  return host::association_of(association).regular_action;
}

Tag ROUTE_logical_association_ask_all_stocks_action(Tag association) {
  return host::association_of(association).all_stocks_action;
}

Tags ROUTE_logical_association_ask_actions(Tag association) {
  Tags actions;
  const LogicalAssociation& stored = host::association_of(association);
  for (const Tag action : {stored.regular_action, stored.all_stocks_action}) {
    if (action) actions.push_back(action);
  }
  return actions;
}

LogicalActionKind ROUTE_logical_action_ask_kind(Tag action) { return host::action_of(action).kind; }

Tags ROUTE_logical_action_ask_targets(Tag action) { return host::action_of(action).targets; }

void ROUTE_logical_action_add_target(Tag action, Tag target) {
  if (host::contains(host::action_of(action).targets, target)) return;
  om::edit<LogicalAction>(action)->targets.push_back(target);
}

void ROUTE_logical_action_remove_target(Tag action, Tag target) {
  if (!host::contains(host::action_of(action).targets, target)) return;
  std::erase(om::edit<LogicalAction>(action)->targets, target);
}

Tag ROUTE_ask_target_logical_action(Tag target) {
  for (const Tag action : om::referrers<LogicalAction>(target)) {
    if (host::contains(host::action_of(action).targets, target)) return action;
  }
  return kNullTag;
}

void ROUTE_logical_association_all_stocks_action_set_segment(Tag action, Tag segment) {
  om::edit<LogicalAction>(action)->segment = segment;
}

Tag ROUTE_logical_association_all_stocks_action_ask_segment(Tag action) {
  return host::action_of(action).segment;
}

Tags ROUTE_logical_action_ask_covered_objects(Tag action) {
  const LogicalAction& stored = host::action_of(action);
  if (stored.kind == LogicalActionKind::kRegular) return stored.targets;
  return stored.segment ? ROUTE_ask_segment_all_stocks(stored.segment) : Tags{};
}

LogicalDisplay ROUTE_ask_logical_association_display(Tag object) {
  return ES_is_blanked(object) ? LogicalDisplay::kHidden : LogicalDisplay::kShown;
}

void ROUTE_set_logical_association_display(Tag object, LogicalDisplay display) {
  const bool hidden = display == LogicalDisplay::kHidden;
  if (ES_is_blanked(object) != hidden) ES_write_blank_status(object, hidden);
}

LogicalDisplayMap ROUTE_logical_action_ask_saved_display(Tag action) {
  return host::action_of(action).saved;
}

void ROUTE_logical_action_set_saved_display(Tag action, const LogicalDisplayMap& saved) {
  om::edit<LogicalAction>(action)->saved = saved;
}

void ROUTE_logical_association_perform(Tag association) {
  const LogicalAssociation& stored = host::association_of(association);
  if (stored.state != 1 || !stored.enabled || !host::condition_holds(stored)) {
    return ROUTE_logical_association_restore_display(association);
  }
  TagSet saved_before;
  for (const Tag action : ROUTE_logical_association_ask_actions(association)) {
    host::hide_covered(action, saved_before);
    for (const auto& entry : host::action_of(action).saved) saved_before.insert(entry.first);
  }
}

// The reverse of the order of hiding, so that an object that two actions saved shows as it did
// before the first.
void ROUTE_logical_association_restore_display(Tag association, Tag target) {
  const Tags actions = ROUTE_logical_association_ask_actions(association);
  for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
    host::restore_saved(*action, target);
  }
}

std::string KXS::Routing::GetSegmentParms(Tag segment) {
  return om::read(OCC_ask_prototype_of_occ(segment)).describe();
}

std::string KXS::Routing::CommonStockUtils::AskStockName(Tag stock) {
  const std::string name = KXS::OM::UserObjectName(stock);
  return name.empty() ? om::read(OCC_ask_prototype_of_occ(stock)).describe() : name;
}

OverstockApplication ROUTE_ask_overstock_application_type(Tag stock) {
  if (!KXS::Routing::IsOverstock(stock)) return OverstockApplication::kNone;
  const CharxMap charx = ROUTE_AskAllCharx(stock);
  const auto found = charx.find("APPLICATION_TYPE");
  return found == charx.end() ? OverstockApplication::kNone
                              : OverstockApplication{found->second.GetInteger()};
}

Tag ROUTE_ask_part_occ_of_part_occ(Tag object) {
  const Tag component = OCC_ask_part_occurrence(object);
  if (!component) return object;
  const Tag in_work = ASSY_get_occ_in_work_part(component);
  return in_work ? in_work : component;
}
