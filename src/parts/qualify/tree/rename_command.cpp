// Rename: gives an object or a terminal the name that was typed into its row.
#include "framework/services/model_update.h"
#include "framework/services/object_edits.h"
#include "host/journal/expressions.h"
#include "host/journal/ports.h"
#include "host/part/attributes.h"
#include "host/part/part.h"
#include "host/routing/port_features.h"
#include "host/routing/port_properties.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"
#include "parts/qualify/part_content.h"
#include "parts/qualify/tree/tree_commands.h"

namespace {

// Answers false so that a check can report its reason and fail in one statement.
bool refuse(ErrorCode reason) {
  mtErrorDialog("Qualify Part", ERROR_decode(reason));
  return false;
}

// A name that another terminal has is refused without a word.
bool can_take(const QualifyNode& node, const std::string& name) {
  // Only a name that goes to an object is validated here; a terminal without a port skips this
  // test.
  if (node.object && !NAME_validate_and_uppercase_name(name)) {
    return refuse(ErrorCode::kRouteInvalidName);
  }
  if (node.is_terminal() && ROUTE_find_terminal_port(node.multi_port, name)) return false;
  if (node.is_terminal() && node.object && route_count_port_array_users(node.object) > 0) {
    return refuse(ErrorCode::kRouteTerminalBelongsToArray);
  }
  return true;
}

// A valid name holds neither quotes nor backslashes.
void name_by_expression(Tag port, const std::string& name) {
  // The quotes make the name a string constant in the expression, so P1 becomes "P1" and is not
  // read as the name of another expression.
  const std::string formula = formatted("\"%s\"", name);
  // A port that already has a name expression keeps it and gets a new right-hand side. Otherwise
  // one is created in the port's own part.
  if (const Tag expression = KXS::Routing::Port::GetNameExpression(port)) {
    journaled<VQOpen::Expression>().SetRightHandSide(expression, formula);
  } else {
    KXS::Routing::Port::SetPortName(port,
                                    EXP_qv_create_exp(KXS::Part::GetPartOfObject(port), formula));
  }
  update_to_newest_mark();
}

// The feature test comes first, so a terminal port that has a feature is named through its
// expression and not through its characteristic.
void rename_object(const QualifyNode& node, const std::string& name) {
  if (PortFeatureParms_ask_feature_tag(node.object)) {
    name_by_expression(node.object, name);
  } else if (node.is_terminal()) {
    UI_ELEC_ja_set_string_characteristic(node.object, charx_title::kUniqueId, name);
  } else {
    UI_ENAV_ja_set_object_name(node.object, name);
  }
}

void rename_virtual_terminal(const QualifyNode& node, const std::string& name) {
  const auto multi_ports = journaled<VQOpen::Routing::MultiPort>();
  // A virtual terminal is known by its name alone, so renaming means removing the old name and
  // adding the new. The node's label must still hold the old name here.
  multi_ports.RemoveVirtualTerminals(node.multi_port, {&node.label, 1});
  multi_ports.AddVirtualTerminals(node.multi_port, {&name, 1});
}

}  // namespace

bool route_qualify_rename_cb(QualifySession& session, NodeId id, const std::string& name) {
  const QualifyNode& node = session.tree.node(id);
  // can_take() comes last as it may put up a message. No step mark is set for a name that is
  // turned down.
  if (name.empty() || node.is_fixed() || !can_take(node, name)) return false;

  session.route_qualify_set_step_mark("Rename Routing Object");
  if (node.object) {
    rename_object(node, name);
    session.committed = true;
  } else {
    rename_virtual_terminal(node, name);  // which Cancel alone takes back
  }
  // Must follow the change to the model, which reads the old label through node.
  session.tree.set_label(id, name);
  return true;
}
