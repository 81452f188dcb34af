// What the user does in the graphics window, and which object a selection gets for it.
#include "ui/picking.h"

#include <algorithm>
#include <functional>

#include "host/display/display_objects.h"
#include "host/display/labels.h"
#include "host/geometry/solids.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/layers.h"
#include "host/part/occurrences.h"
#include "host/routing/stock.h"
#include "host/system/text.h"
#include "host/ui/selection_session.h"
#include "part/model.h"
#include "part/selectable_entities.h"
#include "system/observation.h"
#include "system/store.h"
#include "ui/interaction.h"

namespace host {
namespace {

using Reason = SelectionReason;

Tag body_of(const om::Object& solid) {
  if (solid.subtype() == kFaceSubtype) return beside(solid.tag(), PX_face_ask_body_sm(solid.tag()));
  if (solid.subtype() == kEdgeSubtype) return beside(solid.tag(), PX_edge_ask_body_sm(solid.tag()));
  return solid.tag();
}

// Offers `take` everything that the user could mean by pointing at what shows as `shown`, the most
// likely first, until it takes one; answers whether it did. Each is worked out only when offered.
// `take` is called in place, as a gesture over many objects calls it for each.
template <class Take>
bool take_a_meaning(Tag shown_as, const Take& take) {
  const auto offered = [&](Tag object) { return object != kNullTag && take(object); };
  const om::Object& shown = om::read(shown_as);
  // The type from the store's filing, which reads no object.
  const EntityType type = om::detail::entity_type(shown_as);
  if (type == EntityType::kStock) {
    if (std::ranges::any_of(bodies_as_shown(shown_as), offered)) return true;
  }
  if (offered(shown_as)) return true;
  if (type == EntityType::kSolid) {
    const Tag body = body_of(shown);
    if (offered(body)) return true;
    if (offered(beside(body, ROUTE_stock_body_ask_stock(OCC_ask_prototype_of_occ(body))))) {
      return true;
    }
  }
  for (Tag component = OCC_ask_part_occurrence(shown_as);
       component && !OCC_is_root_part_occ(component);
       component = OCC_ask_parent_part_occ(component)) {
    if (offered(component)) return true;
  }
  return false;
}

Tags objects_under_cursor(Tag object) {
  Tags objects;
  take_a_meaning(as_shown(object), [&](Tag meaning) {
    objects.push_back(meaning);
    return false;
  });
  return objects;
}

// The part that the store keeps beside the object, read without the object. Raises for a dead tag.
Tag stored_part(Tag object) {
  const om::detail::Entry entry = om::detail::find_entry(object);
  if (!entry.object) static_cast<void>(om::read(object));  // which raises
  return entry.part;
}

// A group of display objects draws nothing of its own: only its members are on the screen.
bool is_display_group(Tag object) {
  return om::detail::entity_type(object) == EntityType::kDisplayHandle &&
         DISP_OBJ_ask_object_attr(object).kind == DisplayKind::kGroup;
}

// Whether an object is on the screen where the user can pick it; `is_selectable` tells whether its
// layer and blanking let it be picked. What the store keeps beside the object is read, not the
// object, as a gesture over many asks it of each.
template <class Selectable>
bool is_shown(Tag object, Tag root_part, Tag work_part, Selectable&& is_selectable) {
  const Tag part = stored_part(object);
  if (is_display_group(object)) return false;
  const bool is_displayed = !part || part == root_part || part == work_part;
  return is_displayed && !OCC_is_root_part_occ(object) && is_selectable(object);
}

bool is_shown(Tag object) {
  return is_shown(object, CONTEXT_ask_root_part(), CONTEXT_ask_work_part(),
                  RM_is_entity_selectable);
}

// The same for each object of a gesture over many, reading what they share once.
class Sight {
 public:
  bool is_shown(Tag object) {
    return host::is_shown(object, root_part_, work_part_,
                          [this](Tag shown) { return selectable_.contains(shown); });
  }

