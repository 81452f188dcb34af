// The stored constraints of the solver.
#pragma once

#include <map>
#include <string>

#include "host/routing/solver.h"
#include "host/system/objects.h"

namespace host {

struct Constraint : om::Stored<Constraint> {
  ConstraintType type = ConstraintType::kTouch;
  Tags objects;  // of spline data: the definition point, then the spline
  bool suppressed = false;

  void links(om::Links& links) override { links.needs(objects); }
  std::string describe() const override;
};

const std::map<std::string, ConstraintType, std::less<>>& constraint_spellings();

// The constraint of that type on the objects; made in the work part when they have none.
Tag constrain(ConstraintType type, const Tags& objects);

}  // namespace host
