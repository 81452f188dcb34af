// Shows a port definition in the steps of its dialog: a point for the origin, and a direction for
// each vector. What it makes for that is deleted when the dialog ends.
#pragma once

#include "host/ui/selection_steps.h"
#include "parts/qualify/ports/port_definition.h"

enum PortStep { kOriginStep, kAlignStep, kRotationStep };

class PortPreview {
 public:
  PortPreview(StepsDialog& steps, route_port_definition_s& record)
      : steps_{steps}, record_{record} {}

  // Makes each step's selection what the record defines for it.
  void show();
  void log_for_deletion();

 private:
  void show_origin();
  void show_vector(PortStep step, bool is_defined, const Vec3& vector);

  StepsDialog& steps_;
  route_port_definition_s& record_;
  Tags made_;
};
