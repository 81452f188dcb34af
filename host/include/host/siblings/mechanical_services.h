// What the mechanical routing library offers through the interface registry: questions about
// subsets and their design elements.
#pragma once

#include <string_view>

#include "host/system/tag.h"

namespace KXS::Routing::Mechanical {

class SubsetService {
 public:
  virtual ~SubsetService() = default;
  /// The part occurrences that the subset holds.
  virtual Tags GetMembers(Tag subset_instance) const = 0;
};

class DesignElementService {
 public:
  virtual ~DesignElementService() = default;
  virtual bool IsRoutingDesignElement(Tag part_occ) const = 0;
};

class AdoptionService {
 public:
  virtual ~AdoptionService() = default;
  /// Whether the part's routing can be converted to the next-generation model.
  virtual bool CanAdopt(Tag part) const = 0;
};

class ServiceFactory {
 public:
  static constexpr std::string_view kLibrary = "librovat_mechanical";
  virtual ~ServiceFactory() = default;

  virtual const SubsetService& GetSubsetService() const = 0;
  virtual const DesignElementService& GetDesignElementService() const = 0;
  virtual const AdoptionService& GetAdoptionService() const = 0;
};

}  // namespace KXS::Routing::Mechanical
