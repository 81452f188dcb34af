// The journaled logical associations and their collection.
#pragma once

#include <string>

#include "host/journal/journal.h"
#include "host/system/tag.h"

namespace VQOpen::Routing {

class RouteLogicalAssociation : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.RouteLogicalAssociation";
  using Interface::Interface;

  void Perform(Tag association) const;
  // Restores the display of its targets, and deletes it.
  void Delete(Tag association) const;
  Tag AskControl(Tag association) const;
  void SetControl(Tag association, Tag control) const;
  // Into its regular action.
  void AddTarget(Tag association, Tag target) const;
  void RemoveTarget(Tag association, Tag target) const;
  bool AskRouted(Tag association) const;
  void SetRouted(Tag association, bool routed) const;
  void SetActive(Tag association, bool active) const;
};

class RouteLogicalAssociationCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.RouteLogicalAssociationCollection";
  using Interface::Interface;

  Tag Create(Tag part, const std::string& name, Tag control, const Tags& targets,
             bool all_stocks) const;
  Tags AskLogicalAssociations(Tag part) const;
  // Performs each of them in the work part.
  void ApplyLogicalAssociations(Tag part, const Tags& associations) const;
};

}  // namespace VQOpen::Routing
