// The stored built-in paths, cross sections and designations of coordinate systems.
#pragma once

#include "host/routing/qualification.h"
#include "routing/model/route_object.h"

namespace host {

struct BuiltInPath : om::Stored<BuiltInPath, RouteObject> {
  Tags curves;

  EntityType entity_type() const override { return EntityType::kPath; }
  int subtype() const override { return kBuiltInPathSubtype; }
  void links(om::Links& links) override { links.uses(curves); }
  std::string describe() const override;
};

struct CrossSection : om::Stored<CrossSection, RouteObject> {
  Tags curves;
  CrossSectionOffsets offsets{};
  StockStyle style = StockStyle::kSimple;

  EntityType entity_type() const override { return EntityType::kCrossSection; }
  void links(om::Links& links) override {
    links.uses(curves);
    for (Tag& offset : offsets) links.uses(offset);
  }
  std::string describe() const override;
};

struct CsysDesignation : om::Stored<CsysDesignation, RouteObject> {
  Tag csys = kNullTag;

  void links(om::Links& links) override { links.needs(csys); }
  std::string describe() const override { return "designation of " + om::label(csys); }
};

// In place of the part's earlier one; the null tag leaves it without.
void designate_csys(Tag part, Tag csys);

}  // namespace host
