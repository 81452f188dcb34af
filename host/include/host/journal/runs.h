// The journaled run.
#pragma once

#include "host/journal/characteristics.h"

namespace VQOpen::Routing {

class Run : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.Run";
  using Interface::Interface;

  CharacteristicList GetCharacteristics(Tag run) const;
  // A temporary VQOpen::ObjectList of the members of each spool.
  Tags GetSpools(Tag run) const;
  void MakeActive(Tag run) const;
  void MakeInactive(Tag run) const;
  // Gives the run its id and its three lists anew.
  void EditRun(Tag run, const std::string& id, const Tags& from, const Tags& to,
               const Tags& members) const;
  void FlipComponent(Tag run, Tag component) const;
  // Takes the run's members out of it; its From and To items stay.
  void DeletePath(Tag run) const;

  enum class FlowMode { kRemove = 0, kAssign = 2 };
  // Gives the subroute of the segment in the run a flow along the subroute, or takes it away.
  void SetSegmentFlow(Tag run, Tag segment, FlowMode mode) const;
  // Turns the flow of the segment's subroute round.
  void ReverseSegmentFlow(Tag run, Tag segment) const;
  // Whether the segment's subroute in the run has a flow.
  bool AskSegmentFlow(Tag run, Tag segment) const;
};

}  // namespace VQOpen::Routing
