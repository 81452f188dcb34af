// The journaled route manager: operations on the routing of a part as a whole.
#pragma once

#include <span>

#include <optional>
#include <string>
#include <vector>

#include "host/geometry/math.h"
#include "host/journal/characteristics.h"
#include "host/journal/journal.h"
#include "host/part/assembly.h"
#include "host/routing/design_rules.h"
#include "host/routing/electrical/list_files.h"
#include "host/routing/fixed_length_spline.h"
#include "host/routing/part_manager.h"
#include "host/system/error_codes.h"
#include "host/system/tag.h"

namespace VQOpen::Routing {

// What a routing netlist holds; the route list exports the netlist of the wires' pins.
enum class NetlistKind { kPinToPin = 3 };

class RouteManager : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.RouteManager";
  using Interface::Interface;

  // Hands over new objects, so that the next concurrent design-rule check looks at them.
  void AddObjectsToCheck(const Tags& objects) const;
  DesignRuleCheckResult RunDesignRuleCheck(Tag part, DesignRuleCheckMode mode,
                                           JA_ROUTE_CM_design_rule_reason reason) const;

  // An object that has nothing but characteristics. The caller deletes it.
  Tag CreateAttributeHolder(Tag part) const;

  // Loads the part that the list describes; the null tag when the part library has none.
  Tag LoadPartByList(Tag part, const CharacteristicList& list) const;
  // Puts `new_part` in the place of a component of `part`, seated in the stock as the old one
  // was. Answers the new part occurrence.
  Tag SubstituteComponent(Tag part, Tag component, Tag new_part,
                          const ComponentSettings& settings) const;
  // Connects the component's ports to whatever they meet.
  void UpdateComponent(Tag part, Tag component) const;
  // Ends the replacement of `old_component`, which may be gone, by `component`: gives it the
  // reference set, the entire part for an empty name, and seats it in the stock. `kept_origin`
  // says that it took the old component's origin and orientation rather than its connections.
  void FinishReplacement(Tag part, Tag old_component, Tag component,
                         const std::string& reference_set) const;
  void FinishReplacement(Tag part, Tag old_component, Tag component,
                         const std::string& reference_set, bool kept_origin) const;
  void SetDownDirection(Tag part, Tag direction) const;

  // For a component of `part`, the work part. See host/routing/placement.h for what each does.
  void RepositionPart(Tag part, Tag part_occ, const Transform& transform) const;
  void SetPartInStock(Tag part, Tag part_occ) const;
  void ConnectPart(Tag part, Tag part_occ) const;
  void DisconnectPart(Tag part, Tag part_occ) const;
  // Disconnects each component, lets the paths run through where they were cut for it, and
  // removes it. Answers the error of the first that is no component of `part`; the others go.
  ErrorCode RemoveParts(Tag part, std::span<const Tag> part_occs) const;

  // Each answers a message for the user when it had nothing to do, and otherwise none.
  std::string CopyOverstock(Tag part) const;
  std::string RecreateStockComponents(Tag part) const;

  // See ROUTE_convert_legacy_splines.
  SplineConversionReport ConvertSplines(Tag part) const;

  // See host/routing/transform_path.h. Answers the objects moved, or the copies.
  Tags TransformObjects(Tag part, bool only_listed_stock, const Tags& stocks, const Tags& objects,
                        const Vec3& translation, const Matrix3& rotation, bool copy) const;
  void MergeDuplicateRcps(Tag part, const Tags& group, double tolerance) const;
  // Deletes them now, with what must die with them.
  void DeleteObjects(Tag part, const Tags& objects) const;

  // Of a segment, a component or a stock; oldest first.
  Tags GetOwningRuns(Tag part, Tag object) const;
  // Makes in the part the runs of the run files of the folder, in the order of the files' names.
  // A faulty file raises an error before any run is made.
  Tags ImportRuns(Tag part, const std::string& folder) const;
  // The same for the run files of an item revision of the PDM system.
  Tags ImportRuns(Tag part, const std::string& item, const std::string& revision) const;
  void SetRoutePartType(Tag part, RoutePartType type) const;

  // The history of the netlists that were read into the part, which the electrical design
  // system keeps.
  void ViewNetlistHistory(Tag part) const;
  void EraseNetlistHistory(Tag part) const;
  // Brings the connections of the part's sub-assemblies into the part: the routing model's own
  // work, which the journal records.
  void AssembleConnections(Tag part) const;
  // In place of the part's earlier one; the null tag leaves it without.
  void SetDesignatedCsys(Tag part, Tag csys) const;

  // The files of the part's route lists and of its electrical data: see
  // host/routing/electrical/list_files.h and exchange.h.
  ErrorCode ExportConnectionList(Tag part, const std::string& file,
                                 const std::string& format) const;
  ErrorCode ExportComponentList(Tag part, const std::string& file, const std::string& format) const;
  ErrorCode ImportConnectionList(Tag part, const std::string& file,
                                 KXS::Routing::Electrical::ImportMode mode,
                                 const std::string& format) const;
  ErrorCode ImportComponentList(Tag part, const std::string& file,
                                KXS::Routing::Electrical::ImportMode mode,
                                const std::string& format) const;
  void ExportZeqxml(Tag part, const std::string& file) const;
  void ImportZeqxml(Tag part, const std::string& file,
                    KXS::Routing::Electrical::ImportMode mode) const;
  // Splices go in only while the customer default RTE_ElectricalExportZEQXMLUnusedTopology is on.
  void ExportRoutingNetlist(Tag part, NetlistKind kind, const std::string& file) const;
  void ExportXml(Tag part, const std::string& file) const;

  // Quorex, the electrical design system. Reading makes the part a manager of Quorex bundles when
  // the view creates bundles on reading; deleting the bundle solids deletes the bundle stocks.
  // Each fails where a scenario makes "ReadFromQuorex", "UnlinkContextDiagram" or
  // "DeleteBundleSolids" fail.
  void ReadFromQuorex(Tag part) const;
  void UnlinkContextDiagram(Tag part) const;
  void DeleteBundleSolids(Tag part) const;
};

// An attribute holder stands for the objects that a routing operation makes.
class AttributeHolder : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.AttributeHolder";
  using Interface::Interface;

  // The operation, such as "PlacePart".
  void SetOperation(Tag holder, const std::string& operation) const;
};

}  // namespace VQOpen::Routing

namespace KXS::Routing::AttributeDepositories {

// The titles of the attributes that the site describes for the holder's operation; nothing when
// it describes none. For "PlacePart" these are the application view's part characteristics.
std::optional<std::vector<std::string>> GetRoutingAttributeDescriptionDepository(Tag holder);

}  // namespace KXS::Routing::AttributeDepositories
