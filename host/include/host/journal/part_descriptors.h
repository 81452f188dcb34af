// The journaled classes that create and change part descriptors.
#pragma once

#include "host/journal/journal.h"
#include "host/routing/part_descriptors.h"

namespace VQOpen::Routing {

class RoutePartDescriptorCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.RoutePartDescriptorCollection";
  using Interface::Interface;

  Tag CreatePartDescriptor(Tag part, const PartDescriptor& definition) const;
};

class RoutePartDescriptor : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.RoutePartDescriptor";
  using Interface::Interface;

  void SetTitle(Tag descriptor, std::string_view title) const;
  void SetCharacteristicType(Tag descriptor, LegacyCharxType type) const;
  void SetSource(Tag descriptor, DescriptorSource source) const;
  void SetExpression(Tag descriptor, std::string_view expression) const;
};

}  // namespace VQOpen::Routing
