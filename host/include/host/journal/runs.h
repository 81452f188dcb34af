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
  // Takes the run's members out of it; its From and To items stay.
  void DeletePath(Tag run) const;
};

}  // namespace VQOpen::Routing
