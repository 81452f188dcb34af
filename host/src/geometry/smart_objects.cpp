// What is common to all smart objects: their parameters, parents and children.
#include "host/geometry/smart_objects.h"

#include <algorithm>
#include <unordered_set>

#include "geometry/graph.h"
#include "geometry/smart_object.h"

using host::Smart;

namespace {

// Parameters and the condemned state are kept on the prototype, so questions and changes made
// through an occurrence go there.
Tag prototype_of(Tag object) { return host::resolve(object).prototype; }

Tags direct_parents(Tag object) { return SO_ask_parms(object).value_or(SO_parms{}).parents; }

// The children of an object's occurrences are its children too.
Tags direct_children(Tag object) {
  Tags children;
  for (const Tag follower : host::followers_of(object)) {
    // An occurrence is passed through and its own children are reported in its place. The same
    // child may come up by two ways; reachable() drops the repeat.
    if (om::is_a<host::Proxy>(follower)) {
      const Tags indirect = direct_children(follower);
      children.insert(children.end(), indirect.begin(), indirect.end());
    } else if (SO_is_so(follower)) {
      children.push_back(follower);
    }
  }
  return children;
}

}  // namespace

namespace host {

// A reference alone is not enough: follows() decides whether the referrer really follows this
// object.
Tags followers_of(Tag object) {
  Tags followers = om::referrers<Follower>(object);
  std::erase_if(followers, [&](Tag tag) { return !om::read<Follower>(tag).follows(object); });
  return followers;
}

Tags reachable(Tag start, int levels, const std::function<Tags(Tag)>& next) {
  Tags found;
  // The start counts as seen, so a way that leads back to it does not list it among its own
  // relatives.
  std::unordered_set<Tag> seen{start};
  // If A leads to B and C, and both lead to D, one level gives B, C and two give B, C, D. With
  // zero levels or fewer the result is empty.
  for (Tags level{start}; !level.empty() && levels > 0; --levels) {
    // The exchange empties the level before the loop runs over the old one, so neighbours can be
    // added for the next step without disturbing the iteration.
    for (const Tag object : std::exchange(level, {})) {
      for (const Tag neighbour : next(object)) {
        if (seen.insert(neighbour).second) level.push_back(neighbour);
      }
    }
    found.insert(found.end(), level.begin(), level.end());
  }
  return found;
}

SO_parms extract_parms(Tag source, Tag xform, UpdateOption option) {
  // The source comes first and the xform, if there is one, second. IP_ask_data_of_extract_so()
  // tells the two cases apart by the count.
  return {SmartKind::kExtract, xform == kNullTag ? Tags{source} : Tags{source, xform}, option};
}

}  // namespace host

std::optional<SO_parms> SO_ask_parms(Tag object) {
  const Smart* smart = om::find<Smart>(prototype_of(object));
  return smart ? smart->parms() : std::nullopt;
}

Tags SO_ask_parents_of_kind(Tag object, SmartKind kind) {
  const std::optional<SO_parms> parms = SO_ask_parms(object);
  return parms && parms->kind == kind ? parms->parents : Tags{};
}

// The object keeps its last computed value but no longer has a rule to renew it. Does nothing for
// an object that is not smart.
void SO_delete_parms(Tag object) {
  if (!SO_is_so(object)) return;
  host::edit_facet<Smart>(prototype_of(object), [](Smart& smart) { smart.drop_parms(); });
}

void SO_set_update_option(Tag object, UpdateOption option) {
  const std::optional<SO_parms> parms = SO_ask_parms(object);
  // No edit is opened when the option is already the one wanted.
  if (!parms || parms->option == option) return;
  host::edit_facet<Smart>(prototype_of(object),
                          [&](Smart& smart) { smart.set_update_option(option); });
}

Tags SO_ask_parents(Tag object, int levels) {
  return host::reachable(object, levels, direct_parents);
}

Tags SO_ask_children(Tag object, int levels) {
  // Starts at the prototype, so asking through one occurrence also finds the children of the
  // others.
  return host::reachable(prototype_of(object), levels, direct_children);
}

bool RM_ask_condemned_state(Tag object) {
  const auto* smart = om::find<host::SmartObject>(prototype_of(object));
  return smart && smart->condemned;
}

void RM_set_condemned_state(Tag object, bool condemned) {
  const Tag prototype = prototype_of(object);
  const auto* smart = om::find<host::SmartObject>(prototype);
  if (!smart || smart->condemned == condemned) return;
  om::edit<host::SmartObject>(prototype)->condemned = condemned;
}

std::optional<ExtractData> IP_ask_data_of_extract_so(Tag object) {
  const Tags parents = SO_ask_parents_of_kind(object, SmartKind::kExtract);
  if (parents.empty()) return std::nullopt;
  return ExtractData{parents[0], parents.size() > 1 ? parents[1] : kNullTag};
}

// Follows a copy of a copy back to the first object that is not an extract. An object that is no
// extract is returned unchanged.
Tag IP_ask_defining_entity_of_so(Tag object) {
  while (const auto extract = IP_ask_data_of_extract_so(object)) object = extract->source;
  return object;
}
