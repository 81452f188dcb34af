// All that a dialog knows about the port that it is making, and the commit that makes it so.
// Positions and vectors are in the work part's coordinates.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/geometry/surface.h"
#include "host/routing/control_points.h"
#include "host/routing/port_properties.h"
#include "host/ui/point_tool.h"
#include "host/undo/undo.h"
#include "parts/qualify/ports/two_lines.h"

enum class RoutePortKind { kFitting = 1, kFixture = 2, kMulti = 3, kVirtual = 4, kTerminal = 5 };

// One of the port's five numbers, as the user typed it and as the model holds it.
struct PortNumber {
  double value = 0.0;
  Tag scalar = kNullTag;
  Tag expression = kNullTag;
  std::string text;
  bool accepted = false;  // the text is new, and the commit is to make an expression of it
};

struct route_port_definition_s {
  Tag port = kNullTag;  // the one being edited, or the one that the commit has made
  RoutePortKind kind = RoutePortKind::kFitting;
  bool editing = false;  // the dialog was opened on a port

  // Of a terminal port.
  Tag multi_port = kNullTag;
  std::string terminal_name;

  Vec3 origin;
  Vec3 align;
  Vec3 rotation;  // at right angles to `align`, or zero
  bool origin_defined = false;
  bool align_defined = false;
  bool rotation_defined = false;
  // The user picked the vector, rather than its coming with the origin or being proposed.
  bool align_given = false;
  bool rotation_given = false;

  // What the origin was picked on, and how.
  Tag origin_object = kNullTag;
  PointMethod point_method = PointMethod::kInferred;
  FaceParameters face_parameters;
  TwoLines lines;
  Tag origin_marker = kNullTag;  // shows the origin while the dialog is open

  // What the port will follow: a point or an axis, the latter made of the next two.
  ES_ROUTE_derive_data_s derivation;
  Tag point_object = kNullTag;
  Tag direction_object = kNullTag;
  Tag rotation_object = kNullTag;  // a direction or a point

  std::array<PortNumber, kPortNumberCount> numbers;
  bool spool_delimiter = false;
  PortFlow flow = PortFlow::kEither;
  bool allow_multiple_connections = true;

  bool is_fixture() const { return kind == RoutePortKind::kFixture; }
  PortNumber& number(PortNumberId id) { return numbers.at(static_cast<std::size_t>(id)); }
};

// Fills the record from its port, which must be alive. Without a port it only resets the record.
void route_port_load(route_port_definition_s& record);
// Takes the point and direction objects from what `port` follows.
void route_port_load_derivation(route_port_definition_s& record, Tag port);

// Creates the port or edits it, under an undo mark of its own. Afterwards the record holds it.
void route_port_commit(route_port_definition_s& record);
