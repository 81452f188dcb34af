// What Transform Path does to the model: the motion applied once, or as copies, and the removal
// of the duplicates that the user gives up.
#pragma once

#include <string_view>

#include "host/geometry/math.h"
#include "host/system/tag.h"
#include "lumvar/select_objects.h"

enum class TransformOperation { kMove, kCopy };

struct TransformRequest {
  Transform motion;  // in the work part's coordinates
  TransformOperation operation = TransformOperation::kMove;
  int copies = 1;  // of a Copy
  std::string_view mark_name;
};

// The objects before, and each copy's objects.
struct TransformResult {
  Tags before;
  std::vector<Tags> copies;
  // What the objects are now: the moved ones, or those of the last copy.
  Tags newest;
};

bool is_identity(const Transform& motion);

// Nothing for the identity, which is never applied. Sets the undo mark of the step.
std::optional<TransformResult> transform_objects(const Tags& objects,
                                                 const TransformRequest& request,
                                                 const ROUTE_sel_opt_s& options);

// After the user has chosen among the duplicates: what is to be removed, each control point
// merged away included.
Tags duplicates_to_remove(const TransformResult& result, TransformOperation operation);

// Components leave their assembly, the rest is logged for deletion.
void remove_objects(const Tags& objects);