 private:
  Tag root_part_ = CONTEXT_ask_root_part();
  Tag work_part_ = CONTEXT_ask_work_part();
  SelectableEntities selectable_;
};

bool is_in_scope(Tag object) {
  if (default_scope() == Scope::kAnyInAssembly || !stored_part(object)) return true;
  const Tag in_work = ASSY_get_occ_in_work_part(object);
  if (!in_work || object == CONTEXT_ask_work_occ()) return false;
  if (default_scope() == Scope::kWorkPartAndBelow || !OCC_is_occurrence(in_work)) return true;
  return OCC_is_part_occurrence(in_work) && OCC_is_root_part_occ(OCC_ask_parent_part_occ(in_work));
}

SelectionCandidate candidate_for(const SEL_selected_object_s& entry, const Pointing& at,
                                 Reason reason) {
  SelectionCandidate candidate{entry, reason};
  candidate.pick.position = at.position ? *at.position : DSS_ask_label_position(entry.object);
  return candidate;
}

SelectionCandidate candidate_for(Tag object, const Pointing& at, Reason reason) {
  return candidate_for(SEL_initialize_selected_object(object), at, reason);
}

// The filter is a copy, since a command may set its selection up anew from inside it.
bool passes(SelectionFilter filter, SelectionCandidate& candidate) {
  const Tag offered = candidate.object;
  if (!SEL_ask_session_filter()(offered) || (filter && !filter(candidate))) return false;
  if (candidate.object != offered) {
    const SEL_selected_object_s replacement = SEL_initialize_selected_object(candidate.object);
    candidate.type = replacement.type;
    candidate.subtype = replacement.subtype;
  }
  return true;
}

// What the selection takes of the things that lie where the user points, when `shown` is on the
// screen. `admitted`, when given, is the entry of the object pointed at, which the mask admits.
std::optional<SelectionCandidate> offer_shown(const GraphicsSelection& selection, Tag shown,
                                              const Pointing& at, Reason reason,
                                              const SelectionFilter& filter,
                                              const SEL_selected_object_s* admitted = nullptr) {
  std::optional<SelectionCandidate> offered;
  take_a_meaning(shown, [&](Tag object) {
    const bool is_admitted = admitted && admitted->object == object;
    const SEL_selected_object_s entry =
        is_admitted ? *admitted : SEL_initialize_selected_object(object);
    if ((!is_admitted && !admits(selection.mask, entry)) || !is_in_scope(object)) return false;
    SelectionCandidate candidate = candidate_for(entry, at, reason);
    if (passes(filter, candidate)) offered = candidate;
    return true;
  });
  return offered;
}

std::optional<SelectionCandidate> offer(const GraphicsSelection& selection, const Pointing& at,
                                        Reason reason, const SelectionFilter& filter) {
  const Tag shown = as_shown(at.object);
  if (!is_shown(shown)) return std::nullopt;
  return offer_shown(selection, shown, at, reason, filter);
}

std::optional<SelectionCandidate> offer(const GraphicsSelection& selection, const Pointing& at,
                                        Reason reason) {
  return offer(selection, at, reason, selection.filter);
}

[[noreturn]] void refuse(const Pointing& at, const std::string& action) {
  throw Refusal{om::label(at.object) + " cannot be " + action};
}

void require(const GraphicsSelection& selection, Gestures any_of, const std::string& action) {
  if (!has_any(selection.gestures, any_of)) throw Refusal{"the dialog does not let you " + action};
}

void tell(const GraphicsSelection& selection, const SelectionEvent& event) {
  call(selection.callback, event);
}

// An object that is picked again becomes the newest entry.
void take(GraphicsSelection& selection, const SEL_selected_object_s& entry, SelectionEvent& event) {
  if (!SEL_find_and_remove_from_list(selection.list, entry.object)) {
    event.selected.push_back(entry.object);
  }
  SEL_add_to_list(selection.list, entry);
  SEL_highlight_single(entry.object);
  static_cast<SEL_selected_object_s&>(event) = entry;
}

void drop(GraphicsSelection& selection, SEL_selected_object_s entry, SelectionEvent& event) {
  SEL_find_and_remove_from_list(selection.list, entry.object);
  SEL_unhighlight_single(entry.object);
  event.deselected.push_back(entry.object);
  static_cast<SEL_selected_object_s&>(event) = entry;
}

// A rectangle points at each object's middle; select-all points nowhere.
enum class Pointed { kAtMiddles, kNowhere };

// One gesture that offers the selection many objects, each once, and tells it of all that it took
// in one event.
class TakingMany {
 public:
  TakingMany(GraphicsSelection& selection, Pointed pointed)
      : selection_{selection}, pointed_{pointed} {}

