// The registry of object-context operations, and the menu that it gives for a selection.
#include "ui/context_operations.h"

#include <algorithm>

#include "host/geometry/solids.h"
#include "host/part/entity_types.h"
#include "host/routing/electrical/splices.h"
#include "host/system/errors.h"
#include "ui/menubar.h"

namespace host {
namespace {

// Keeps the operations that applications register for buttons and works out which of them suit a
// selection. Each operation holds one or more uses; context_menu takes the first use that applies
// to the selected objects, turns it into one item or the entries of its sub-menu, and groups the
// items by kind. The GS_ functions fill this list, which the whole program shares: an operation
// has to be registered before reuses can be added to it.
std::vector<ContextOperation> operations;

// The pointer goes into the vector, so it is good only until the next operation is added.
ContextOperation* find_operation(ButtonId button) {
  const auto found = std::ranges::find(operations, button, &ContextOperation::button);
  return found != operations.end() ? &*found : nullptr;
}

// Classes overlap: a splice control point is both kControlPoint and kSplicePoint, and every object
// is a kMethodicObject.
bool is_of_class(Tag object, ObjectClass wanted) {
  const EntityType type = RM_ask_entity_type(object);
  using enum ObjectClass;
  // clang-format off
  switch (wanted) {
    case kMethodicObject: return true;
    case kLine: return type == EntityType::kLine;
    case kArc: return type == EntityType::kArc;
    case kBCurve: return type == EntityType::kSpline;
    case kPoint: return type == EntityType::kPoint;
    case kFeatureRecord: return type == EntityType::kFeature;
    case kBody: return PX_is_body(object);
    case kPartOccurrence: return type == EntityType::kComponent;
    case kControlPoint: return type == EntityType::kControlPoint;
    case kPort: return type == EntityType::kPort;
    case kSplicePoint:
      return type == EntityType::kControlPoint &&
             KXS::Routing::Electrical::IsSpliceRelatedObject(object);
  }
  // clang-format on
  return false;
}

bool applies(const GS_button_registration& use, const Tags& selected) {
  // The check for an empty selection is needed because all_of is true for no objects.
  if (selected.empty() || (selected.size() > 1 && !use.for_several)) return false;
  return std::ranges::all_of(selected, [&](Tag object) {
    const auto has_class = [&](ObjectClass wanted) { return is_of_class(object, wanted); };
    // Objects may fit different classes: a line and an arc both pass if the use lists the two. A
    // use that lists no classes never applies.
    return std::ranges::any_of(use.classes, has_class) &&
           (!use.applies_to || use.applies_to(object));
  });
}

// A button that is unknown or belongs to another application counts as hidden, so its operation
// stays registered but gives no items.
ButtonLook look_in_menu(ButtonId id) {
  const auto button = buttons().find(id);
  const bool is_offered = button != buttons().end() && is_in_current_application(button->second);
  return is_offered ? look_of(button->second) : ButtonLook::kHidden;
}

std::vector<ContextMenuItem> items_of(ButtonId button, const GS_button_registration& use,
                                      const Tags& selected) {
  const ButtonLook look = look_in_menu(button);
  if (look == ButtonLook::kHidden) return {};
  if (!use.build_sub_menu) {
    return {{button, MB_ask_translated_label(button), look == ButtonLook::kGreyed}};
  }
  GS_dynamic_data_s sub_menu{.selected = selected};
  // Called anew for each menu, so the entries can depend on the current selection. A label
  // "Display" with an entry "Blank" becomes "Display > Blank".
  use.build_sub_menu(sub_menu);
  std::vector<ContextMenuItem> items;
  for (const auto& entry : sub_menu.entries) {
    items.push_back({entry.button, sub_menu.label + " > " + entry.label, entry.greyed});
  }
  return items;
}

}  // namespace

const std::vector<ContextOperation>& context_operations() { return operations; }

std::vector<ContextMenuItem> context_menu(const Tags& selected) {
  // The map sorts the sections by the value of Kind; inside a section the items keep the order of
  // registration.
  std::map<GS_button_registration::Kind, std::vector<ContextMenuItem>> sections;
  for (const auto& [button, uses] : operations) {
    // The earliest matching use wins, so a reuse only matters for selections that the uses before
    // it do not cover.
    const auto use = std::ranges::find_if(uses, [&](const ContextOperation::Use& each) {
      return applies(each.registration, selected);
    });
    if (use == uses.end()) continue;
    std::ranges::move(items_of(button, use->registration, selected),
                      std::back_inserter(sections[use->registration.kind]));
  }
  std::vector<ContextMenuItem> menu;
  for (auto& [kind, items] : sections) std::ranges::move(items, std::back_inserter(menu));
  return menu;
}

}  // namespace host

bool GS_is_registered(ButtonId button) { return host::find_operation(button) != nullptr; }

void GS_register_operation(ButtonId button, const GS_button_registration& registration) {
  if (host::ContextOperation* operation = host::find_operation(button)) {
    // Registering again discards the reuses too, but the operation keeps its place in the menu.
    operation->uses = {{registration}};
  } else {
    host::operations.push_back({button, {{registration}}});
  }
}

void GS_add_reuse_of_operation(ButtonId button, const GS_button_registration& registration) {
  host::ContextOperation* operation = host::find_operation(button);
  if (!operation) ERROR_raise(ErrorCode::kInvalidArgument, "The operation is not registered");
  // Applications register anew at each enter, which must not make the menu any slower: a reuse
  // like an earlier one is counted, not kept twice.
  const auto same =
      std::ranges::find(operation->uses, registration, &host::ContextOperation::Use::registration);
  // The search includes the original registration, so a reuse equal to that one just raises its
  // count.
  if (same != operation->uses.end()) {
    ++same->times;
  } else {
    operation->uses.push_back({registration});
  }
}
