// Matching connectors with components, automatic assignment, and where a dependent connector's
// part goes.
#include "host/routing/electrical/assignment.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <unordered_map>

#include "host/part/assembly.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/connections.h"
#include "host/routing/control_points.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/part_library.h"
#include "host/routing/placement.h"
#include "host/routing/ports.h"
#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/system/objects.h"
#include "host/system/tag_table.h"
#include "part/model.h"
#include "routing/electrical/model.h"
#include "system/call_text.h"
#include "system/observation.h"

namespace electrical = KXS::Routing::Electrical;
using electrical::ListType;

namespace {

// Compares byte by byte. The casts are needed because `std::tolower` is undefined for negative
// values, which a plain char may hold.
bool same_ignoring_case(std::string_view first, std::string_view second) {
  return std::ranges::equal(first, second, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

std::string file_name_of(Tag component) {
  return CFI_get_simple_name(PART_ask_filename_of_part(OCC_ask_prototype_of_occ(component)));
}

// The connector's value in the component list's column of that heading; empty without one.
std::string column_value(Tag connector, const std::string& heading) {
  // The view names a column by its heading, while the properties are keyed by the field's own
  // name, so the heading is translated first. The first column with that heading decides, even if
  // the connector has no value for it.
  for (const auto& field : ELEC_get_list_display_orders(ListType::kComponents)) {
    if (field.title != heading) continue;
    const CharxMap properties = ELEC_FlattenHandleProperties(connector);
    const auto found = properties.find(field.name);
    return found != properties.end() ? found->second.GetString() : "";
  }
  return "";
}

// A predicate on components for the view's method of matching.
std::function<bool(Tag)> matcher_for(Tag connector) {
  const AppView* view = ROUTE_ask_current_app_view();
  switch (ROUTE_ask_app_view_component_match_method(view)) {
    case ComponentMatch::kComponentName: {
      const std::string name = electrical::AskComponentName(connector);
      return [name](Tag component) {
        // An empty name matches nothing; otherwise a connector without a name would match every
        // component without one.
        return !name.empty() && same_ignoring_case(ASSY_ask_name_for_part_occ(component), name);
      };
    }
    case ComponentMatch::kAttribute: {
      const std::string title = ROUTE_get_app_view_component_match_component_attribute_title(view);
      const std::string value =
          column_value(connector, ROUTE_ask_app_view_component_match_column_heading(view));
      return [title, value](Tag component) {
        // Attribute values must agree exactly, unlike component names and file names, where case
        // is ignored.
        return !value.empty() && KXS::Attr::GetStringAttribute(component, title) == value;
      };
    }
    case ComponentMatch::kFileName:
      break;
  }
  const std::string part_name = electrical::AskPartName(connector);
  return [part_name](Tag component) {
    return !part_name.empty() && same_ignoring_case(file_name_of(component), part_name);
  };
}

bool is_free_port(Tag port) { return ROUTE_ask_port_connected_port(port) == kNullTag; }

// Folds case just as `same_ignoring_case` does, so two texts have equal keys exactly when that
// function calls them equal. The index relies on this to give the same matches as `matcher_for`.
std::string lowercased(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The work part's components by what the view matches connectors on, as matcher_for does, each
// list in the part's order. A run of automatic assignment only takes components, so each list
// keeps the place before which all are taken, and a run costs what it assigns.
class CandidateIndex {
 public:
  // The view's method and titles are read once and hold for the whole run, so the keys of
  // components and connectors are made in the same way.
  CandidateIndex() {
    const AppView* view = ROUTE_ask_current_app_view();
    method_ = ROUTE_ask_app_view_component_match_method(view);
    if (method_ == ComponentMatch::kAttribute) {
      title_ = ROUTE_get_app_view_component_match_component_attribute_title(view);
      heading_ = ROUTE_ask_app_view_component_match_column_heading(view);
    }
    note_taken_components();
    // Components of one part share its file name, which is worked out once for each part.
    std::unordered_map<Tag, Candidates*> by_part;
    for (const Tag component :
         RM_cycle_entities_by_type(CONTEXT_ask_work_part(), EntityType::kComponent)) {
      if (method_ != ComponentMatch::kFileName) {
        // Names and attributes belong to the single component, so each one needs its own key.
        lists_[component_key(component)].components.push_back(component);
        continue;
      }
      const auto [known, added] = by_part.try_emplace(OCC_ask_prototype_of_occ(component));
      // Keeping a pointer into the map is sound because a `std::map` does not move its entries
      // when others are added.
      if (added) known->second = &lists_[component_key(component)];
      known->second->components.push_back(component);
    }
  }

  // The first component that matches and has no connector yet; null when there is none. The one
  // found is taken: it has a connector from now on.
  Tag take_first_free(Tag connector) {
    // Components without a value are listed under the empty key, but a connector without one is
    // turned away here, so the two never meet.
    const std::string key = connector_key(connector);
    const auto found = key.empty() ? lists_.end() : lists_.find(key);
    if (found == lists_.end()) return kNullTag;
    Candidates& list = found->second;
    // The place in the list only moves forward. With A, B and C listed and A taken beforehand, the
    // first call passes A and answers B, the second answers C, and the third finds nothing.
    while (list.next < list.components.size() && taken_.contains(list.components[list.next])) {
      ++list.next;
    }
    // Moving past the answer is what takes it: each component stands in one list only, so no other
    // key can offer it again. It is used up for this run even if the caller does not assign it.
    return list.next < list.components.size() ? list.components[list.next++] : kNullTag;
  }

 private:
  struct Candidates {
    Tags components;
    std::size_t next = 0;
  };

  // A component that a connector is assigned to is taken. One walk over the connectors of every
  // part finds them all, where asking each candidate for its connectors would ask the store's
  // index once for each; a component taken by this run is passed by its list from then on.
  void note_taken_components() {
    // The null tag asks for the parts of the whole session, since a connector in another part may
    // hold a component too.
    for (const Tag part : om::objects_in<host::Part>(kNullTag)) {
      for (const Tag connector : om::objects_in<host::electrical::ConnectorDevice>(part)) {
        const Tag display = ELEC_ask_display_tag(connector);
        if (display != kNullTag) taken_.insert(display, 1);
      }
    }
  }

  // Has to stay in step with `connector_key` and `matcher_for`: case is folded for names and
  // files, but not for attributes. A change in one alone would make automatic assignment disagree
  // with the list of matching parts.
  std::string component_key(Tag component) const {
    switch (method_) {
      case ComponentMatch::kComponentName:
        return lowercased(ASSY_ask_name_for_part_occ(component));
      case ComponentMatch::kAttribute:
        return KXS::Attr::GetStringAttribute(component, title_);
      case ComponentMatch::kFileName:
        break;
    }
    return lowercased(file_name_of(component));
  }

  std::string connector_key(Tag connector) const {
    switch (method_) {
      case ComponentMatch::kComponentName:
        return lowercased(electrical::AskComponentName(connector));
      case ComponentMatch::kAttribute:
        return column_value(connector, heading_);
      case ComponentMatch::kFileName:
        break;
    }
    return lowercased(electrical::AskPartName(connector));
  }

  ComponentMatch method_ = ComponentMatch::kFileName;
  std::string title_;
  std::string heading_;
  std::map<std::string, Candidates> lists_;
  host::TagTable taken_;
};

}  // namespace

namespace KXS::Routing::Electrical {

bool IsAssigned(Tag connector) {
  const Tag object = ELEC_ask_display_tag(connector);
  // A connector can still hold the tag of a component that has since been deleted, so the tag
  // alone does not make it assigned.
  return object != kNullTag && om::is_alive(object);
}

bool HasRoutedConnections(Tag connector) {
  return std::ranges::any_of(AskConnectionDevices(connector), IsRouted);
}

// Works backwards from the component through whatever refers to it. Devices of other classes can
// refer to it as well, so they are filtered out.
Tags AskComponentConnectors(Tag component) {
  Tags connectors;
  for (const Tag device : om::referrers<host::electrical::SingleDevice>(component)) {
    if (IsDeviceOfClass(device, DeviceClass::kConnector)) connectors.push_back(device);
  }
  return connectors;
}

}  // namespace KXS::Routing::Electrical

bool ELEC_component_is_in_component_list(Tag component) {
  return !electrical::AskComponentConnectors(component).empty();
}

Tag ELEC_ask_relating_connector(Tag connector) {
  for (const Tag relationship : electrical::AskDeviceRelationships(connector)) {
    const Tag owner = electrical::AskRelationshipOwner(relationship);
    // A connector's relationships include those that it owns itself; these are passed over, as are
    // owners that are not connectors. The first that remains decides.
    if (owner != connector &&
        electrical::IsDeviceOfClass(owner, electrical::DeviceClass::kConnector))
      return owner;
  }
  return kNullTag;
}

bool ELEC_is_relating_connector_device(Tag connector) {
  return !electrical::AskRelatedDevices(connector).empty();
}

// Either it relates others, or another connector relates it: one look at its relationships.
bool ELEC_is_device_in_a_relationship(Tag connector) {
  return std::ranges::any_of(electrical::AskDeviceRelationships(connector), [&](Tag relationship) {
    const Tag owner = electrical::AskRelationshipOwner(relationship);
    // A relationship that the connector owns counts only if it has members; an empty one leaves
    // the question to the remaining relationships.
    if (owner == connector) return !electrical::AskRelationshipMembers(relationship).empty();
    return electrical::IsDeviceOfClass(owner, electrical::DeviceClass::kConnector);
  });
}

std::string ELEC_ask_relating_device_name(Tag connector) {
  const Tag relating = ELEC_ask_relating_connector(connector);
  // A connector that no other relates answers with its own id.
  return electrical::AskDeviceId(relating ? relating : connector);
}

// Components that already have a connector are included, unlike in automatic assignment, which
// passes them over.
Tags ELEC_get_parts_matching_conn_device(Tag connector) {
  const auto matches = matcher_for(connector);
  Tags components = RM_cycle_entities_by_type(CONTEXT_ask_work_part(), EntityType::kComponent);
  std::erase_if(components, [&](Tag component) { return !matches(component); });
  return components;
}

// Connectors are served in the order given: if two match the same single component, the first gets
// it and the second is left out of the answer. Whether a connector already has a component is not
// looked at, so the caller chooses which ones may get a new one.
Tags ELEC_auto_assign_connectors(const Tags& connectors) {
  // Building the index walks the connectors of all parts and the work part's components, which an
  // empty request need not pay for.
  if (connectors.empty()) return {};
  CandidateIndex candidates;
  const std::string method{electrical::kAssignedAutomatically};
  Tags assigned;
  for (const Tag connector : connectors) {
    const Tag free = candidates.take_first_free(connector);
    // A connector without a free match keeps its stored state and is not reported.
    if (!free) continue;
    // One change of the connector, which the navigators hear of once.
    host::electrical::change_device<host::electrical::ConnectorDevice>(
        connector, [&](host::electrical::ConnectorDevice& stored) {
          stored.display = free;
          stored.method = method;
          stored.placed = true;
        });
    assigned.push_back(connector);
  }
  return assigned;
}

void ELEC_validate_harness_objects(const Tags& objects) {
  host::record(host::call_text("ELEC_validate_harness_objects", objects));
}

std::vector<CharxMap> ELEC_ask_placement_characteristics(Tag connector) {
  const std::string part_name = electrical::AskPartName(connector);
  // Without a part name there is nothing to search by, and the answer is an empty list, not a list
  // with an empty map.
  if (part_name.empty()) return {};
  return {CharxMap{{charx_title::kPartName, CharxValue{part_name}}}};
}

// The place is the first free port on the component of the connector that relates this one. An
// empty location comes back if there is no such connector, if it has no component that is a part
// occurrence, or if all its ports are connected.
PlacementLocation ELEC_ask_placement_location(Tag connector) {
  const Tag relating = ELEC_ask_relating_connector(connector);
  const Tag component = relating ? ELEC_ask_display_tag(relating) : kNullTag;
  if (!component || !OCC_is_part_occurrence(component)) return {};
  const Tags ports = ROUTE_find_port_occs(component);
  const auto free = std::ranges::find_if(ports, is_free_port);
  if (free == ports.end()) return {};
  return {*free, KXS::Routing::GetPositionInContext(*free)};
}

Tag ELEC_place_part_at_location(Tag connector, const CharxMap& characteristics, Tag location) {
  static_cast<void>(connector);
  Tag part = kNullTag;
  try {
    // The part is loaded before anything is added, so a failed search leaves no component behind
    // in the work part.
    part = ROUTE_LoadPartByCharx(characteristics);
  } catch (const KXS::Error::Exception& error) {
    const ErrorCode code = error.askCode();
    // Only a part that cannot be found turns into the null tag; other errors go on to the caller.
    if (code != ErrorCode::kRouteNoMatchingPart && code != ErrorCode::kFileNotFound) throw;
    return kNullTag;
  }
  const Tag component = ASSY_add_component(CONTEXT_ask_work_part(), part);
  // The component must already be in the assembly, because the solutions are worked out for it
  // against the location.
  const auto solutions = KXS::Routing::PlacementHelper::ComputePlacementSolutions(
      location, component, KXS::Routing::GetPositionInContext(location));
  // The first solution is used. Without one the component stays where it was added and is still
  // returned, so a result that is not null does not prove that it was fitted to the location.
  if (!solutions.empty()) ROUTE_reposition_part_occ(component, solutions.front().transform);
  return component;
}
