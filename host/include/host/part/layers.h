// What hides an object from the user: blanking, and the state of the layer that it lies on.
#pragma once

#include <vector>

#include "host/system/tag.h"

inline constexpr int kFirstLayer = 1;
inline constexpr int kLastLayer = 256;

/// Bits; a layer with `kInvisible` alone shows nothing.
enum class LayerState { kWork = 1, kSelectable = 2, kInvisible = 4, kVisibleOnly = 8 };

/// The states of the root part's layers; the first element is that of layer 1.
std::vector<LayerState> base_Layer_AskStates();
/// Giving a layer the work state makes the former work layer selectable.
void base_Layer_SetState(int layer, LayerState state);
int base_Layer_AskWorkLayer();

struct DisplayData {
  int layer = kFirstLayer;
  bool blanked = false;
};

/// An occurrence lies on the layer of its component, when that has one, and is blanked with it.
DisplayData RM_ask_display_data(Tag object);
void RM_set_layer(Tag object, int layer);

bool ES_is_blanked(Tag object);
void ES_write_blank_status(Tag object, bool blanked);

/// True when the object is not blanked and its layer lets it be picked.
bool RM_is_entity_selectable(Tag object);
