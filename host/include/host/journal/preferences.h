// The journaled routing preferences. Some live in the current application view, the rest in the
// session; none is part of the model, so undo leaves them alone.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/journal/characteristics.h"
#include "host/journal/journal.h"
#include "host/routing/application_view.h"
#include "host/routing/preferences.h"
#include "host/system/error_codes.h"

namespace VQOpen::Preferences {

// Groups the routing preferences into one class for each area of settings. The classes declare no
// data members and their methods are const, since the settings they change are kept elsewhere.
// Apart from loading a view, which answers an ErrorCode, and creating criteria, which answers a
// list, the calls are setters that return nothing. A load changes which view is current, so a
// preference that lives in the view must be set after the load to land in the new one.
class RoutingApplicationView : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Preferences.RoutingApplicationView";
  using Interface::Interface;

  // kNone is the zero value, so a value-initialized AppType{} means no application.
  enum class AppType { kNone, kMechanical, kElectrical, kLogical };

  // Makes the view of that file the current one, loading it unless it is loaded already.
  ErrorCode LoadAppView(const std::string& file) const;
  void SetApplicationType(AppType type) const;
  // For both, the empty name stands for none.
  void SetCurrentDiscipline(const std::string& discipline) const;
  void SetCurrentSpecification(const std::string& specification) const;
};

class RoutingPath : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Preferences.RoutingPath";
  using Interface::Interface;

  // Plain values 0, 1 and 2 rather than bit flags, so several kinds are passed as a list and not
  // combined into one value.
  enum class CurveType { kLine, kArc, kSpline };

  // The span only refers to the caller's array, which must stay alive during the call. To name
  // lines and arcs but not splines, pass the two elements kLine and kArc.
  void SetChainableCurveTypes(std::span<const CurveType> types) const;
  void SetChainComponentCurves(bool on) const;
  void SetChainMethod(ChainingMethod method) const;

  void SetAddPointsToSplineOnSubdivide(bool on) const;
  void SetConfirmBranchSelection(bool on) const;
  void SetCreateTangentSplines(bool on) const;
  void SetDefaultStockOffsetExpression(const std::string& expression) const;
  void SetMergeDuplicates(bool on) const;

  void SetDisplayAnchors(bool on) const;
  void SetDisplayConnectedPorts(bool on) const;
  void SetDisplayControlPoints(bool on) const;
  void SetDisplayPorts(bool on) const;
  void SetDisplaySegmentConstraints(bool on) const;
  // A length held in millimetres must be divided by 25.4 first: 12.7 mm is passed as 0.5.
  void SetPortLength(double inches) const;
};

class RoutingStock : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Preferences.RoutingStock";
  using Interface::Interface;
  using List = Routing::CharacteristicList;

  // Both lists have the same type, so the compiler accepts them in the wrong order. The four
  // setters of this group all take `entry` first and `applied` second.
  void SetDefaultStock(const List& entry, const List& applied) const;
  void SetFillerStock(const List& entry, const List& applied) const;
  void SetOverstock(const List& entry, const List& applied) const;
  void SetSpaceReservationStock(const List& entry, const List& applied) const;

  void SetActiveRoutingLevel(const std::string& level) const;
  void SetDeleteOverstock(bool on) const;
  void SetSpaceReservationAsComponents(bool on) const;
  // A whole percentage, not a fraction: half is 50, while 0.5 would be converted to int and arrive
  // as 0.
  void SetSpaceReservationTranslucency(int percent) const;
  void SetStockAnchor(const std::string& name) const;
  void SetStockAsComponents(bool on) const;
  void SetStockComponentFolder(const std::string& folder) const;
  void SetStockStyle(StockStyle style) const;
};

class RoutingPart : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Preferences.RoutingPart";
  using Interface::Interface;

  void SetDefaultElbowNodeIdentifier(const std::string& identifier) const;
  void SetPartLayer(int layer) const;
  void SetPreferredPortByAttribute(const std::string& title, const std::string& value) const;
  void SetPreferredPortByName(const std::string& name) const;
  void SetUsePreferredPortPlacement(bool on) const;
};

class RoutingPartLibrary : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Preferences.RoutingPartLibrary";
  using Interface::Interface;

  // The answer has the type that RouteManager::LoadPartByList takes to find a part in the part
  // library.
  Routing::CharacteristicList CreateCriteria() const;
};

class RoutingCharacteristics : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Preferences.RoutingCharacteristics";
  using Interface::Interface;

  // The values that the chooser offers first for what it applies to stock.
  void SetDefaultStockCharacteristics(const Routing::CharacteristicList& applied) const;
};

}  // namespace VQOpen::Preferences
