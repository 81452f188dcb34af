// The bundle stocks of a part that the electrical design system Quorex owns. Reading bundles from
// Quorex gives the part a manager of them; without one, a part holds no Quorex bundles.
#pragma once

#include <optional>
#include <string>

#include "host/system/error_codes.h"
#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

class QuorexBundleDataManager {
 public:
  /// None until bundles have been read into the part.
  static std::optional<QuorexBundleDataManager> GetQuorexBundleDataManager(Tag part);
  /// The part's manager, made if it has none.
  static QuorexBundleDataManager EstablishQuorexBundleDataManager(Tag part);
  /// An error while the work part holds Quorex bundle stocks, which only Quorex may change.
  static ErrorCode ValidateOperationForQuorexBundleStocks();

  /// Whether a stock of the part has stock data that is a bundle.
  bool AreQuorexBundleStocksPresent() const;
  /// The segments along which Quorex routed the connection of that name; none for a connection
  /// that it did not route.
  Tags GetPathSegmentsForQuorexConnection(const std::string& connection) const;
  void SetPathSegmentsForQuorexConnection(const std::string& connection,
                                          const Tags& segments) const;

  /// The length that Quorex gave a bundle stock when it was read.
  void SetQuorexBundleLength(Tag stock, double length) const;
  /// Whether a bundle stock's length from Quorex differs from that of its path in the part.
  bool DoesAnyQuorexBundleObjectsHasLengthMismatch() const;
  /// Forgets the lengths, so that no bundle counts as mismatched until the next reading.
  void ResetLengthMismatchStatusOnQuorexBundleObjects() const;

 private:
  explicit QuorexBundleDataManager(Tag part) : part_(part) {}

  Tag part_;
};

/// Whether the stock is one of the bundle stocks that Quorex owns in its part.
bool IsQuorexBundleStock(Tag stock);

/// kRouteConnectionsToSplices while a connection of the part ends or passes at a splice, which
/// the data that Quorex hands over cannot carry; kOk otherwise.
ErrorCode HasConnectionsToSplicesInQuorexImportedData(Tag part);

}  // namespace KXS::Routing::Electrical