  // `admitted`, when given, is the entry of the object, which the mask admits.
  void offer(Tag object, const SEL_selected_object_s* admitted = nullptr) {
    const Pointing at{object, pointed_ == Pointed::kNowhere ? std::optional{Vec3{}} : std::nullopt};
    const Tag shown = as_shown(object);
    if (!sight_.is_shown(shown)) return;
    const auto candidate =
        offer_shown(selection_, shown, at, event_.reason, selection_.filter, admitted);
    if (candidate && !SEL_find_in_list(selection_.list, candidate->object)) {
      take(selection_, *candidate, event_);
    }
  }

  void tell() {
    if (event_.selected.empty()) throw Refusal{"nothing there can be picked"};
    host::tell(selection_, event_);
  }

 private:
  GraphicsSelection& selection_;
  Pointed pointed_;
  SelectionEvent event_{{}, Reason::kManySelected};
  Sight sight_;
};

// The objects of a part that a mask may admit, in order of tag: where the mask names their types,
// only those of its types are read, and the occurrences, which the store does not file by type.
Tags objects_for(const SelectionMask& mask, Tag part) {
  const std::optional<std::vector<EntityType>> types = types_admitted_by(mask);
  if (!types) return om::objects_in(part);
  Tags objects = om::objects_in<Proxy>(part);
  for (const EntityType type : *types) {
    const Tags of_type = om::objects_of_type(part, type);
    const auto before = std::ssize(objects);
    objects.insert(objects.end(), of_type.begin(), of_type.end());
    std::inplace_merge(objects.begin(), objects.begin() + before, objects.end());
  }
  return objects;
}

}  // namespace

Tag as_shown(Tag object) {
  if (OCC_is_instance(object)) object = OCC_ask_part_occ_of_instance(object);
  const bool is_handle = om::detail::entity_type(object) == EntityType::kDisplayHandle;
  return is_handle ? object : ASSY_get_occ_in_work_occ(object);
}

Tag beside(Tag neighbour, Tag object) {
  const Tag part_occ = OCC_ask_part_occurrence(neighbour);
  return part_occ && object ? OCC_establish_occurrence(part_occ, object) : object;
}

Tags bodies_as_shown(Tag stock) {
  Tags bodies = ROUTE_stock_ask_bodies(stock);
  for (Tag& body : bodies) body = beside(stock, body);
  return bodies;
}

void move_cursor(const GraphicsSelection& selection, const Vec3& position) {
  if (has_any(selection.gestures, Gestures::kMotion)) {
    call(selection.on_motion, PickPoint{position});
  }
}

void pick(GraphicsSelection& selection, const Pointing& at, PickMethod method) {
  require(selection, Gestures::kSelect | Gestures::kSelectMany, "pick objects");
  const bool by_name = method == PickMethod::kByName;
  SelectionEvent event{{}, by_name ? Reason::kSelectedByName : Reason::kSelected};
  const auto candidate = offer(selection, at, event.reason);
  if (!candidate) refuse(at, "picked");
  if (!by_name) move_cursor(selection, candidate->pick.position);
  take(selection, *candidate, event);
  tell(selection, event);
}

void unpick(GraphicsSelection& selection, const Pointing& at, PickMethod method) {
  require(selection, Gestures::kDeselect | Gestures::kSelectMany, "deselect objects");
  const bool by_name = method == PickMethod::kByName;
  SelectionEvent event{{}, by_name ? Reason::kDeselectedByName : Reason::kDeselected};
  const auto candidate = offer(selection, at, event.reason);
  if (!candidate) refuse(at, "deselected");

  Tags meanings = objects_under_cursor(at.object);
  meanings.insert(meanings.begin(), candidate->object);
  for (const Tag object : meanings) {
    if (const auto* entry = SEL_find_in_list(selection.list, object)) {
      drop(selection, *entry, event);
      return tell(selection, event);
    }
  }
  throw Refusal{om::label(at.object) + " is not selected"};
}

void pick_together(GraphicsSelection& selection, const Tags& objects) {
  require(selection, Gestures::kRectangle | Gestures::kSelectMany, "pick several objects at once");
  selection.list.reserve(selection.list.size() + objects.size());
  TakingMany taking{selection, Pointed::kAtMiddles};
  for (const Tag object : objects) taking.offer(object);
  taking.tell();
}

void pick_all(GraphicsSelection& selection) {
  require(selection, Gestures::kSelectAll, "select all");
  // Occurrences below the immediate components are made when first asked for.
  for (const EntityType type : {EntityType::kComponent, EntityType::kPort}) {
    RM_start_type_cycle_in_part(CONTEXT_ask_work_part(), type);
  }
  // Each object is offered as it is met, so that nothing is gathered for each of them first.
  const Tags objects = objects_for(selection.mask, CONTEXT_ask_work_part());
  selection.list.reserve_entries(selection.list.size() + objects.size());
  TakingMany taking{selection, Pointed::kNowhere};
  for (const Tag object : objects) {
    const SEL_selected_object_s entry = SEL_initialize_selected_object(object);
    if (entry.type == EntityType::kNone || !admits(selection.mask, entry)) continue;
    taking.offer(object, &entry);
  }
  taking.tell();
}

void unpick_all(GraphicsSelection& selection) {
  require(selection, Gestures::kRectangle | Gestures::kSelectMany, "deselect all");
  if (selection.list.empty()) throw Refusal{"nothing is selected"};
  SelectionEvent event{{}, Reason::kManyDeselected};
  while (!selection.list.empty()) drop(selection, *selection.list.begin(), event);
  tell(selection, event);
}

void double_click(GraphicsSelection& selection, const Pointing& at) {
  require(selection, Gestures::kDoubleClick, "double-click");
  const auto candidate =
      offer(selection, at, Reason::kDoubleClicked, selection.double_click_filter);
  if (!candidate) refuse(at, "double-clicked");
  move_cursor(selection, candidate->pick.position);
  tell(selection, {*candidate, Reason::kDoubleClicked});
}

GraphicsMenuEntry right_click(const GraphicsSelection& selection, std::string_view label) {
  const std::vector<GraphicsMenuEntry> entries = right_click_menu(selection);
  const auto chosen = std::ranges::find(entries, label, &GraphicsMenuEntry::label);
  if (chosen == entries.end()) throw Refusal{"the menu has no " + in_quotes(label)};
  if (!chosen->available) throw Refusal{in_quotes(label) + " is greyed"};
  return *chosen;
}

std::vector<GraphicsMenuEntry> right_click_menu(const GraphicsSelection& selection) {
  if (!selection.menu) throw Refusal{"the dialog has no menu in the graphics window"};
  return selection.menu();
}

void click(GraphicsSelection& selection, const Vec3& position) {
  require(selection, Gestures::kPosition, "click on no object");
  move_cursor(selection, position);
  tell(selection, {{.pick = {position}}, Reason::kPosition});
}

void hover(GraphicsSelection& selection, const Pointing& at) {
  static Tag last_hovered = kNullTag;
  const bool is_new = std::exchange(last_hovered, at.object) != at.object;
  const auto candidate = offer(selection, at, is_new ? Reason::kHoverEntered : Reason::kHoverMoved);
  if (!candidate) return;
  move_cursor(selection, candidate->pick.position);
  if (has_any(selection.gestures, Gestures::kHover)) {
    tell(selection, {*candidate, candidate->reason});
  }
}

void drag(GraphicsSelection& selection, const Pointing& from, const std::vector<Vec3>& stops) {
  require(selection, Gestures::kDrag, "drag");
  SelectionCandidate grabbed = candidate_for(as_shown(from.object), from, Reason::kDragStarted);
  if (!is_shown(grabbed.object) || !passes(selection.drag_filter, grabbed)) refuse(from, "dragged");

  tell(selection, {grabbed, Reason::kDragStarted});
  for (const Vec3& stop : stops) {
    grabbed.pick.position = stop;
    tell(selection, {grabbed, Reason::kDragMoved});
  }
  tell(selection, {grabbed, Reason::kDragEnded});
}

void preselect(const Pointing& at, bool selectable) {
  SelectionCandidate candidate = candidate_for(as_shown(at.object), at, Reason::kSelected);
  if (!is_shown(candidate.object) || !passes({}, candidate)) refuse(at, "picked");
  candidate.selectable = selectable;
  add_to_persistent_selection(candidate);
}

void preselect(std::span<const Pointing> pointings, bool selectable) {
  make_room_in_persistent_selection(pointings.size());
  for (const Pointing& at : pointings) preselect(at, selectable);
}

}  // namespace host

bool GIT_select_by_name(GraphicsSelection& selection, std::string_view name) {
  for (const Tag object : om::objects_in(CONTEXT_ask_work_part())) {
    if (!equals_ignoring_case(KXS::OM::UserObjectName(object), name)) continue;
    try {
      host::pick(selection, {host::as_shown(object)}, host::PickMethod::kByName);
      return true;
    } catch (const host::Refusal&) {
      continue;  // another object of that name may be one that the selection takes
    }
  }
  return false;
}
