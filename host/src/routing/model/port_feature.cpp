// Port features, and the names that they give their ports.
#include "routing/model/port_feature.h"

#include <algorithm>

#include "host/geometry/expressions.h"
#include "host/geometry/update.h"
#include "host/part/attributes.h"
#include "host/routing/characteristics.h"
#include "host/routing/port_features.h"
#include "routing/model/port.h"

namespace host {
namespace {

// Gives ports a feature of their own, which owns the port and passes it the string value of a name
// expression. The feature follows that expression alone; when updated, it writes a terminal port's
// name to its unique id and another port's to its user name. The functions that get or set the
// expression find the feature through its port, so they need a port that already has one.
struct PortFeature : om::Stored<PortFeature, RouteObject>, Follower {
  Tag port = kNullTag;
  Tag name_expression = kNullTag;

  EntityType entity_type() const override { return EntityType::kFeature; }
  void links(om::Links& links) override {
    links.owns(port);
    links.uses(name_expression);
  }
  bool is_viable() const override { return port != kNullTag; }
  std::string describe() const override { return "feature of " + om::label(port); }

  bool follows(Tag target) const override { return target == name_expression; }
  void update() override {
    const auto name = name_expression ? EXP_ask_string_value_of_exp(name_expression) : std::nullopt;
    // Without an expression, or with one that has no string value, the port keeps its name.
    if (!name) return;
    if (KXS::Routing::IsTerminalPort(port)) {
      KXS::Routing::AttributesManager::SetAttribute(port, charx_title::kUniqueId, *name);
    } else {
      KXS::Attr::UserName::Set(port, *name);
    }
  }
};

}  // namespace

void create_port_features(Tag part) {
  for (const Tag port : qualified_ports(part)) {
    // Skipping these lets the call be repeated without giving a port a second feature.
    if (PortFeatureParms_ask_feature_tag(port)) continue;
    PortFeature feature;
    feature.port = port;
    om::create(part, feature);
  }
}

}  // namespace host

Tag PortFeatureParms_ask_feature_tag(Tag port) {
  if (!KXS::Routing::IsPort(port)) return kNullTag;
  return host::first_of(host::users_of<host::PortFeature>(port));
}

bool PortFeatureParms_has_non_feature_ports(Tag part) {
  return !std::ranges::all_of(host::qualified_ports(part), PortFeatureParms_ask_feature_tag);
}

namespace KXS::Routing::Port {

Tag GetNameExpression(Tag port) {
  return om::read<host::PortFeature>(PortFeatureParms_ask_feature_tag(port)).name_expression;
}

void SetPortName(Tag port, Tag expression) {
  const Tag feature = PortFeatureParms_ask_feature_tag(port);
  om::edit<host::PortFeature>(feature)->name_expression = expression;
  // Setting the expression writes no name by itself; the logged update is what leads to
  // PortFeature::update().
  UPDATE_log_entity_to_update(feature);
}

}  // namespace KXS::Routing::Port
