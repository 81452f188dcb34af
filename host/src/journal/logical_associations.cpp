// The journaled operations on logical associations.
#include "host/journal/logical_associations.h"

#include "host/routing/logical_associations.h"
#include "journal/call_text.h"

namespace VQOpen::Routing {
namespace {

// Returns the association's regular action, and when there is none creates one in the
// association's own part and attaches it. Once attached, the same action is found by later calls,
// so repeated additions do not pile up actions.
Tag regular_action_of(Tag association) {
  if (const Tag action = ROUTE_logical_association_ask_regular_action(association)) return action;
  const Tag action =
      ROUTE_create_logical_action(om::read(association).part(), LogicalActionKind::kRegular);
  ROUTE_logical_association_add_action(association, action);
  return action;
}

}  // namespace

void RouteLogicalAssociation::Perform(Tag association) const {
  note(host::journal_call("Perform", association));
  ROUTE_logical_association_perform(association);
}

void RouteLogicalAssociation::Delete(Tag association) const {
  note(host::journal_call("Delete", association));
  ROUTE_delete_logical_association(association);
}

// The control belongs to the association's condition, not to the association itself, so the
// condition is looked up first. SetControl, AskRouted and SetRouted take the same path.
Tag RouteLogicalAssociation::AskControl(Tag association) const {
  note(host::journal_call("AskControl", association));
  return ROUTE_logical_condition_ask_control(ROUTE_logical_association_ask_condition(association));
}

void RouteLogicalAssociation::SetControl(Tag association, Tag control) const {
  note(host::journal_call("SetControl", association, control));
  ROUTE_logical_condition_set_control(ROUTE_logical_association_ask_condition(association),
                                      control);
}

// Works on an association that has no regular action yet, because regular_action_of makes one on
// demand.
void RouteLogicalAssociation::AddTarget(Tag association, Tag target) const {
  note(host::journal_call("AddTarget", association, target));
  ROUTE_logical_action_add_target(regular_action_of(association), target);
}

void RouteLogicalAssociation::RemoveTarget(Tag association, Tag target) const {
  note(host::journal_call("RemoveTarget", association, target));
  // Asks for the action directly and not through regular_action_of, which would create an empty
  // action merely to remove something from it. Without a regular action the call is noted and
  // changes nothing.
  if (const Tag action = ROUTE_logical_association_ask_regular_action(association)) {
    ROUTE_logical_action_remove_target(action, target);
  }
}

// Queries are noted like edits in this class, so asking for the routed state adds a journal line
// too.
bool RouteLogicalAssociation::AskRouted(Tag association) const {
  note(host::journal_call("AskRouted", association));
  return ROUTE_logical_condition_ask_routed(ROUTE_logical_association_ask_condition(association));
}

void RouteLogicalAssociation::SetRouted(Tag association, bool routed) const {
  note(host::journal_call("SetRouted", association, routed));
  ROUTE_logical_condition_set_routed(ROUTE_logical_association_ask_condition(association), routed);
}

// The state is a number, 1 for active and 0 for inactive, and the journal line shows that same
// number.
void RouteLogicalAssociation::SetActive(Tag association, bool active) const {
  note(host::journal_call("SetActive", association, active ? 1 : 0));
  ROUTE_logical_association_set_state(association, active ? 1 : 0);
}

Tag RouteLogicalAssociationCollection::Create(Tag part, const std::string& name, Tag control,
                                              const Tags& targets, bool all_stocks) const {
  note(host::journal_call("Create", part, std::string_view{name}, control, targets, all_stocks));
  return ROUTE_create_logical_association(part, name, control, targets, all_stocks);
}

Tags RouteLogicalAssociationCollection::AskLogicalAssociations(Tag part) const {
  note(host::journal_call("AskLogicalAssociations", part));
  return ROUTE_ask_logical_associations(part);
}

// Performs the associations in list order through the same function as
// RouteLogicalAssociation::Perform, but under a single journal line. When one raises, those after
// it are not reached. An empty list is noted and does nothing.
void RouteLogicalAssociationCollection::ApplyLogicalAssociations(Tag part,
                                                                 const Tags& associations) const {
  note(host::journal_call("ApplyLogicalAssociations", part, associations));
  for (const Tag association : associations) ROUTE_logical_association_perform(association);
}

}  // namespace VQOpen::Routing
