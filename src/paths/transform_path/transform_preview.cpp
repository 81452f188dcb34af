// The preview of Transform Path. Each stock is judged once, so that a long stock costs no more per
// segment than a short one.
#include "paths/transform_path/transform_preview.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/display/transform_path.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"

namespace {

namespace TPB = KXS::Routing::TransformPathBuilder;
using KXS::Routing::IsSegment;

bool is_curve(Tag object) {
  const EntityType type = RM_ask_entity_type(object);
  return type == EntityType::kLine || type == EntityType::kArc || type == EntityType::kSpline;
}

// Collects the objects to draw once, in the constructor, so that every copy can be drawn from the
// same list with another motion. The span from drawn() points into the collection and is valid
// only as long as the collection lives.
class PreviewCollection {
 public:
  explicit PreviewCollection(const Tags& objects) : given_(objects) {
    // Must precede the collecting, which searches this list by bisection.
    std::ranges::sort(given_);
    for (const Tag object : objects) collect(object);
    // Drawn once each, in the order of their tags.
    std::ranges::sort(drawn_tags_);
    // unique() drops only neighbours that are equal, hence the sort before it: 7, 3, 7 becomes 3,
    // 7.
    const auto repeated = std::ranges::unique(drawn_tags_);
    drawn_tags_.erase(repeated.begin(), repeated.end());
    drawn_.reserve(drawn_tags_.size());
    for (const Tag object : drawn_tags_) drawn_.push_back({object, Transform{}});
  }

  std::span<const TPB::DrawnObject> drawn() const { return drawn_; }

 private:
  void collect(Tag object) {
    if (is_curve(object) && IsSegment(object)) return collect_segment(object);
    if (RM_ask_entity_type(object) == EntityType::kStock) return collect_stock(object);
    if (RM_ask_entity_type(object) == EntityType::kInstance) {
      return draw(ROUTE_ask_part_occ_of_instance(object));
    }
    draw(object);
  }

  void collect_segment(Tag segment) {
    draw(segment);
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
    draw(ends.start);
    draw(ends.end);
    for (const Tag stock : ES_ROUTE_ask_segment_stock(segment)) {
      // A stock is drawn along with its segments only when all of them are given, since otherwise
      // part of it stays behind.
      if (lies_within_given(stock)) collect_stock(stock);
    }
  }

  // A stock's ends, and its bodies.
  void collect_stock(Tag stock) {
    // Each segment of a stock leads here again, but the stock's ends and bodies are collected only
    // the first time.
    if (!stocks_drawn_.insert(stock).second) return;
    const Tags segments = ROUTE_stock_ask_segments(stock);
    if (!segments.empty()) {
      // The first segment's start and the last one's end stand for the two ends of the stock.
      draw(ES_ROUTE_ask_segment_end_objs(segments.front()).start);
      draw(ES_ROUTE_ask_segment_end_objs(segments.back()).end);
    }
    for (const Tag body : ROUTE_stock_ask_bodies(stock)) draw(body);
  }

  bool lies_within_given(Tag stock) {
    // The value put in here is only a placeholder, overwritten at once for a new stock. For a
    // known one the earlier verdict is returned without asking for its segments again.
    const auto [known, is_new] = within_.try_emplace(stock, true);
    if (is_new) {
      const Tags segments = ROUTE_stock_ask_segments(stock);
      known->second = std::ranges::all_of(
          segments, [&](Tag s) { return std::ranges::binary_search(given_, s); });
    }
    return known->second;
  }

  void draw(Tag object) {
    if (object != kNullTag) drawn_tags_.push_back(object);
  }

  Tags given_;  // sorted
  std::unordered_map<Tag, bool> within_;
  std::unordered_set<Tag> stocks_drawn_;
  Tags drawn_tags_;
  std::vector<TPB::DrawnObject> drawn_;
};

}  // namespace

void draw_transform_preview(const Tags& objects, const Transform& motion, int copies) {
  const PreviewCollection collection{objects};
  Transform power = motion;
  // The power grows by one motion per copy: a shift of 10 with three copies draws at 10, 20 and
  // 30. With no copies nothing is drawn.
  for (int copy = 1; copy <= copies; ++copy, power = motion * power) {
    TPB::DrawObjects(power, collection.drawn());
  }
}
