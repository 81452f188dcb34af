// Port features: the entries of a part's modelling history that stand for its ports. A feature and
// its port are deleted together, and the feature's expression names the port.
#pragma once

#include "host/system/tag.h"

// The null tag for a port without a feature, and for any other object.
Tag PortFeatureParms_ask_feature_tag(Tag port);
// Of the ports that the part is qualified with.
bool PortFeatureParms_has_non_feature_ports(Tag part);

// Both are for a port that has a feature.
namespace KXS::Routing::Port {
// The null tag when it has none.
Tag GetNameExpression(Tag port);
// The port takes the text of `expression` at the next update; a terminal port as its UNIQUE_ID.
void SetPortName(Tag port, Tag expression);
}  // namespace KXS::Routing::Port
