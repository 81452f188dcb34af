// The journaled classes that create and change anchors, built-in paths, cross sections and port
// features.
#pragma once

#include "host/geometry/math.h"
#include "host/journal/journal.h"
#include "host/routing/qualification.h"

namespace VQOpen::Routing {

// Collection classes take a part and make objects in it, while BuiltInPath and CrossSection take
// the tag of one such object on each call to read or change it. The classes declare no data
// members, so the caller keeps the tag between calls. Port features differ: they are made for a
// whole part, and no tag comes back.
class AnchorCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.AnchorCollection";
  using Interface::Interface;

  Tag CreateAnchor(Tag part, const Vec3& position) const;
};

class BuiltInPathCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.BuiltInPathCollection";
  using Interface::Interface;

  Tag CreateBuiltInPath(Tag part, const Tags& curves) const;
};

class BuiltInPath : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.BuiltInPath";
  using Interface::Interface;

  Tags GetCurves(Tag path) const;
  // Takes a whole list, as there is no call here for a single curve. To add one, append it to what
  // GetCurves answers and pass the result.
  void SetCurves(Tag path, const Tags& curves) const;
};

class CrossSectionCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.CrossSectionCollection";
  using Interface::Interface;

  // The style can be given only here: CrossSection has setters for curves and offsets, but none
  // for the style.
  Tag CreateCrossSection(Tag part, const Tags& curves, const CrossSectionOffsets& offsets,
                         StockStyle style) const;
};

class CrossSection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.CrossSection";
  using Interface::Interface;

  Tags GetCurves(Tag cross_section) const { return ES_ROUTE_ask_cross_curves(cross_section); }
  void SetCurves(Tag cross_section, const Tags& curves) const;
  void SetOffsetExpressions(Tag cross_section, const CrossSectionOffsets& offsets) const;
};

class PortCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.PortCollection";
  using Interface::Interface;

  // For all of the part's ports that have none.
  void CreatePortFeatures(Tag part) const;
};

}  // namespace VQOpen::Routing
