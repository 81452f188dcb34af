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
  void MakeInactive(Tag run) const;
};

}  // namespace VQOpen::Routing
