// The reports that the routing object selection dialog writes itself: Path Length and Stock Length.
#pragma once

#include <optional>

#include "host/part/scope.h"
#include "lumvar/select_objects.h"

class TrackedSelection;

enum class ReportMode { kSummary, kDetail };

struct PathEnds {
  Tag start = kNullTag;
  Tag end = kNullTag;
};

constexpr bool is_length_report(SelectionOperation operation) {
  return operation == SelectionOperation::kPathLength ||
         operation == SelectionOperation::kStockLength;
}

// With `ends`, the selection is one path and is reported from its start to its end. Takes the
// highlight off the stock of the selected segments.
void write_length_report(TrackedSelection& selection, Scope scope, const ROUTE_sel_opt_s& options,
                         ReportMode mode, const std::optional<PathEnds>& ends = {});
