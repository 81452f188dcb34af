// The managers of Quorex bundle stocks. A manager is stored in its part, so that an undo past the
// reading of bundles takes it away; which stocks are bundles is read from their stock data.
#include "host/routing/quorex_bundles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "host/part/context.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "routing/electrical/model.h"
#include "routing/model/route_object.h"
#include "routing/model/stock.h"

namespace host {
namespace {

// Stores what was read about bundles in one object of the part, while the manager class is a light
// handle that holds just the part's tag and finds this object anew on each call. A part has a
// manager when such an object exists in it, and Establish creates it at need. Paths are kept by
// the connection's name, lengths by stock. Whether a stock is a bundle is not recorded here but
// read from its stock data, and the stored lengths serve to detect a later change.
struct QuorexBundleData : om::Stored<QuorexBundleData> {
  std::map<std::string, Tags> connection_paths;  // by the connection's name
  std::map<Tag, double> quorex_lengths;          // of bundle stocks, as Quorex read them
  void links(om::Links& links) override {
    // Only the path segments are declared as links. The stocks in quorex_lengths are plain keys,
    // so an entry can outlast its stock; readers must test that the stock is alive.
    for (auto& [name, segments] : connection_paths) links.uses(segments);
  }
};

// Takes the first data object of the part. Managers come from Get or Establish, which see to it
// that there is one.
Tag data_of(Tag part) { return host::first_of(om::objects_in<QuorexBundleData>(part)); }

}  // namespace
}  // namespace host

namespace KXS::Routing::Electrical {

std::optional<QuorexBundleDataManager> QuorexBundleDataManager::GetQuorexBundleDataManager(
    Tag part) {
  // A null tag or a part without data gives an empty optional, so callers can use this as the test
  // for whether bundles were read in.
  if (part == kNullTag || om::objects_in<host::QuorexBundleData>(part).empty()) return {};
  return QuorexBundleDataManager{part};
}

// May be called repeatedly: an existing manager is answered with its data untouched, so a second
// reading adds to the first.
QuorexBundleDataManager QuorexBundleDataManager::EstablishQuorexBundleDataManager(Tag part) {
  if (auto manager = GetQuorexBundleDataManager(part)) return *manager;
  om::create(part, host::QuorexBundleData{});
  return QuorexBundleDataManager{part};
}

// Guards operations on the work part. It reports an error when the part has a manager and at least
// one bundle stock; a part that has the manager but lost its last bundle gives kOk.
ErrorCode QuorexBundleDataManager::ValidateOperationForQuorexBundleStocks() {
  const auto manager = GetQuorexBundleDataManager(CONTEXT_ask_work_part());
  return manager && manager->AreQuorexBundleStocksPresent() ? ErrorCode::kRouteQuorexBundlesPresent
                                                            : ErrorCode::kOk;
}

bool QuorexBundleDataManager::AreQuorexBundleStocksPresent() const {
  // Looks through the part's stocks on each call, so the answer follows stocks that were added or
  // deleted since the reading.
  return std::ranges::any_of(om::objects_in<host::Stock>(part_), [](Tag stock) {
    return ES_ROUTE_ask_stock_data_is_bundle(GetStockData(stock));
  });
}

bool IsQuorexBundleStock(Tag stock) {
  // Other objects are turned away first, as the stock data below can be asked for stocks alone.
  if (!om::is_a<host::Stock>(stock)) return false;
  // The manager is looked up in the stock's own part, which need not be the work part. Without one
  // the stock is not a bundle, whatever its stock data says.
  const auto manager = QuorexBundleDataManager::GetQuorexBundleDataManager(om::read(stock).part());
  return manager && ES_ROUTE_ask_stock_data_is_bundle(GetStockData(stock));
}

Tags QuorexBundleDataManager::GetPathSegmentsForQuorexConnection(
    const std::string& connection) const {
  const auto& paths = om::read<host::QuorexBundleData>(host::data_of(part_)).connection_paths;
  const auto path = paths.find(connection);
  // An unknown name gives an empty list, the same answer as for a connection stored without
  // segments. The list is a copy, so changing it does not alter the stored path.
  return path == paths.end() ? Tags{} : path->second;
}

// Replaces the whole path of the connection, or adds the connection if its name is new. Segments
// from an earlier call are not kept.
void QuorexBundleDataManager::SetPathSegmentsForQuorexConnection(const std::string& connection,
                                                                 const Tags& segments) const {
  om::edit<host::QuorexBundleData>(host::data_of(part_))->connection_paths[connection] = segments;
}

}  // namespace KXS::Routing::Electrical

namespace KXS::Routing::Electrical {

// A second length for the same stock overwrites the first. This value is the reference for
// DoesAnyQuorexBundleObjectsHasLengthMismatch.
void QuorexBundleDataManager::SetQuorexBundleLength(Tag stock, double length) const {
  om::edit<host::QuorexBundleData>(host::data_of(part_))->quorex_lengths[stock] = length;
}

// Compares each stored length with the one computed now. With a tolerance of 0.01, a stock read as
// 250 and now 250.02 long is a mismatch, and one of 250.005 is not. Stocks without a stored length
// are not considered.
bool QuorexBundleDataManager::DoesAnyQuorexBundleObjectsHasLengthMismatch() const {
  const auto& lengths = om::read<host::QuorexBundleData>(host::data_of(part_)).quorex_lengths;
  return std::ranges::any_of(lengths, [](const auto& entry) {
    const auto& [stock, length] = entry;
    // The test for a live stock must come first, because the length of a deleted one cannot be
    // computed.
    return om::is_alive(stock) &&
           std::abs(ROUTE_compute_stock_length(stock) - length) > ROUTE_ask_length_tolerance();
  });
}

// Forgets the reference lengths instead of updating them, so no mismatch is reported until
// SetQuorexBundleLength is called again. The connection paths stay.
void QuorexBundleDataManager::ResetLengthMismatchStatusOnQuorexBundleObjects() const {
  om::edit<host::QuorexBundleData>(host::data_of(part_))->quorex_lengths.clear();
}

// Goes through the connectors in the part's component list and stops at the first splice that has
// devices connected to it. A splice without connections does not count.
ErrorCode HasConnectionsToSplicesInQuorexImportedData(Tag part) {
  for (const Tag connector :
       host::electrical::listed_devices(part, ListType::kComponents, DeviceClass::kConnector)) {
    if (IsSplice(connector) && !AskConnectionDevices(connector).empty()) {
      return ErrorCode::kRouteConnectionsToSplices;
    }
  }
  return ErrorCode::kOk;
}

}  // namespace KXS::Routing::Electrical
