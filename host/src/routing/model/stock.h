// The stored stock and stock data, and how stock is laid along segments.
//
// A segment names its stocks, and a stock only its two ends, so that neither lengthening a stock
// nor dividing one of its segments costs more on a long stock than on a short one.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "host/routing/characteristic_map.h"
#include "host/routing/features.h"
#include "host/routing/paths.h"
#include "part/attachments.h"
#include "routing/model/route_object.h"

namespace host {

// Its characteristics are its attributes, which it keeps in place: every change to them is a change
// to the stock data, which the index of stock data by their characteristics follows. No class
// derives from it, since that index follows the changes to this class alone.
struct StockData final : om::Stored<StockData, RouteObject>, Attributed {
  Tags anchors;
  Tags cross_sections;

  EntityType entity_type() const override { return EntityType::kStockData; }
  void links(om::Links& links) override {
    links.uses(anchors);
    links.uses(cross_sections);
  }
  std::string describe() const override;
};

enum class StockKind { kOrdinary, kOverstock, kFiller, kSpaceReservation };

Spellings<StockKind> stock_spellings();

// What stock along segments and the overstock of a fitting have in common.
struct CommonStock : RouteObject {
  Tag data = kNullTag;
  Tags bodies;
  Tag component = kNullTag;  // the part occurrence that holds the bodies, once it is converted

  void links(om::Links& links) override {
    links.needs(data);
    links.owns(bodies);
    links.uses(component);
  }
};

// One end of a segment.
struct StockEnd {
  Tag segment = kNullTag;
  bool at_start = true;

  Tag rcp() const;
  bool operator==(const StockEnd&) const = default;
};

// Logged for update, it fits itself to its segments again: where they have come apart, or enter or
// leave a fitting, it is cut into several stocks.
struct Stock : om::Stored<Stock, CommonStock>, Follower {
  StockKind kind = StockKind::kOrdinary;
  std::array<StockEnd, 2> ends;
  Tags ports;                    // of ordinary stock that is not interior: one for each end
  Tag source = kNullTag;         // the stock that it was derived from
  Tag anchor = kNullTag;         // of its stock data, that it is laid by
  Tag cross_section = kNullTag;  // of its stock data, that it sweeps
  bool interior = false;         // ordinary stock whose place a fitting has taken

  EntityType entity_type() const override { return EntityType::kStock; }
  void links(om::Links& links) override;
  bool is_viable() const override;
  std::string describe() const override;

  bool follows(Tag) const override { return false; }
  void update() override;
  bool may_be_out_of_date() const override { return false; }
};

struct FittingOverstock : om::Stored<FittingOverstock, CommonStock> {
  Tag applied_to = kNullTag;  // a part occurrence

  EntityType entity_type() const override { return EntityType::kStockLike; }
  void links(om::Links& links) override {
    CommonStock::links(links);
    links.needs(applied_to);
  }
  std::string describe() const override { return "overstock on " + om::label(applied_to); }
};

// The entry of the modelling history for something that another product has built.
struct Feature : om::Stored<Feature, RouteObject> {
  RouteFeatureKind kind = RouteFeatureKind::kSweep;
  Tag stock = kNullTag;  // or fitting overstock
  Tag port = kNullTag;   // of an end treatment
  Tags inputs;           // what else it is built on, such as the plates of a platform

  EntityType entity_type() const override { return EntityType::kFeature; }
  void links(om::Links& links) override {
    links.needs(stock);
    links.needs(port);
    links.uses(inputs);
  }
  std::string describe() const override;
};

Spellings<RouteFeatureKind> feature_spellings();

// The part's stock data with just these characteristics; null, or made, when it has none.
Tag find_stock_data(Tag part, const CharxMap& charx);
Tag find_or_create_stock_data(Tag part, const CharxMap& charx);

// The same for an entry of the part library's stock, space reservations, fillers or overstock; a
// part number that the library does not have gives stock data with nothing else.
Tag stock_data_for_part_number(Tag part, const std::string& part_number);

// One new stock. Raises unless the segments form one unbranched chain.
Tag create_stock(std::span<const Tag> segments, Tag data, StockKind kind = StockKind::kOrdinary);
// Gives one segment ordinary stock in place of any that it had. Where like stock ends at the
// segment, and the path does not branch, that stock is lengthened. Answers the stock.
Tag assign_stock(Tag segment, Tag data);

Tag create_fitting_overstock(Tag component, Tag data);

// Says that the segments run inside `component`, a part occurrence; or, for the null tag, inside
// nothing any more. The next update makes their stock stop at the component, or run through again.
void set_interior(std::span<const Tag> segments, Tag component);

// When `from` is an end of the stock, `to` takes its place.
void pass_stock_end(Tag stock, const StockEnd& from, const StockEnd& to);

// Told to the listeners as edited when the running update ends.
void note_stock_refitted(Tag stock);

// The segments and control points of a stock, from its first end to its second.
KXS::Routing::PathDef chain_of_stock(Tag stock);

}  // namespace host
