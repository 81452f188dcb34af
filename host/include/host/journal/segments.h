// The journaled classes that create, divide and describe segments.
#pragma once

#include <string>

#include "host/journal/journal.h"
#include "host/routing/segments.h"
#include "host/system/error_codes.h"

namespace VQOpen::Routing {

// Cuts the stretch between two places, each in percent of the segment's length, into pieces of
// equal length.
struct SubdivisionRequest {
  double start_percent = 0.0;
  double end_percent = 100.0;
  int pieces = 1;
};

class SegmentManager : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.SegmentManager";
  using Interface::Interface;

  // The null tag for two control points that lie at one place.
  Tag CreateLineSegment(Tag part, Tag start_rcp, Tag end_rcp) const;
  // Follows a curve of the user's between two control points that lie on it.
  Tag CreateSegmentOnCurve(Tag part, Tag curve, Tag first_rcp, Tag second_rcp) const;
  // Answers the pieces from the segment's start on. No piece is cut off that has no length.
  Tags SubdivideSegment(Tag segment, const SubdivisionRequest& request) const;

  // Models the terminals of the multi-port's terminal ports along its explicit path, from the cut
  // back length on; the extension length counts only with `override_characteristic`.
  ErrorCode CreateTerminals(Tag part, Tag multi_port, double cut_back_length,
                            const std::string& extension_length, bool override_characteristic,
                            const Tags& terminal_ports) const;
  void RemoveTerminals(Tag part, Tag multi_port, const Tags& terminal_ports) const;
};

class ISegment : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.ISegment";
  using Interface::Interface;

  SegmentEnds GetEndControlPoints(Tag segment) const {
    return ES_ROUTE_ask_segment_end_objs(segment);
  }
};

}  // namespace VQOpen::Routing
