// What a comparison of runs found on an item of a run.
#pragma once

#include <string>

#include "routing/model/route_object.h"

namespace host {

struct RunItemCompareStatus : om::Stored<RunItemCompareStatus, RouteObject> {
  Tag run = kNullTag;
  Tag item = kNullTag;  // null for an item that the run no longer has
  std::string reference_id;
  std::string status;  // "Missing", "Extra" or "Discrepancy"

  void links(om::Links& links) override {
    links.needs(run);
    links.uses(item);
  }
  std::string describe() const override {
    return status + " " + reference_id + " of " + om::label(run);
  }
};

}  // namespace host
