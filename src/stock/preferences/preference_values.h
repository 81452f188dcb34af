// The routing preferences as their dialog holds them: read at its opening, written by OK or Apply.
#pragma once

#include <string>

#include "host/part/layers.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/preferences.h"

enum class LayerOption { kOriginal, kWork, kAsSpecified };

struct DisplayFlags {
  bool control_points = false;
  bool ports = false;
  bool connected_ports = false;
  bool anchors = false;
  bool segment_constraints = false;
};

struct PreferenceValues {
  bool merge_duplicates = false;
  bool confirm_branch_selection = false;
  std::string stock_offset_expression;
  bool add_points_on_subdivide = false;
  bool create_tangent_splines = false;

  LibraryChoice stock;
  LibraryChoice overstock;
  LibraryChoice space_reservation;
  LibraryChoice filler_stock;
  StockStyle stock_style = StockStyle::kCenterline;
  std::string routing_level;
  bool stock_as_components = false;
  bool space_reservation_as_components = false;
  std::string stock_folder;
  bool delete_overstock = false;
  int space_reservation_translucency = 0;

  LayerOption layer_option = LayerOption::kWork;
  int specified_layer = kFirstLayer;
  PreferredPortPlacement port_placement;

  DisplayFlags display;
  DisplayFlags drawn;  // the flags by which the model was last drawn
  PartUnits units = PartUnits::kMillimetres;
  double port_length = 0.0;  // in `units`, which are those of the root part

  int discipline_choice = 0;  // 0 for none, else the view's index plus 1
};

PreferenceValues read_preferences(const AppView& view);

// Writes all, or refuses with a message and answers false.
bool route_prefs_apply(PreferenceValues& values);

// For values that are written as soon as they are entered. Each refuses a wrong one with a message.
void enter_stock_offset_expression(const PreferenceValues& values);
// A refused folder gives way to the stored one.
void enter_stock_folder(PreferenceValues& values);
void enter_specified_layer(const PreferenceValues& values);
void enter_port_length(const PreferenceValues& values);
