// Layers and blanking.
#include "host/part/layers.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/system/errors.h"
#include "part/attachments.h"
#include "part/selectable_entities.h"
#include "system/store.h"

namespace {

struct Display : host::Attachment<Display> {
  DisplayData data;
};

/// Of a part; the layers that it does not list are selectable.
struct LayerStates : host::Attachment<LayerStates> {
  int work_layer = kFirstLayer;
  std::map<int, LayerState> others;
};

void check_layer(int layer) {
  if (layer < kFirstLayer || layer > kLastLayer) ERROR_raise(ErrorCode::kLayerNotValid);
}

LayerState state_of(int layer) {
  const LayerStates* states = LayerStates::of(CONTEXT_ask_root_part());
  if (layer == (states ? states->work_layer : kFirstLayer)) return LayerState::kWork;
  if (!states) return LayerState::kSelectable;
  const auto listed = states->others.find(layer);
  return listed != states->others.end() ? listed->second : LayerState::kSelectable;
}

const Registration kNewEntitiesOnWorkLayer = host::object_created().add([](Tag object) {
  if (om::read(object).entity_type() == EntityType::kNone || OCC_is_occurrence(object)) return;
  const int layer = base_Layer_AskWorkLayer();
  if (layer != kFirstLayer && om::read(object).part() == CONTEXT_ask_work_part()) {
    Display::edit(object)->data.layer = layer;
  }
});

// `own(object)` answers the object's own data, or null when it has none.
template <class Own>
DisplayData display_data_of(Tag object, Own own) {
  const Tag prototype = OCC_ask_prototype_of_occ(object);
  const DisplayData* of_prototype = own(prototype);
  DisplayData data = of_prototype ? *of_prototype : DisplayData{};
  // An occurrence can be blanked or shown apart from its prototype.
  if (const DisplayData* of_occurrence = prototype != object ? own(object) : nullptr) {
    data.blanked = of_occurrence->blanked;
  }
  for (Tag above = OCC_ask_part_occurrence(object); above != kNullTag;
       above = OCC_ask_parent_part_occ(above)) {
    if (const DisplayData* of_component = own(above)) data.blanked |= of_component->blanked;
    if (const int layer = OCC_ask_part_occ_layer_mode(above)) data.layer = layer;
  }
  return data;
}

const DisplayData* own_data_of(Tag object) {
  const Display* display = Display::of(object);
  return display ? &display->data : nullptr;
}

bool is_selectable(const DisplayData& data, LayerState state) {
  return !data.blanked && (state == LayerState::kWork || state == LayerState::kSelectable);
}

}  // namespace

std::vector<LayerState> base_Layer_AskStates() {
  std::vector<LayerState> states;
  for (int layer = kFirstLayer; layer <= kLastLayer; ++layer) states.push_back(state_of(layer));
  return states;
}

void base_Layer_SetState(int layer, LayerState state) {
  check_layer(layer);
  if (layer == base_Layer_AskWorkLayer()) return;
  const auto states = LayerStates::edit(CONTEXT_ask_root_part());
  if (state == LayerState::kWork) {
    states->work_layer = layer;
    states->others.erase(layer);
  } else {
    states->others[layer] = state;
  }
}

int base_Layer_AskWorkLayer() {
  const LayerStates* states = LayerStates::of(CONTEXT_ask_root_part());
  return states ? states->work_layer : kFirstLayer;
}

namespace host {

SelectableEntities::SelectableEntities() {
  const LayerStates* states = LayerStates::of(CONTEXT_ask_root_part());
  layer_states_.fill(LayerState::kSelectable);
  if (states) {
    for (const auto& [layer, state] : states->others) layer_states_[layer] = state;
  }
  layer_states_[states ? states->work_layer : kFirstLayer] = LayerState::kWork;
}

bool SelectableEntities::contains(Tag object) {
  const DisplayData data = display_data_of(object, [this](Tag of) { return own_data(of); });
  return is_selectable(data, layer_states_[data.layer]);
}

const DisplayData* SelectableEntities::own_data(Tag object) {
  if (object == kNullTag) return nullptr;
  const Tag part = om::read(object).part();
  if (part == kNullTag) return own_data_of(object);
  auto table = std::ranges::find(by_part_, part, &PartTable::part);
  if (table == by_part_.end()) {
    table = by_part_.insert(by_part_.end(), {.part = part});
    for (const Tag attachment : om::objects_in<Display>(part)) {
      const Display& display = om::read<Display>(attachment);
      table->owners.push_back({display.object, display.data});
    }
    std::ranges::stable_sort(table->owners, {}, &Owner::object);
  }
  const auto owner = std::ranges::lower_bound(table->owners, object, {}, &Owner::object);
  return owner != table->owners.end() && owner->object == object ? &owner->data : nullptr;
}

}  // namespace host

DisplayData RM_ask_display_data(Tag object) { return display_data_of(object, own_data_of); }

void RM_set_layer(Tag object, int layer) {
  check_layer(layer);
  if (OCC_is_part_occurrence(object)) return ASSY_set_component_layer(object, layer);
  Display::edit(OCC_ask_prototype_of_occ(object))->data.layer = layer;
}

bool ES_is_blanked(Tag object) { return RM_ask_display_data(object).blanked; }

void ES_write_blank_status(Tag object, bool blanked) {
  if (ES_is_blanked(object) != blanked) Display::edit(object)->data.blanked = blanked;
}

bool RM_is_entity_selectable(Tag object) {
  const DisplayData data = RM_ask_display_data(object);
  return is_selectable(data, state_of(data.layer));
}
