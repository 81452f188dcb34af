// The stored fixed-length spline and its parameters.
#include "host/routing/fixed_length_spline.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/errors.h"
#include "geometry/graph.h"
#include "geometry/smart_object.h"
#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/part/occurrences.h"
#include "host/routing/ports.h"
#include "host/routing/spline_ends.h"
#include "host/routing/tolerance.h"
#include "routing/splines/port_direction.h"
#include "routing/splines/slack_curve.h"
#include "system/store.h"

namespace {

using Data = BCURVE_fixed_length_data_s;
using host::Station;

double length_of(Tag scalar) { return scalar ? std::max(SCALAR_ask_double(scalar), 0.0) : 0.0; }

Station station_of(const DefinitionPoint& defined) {
  const auto [direction, forward, back] = defined.extension;
  const Vec3 position = ES_ask_coordinates_of_point(defined.point);
  if (!direction) return {position};
  return {position, DIRR_ask_direction(direction), length_of(back), length_of(forward)};
}

// The curve stops at an end point, so the extension there lies inside whichever side it is given
// on.
Station end_station_of(const DefinitionPoint& defined, SplineEnd end) {
  Station station = station_of(defined);
  const bool is_first = end == SplineEnd::kFirst;
  double& inner = is_first ? station.forward : station.back;
  const double outer = std::exchange(is_first ? station.back : station.forward, 0.0);
  if (inner == 0.0 && outer > 0.0) {
    inner = outer;
    station.heading = -station.heading;
  }
  const auto [port, outward] = host::port_behind(defined.extension.direction);
  if (port && !KXS::Routing::IsFixturePort(port)) station.heading = is_first ? outward : -outward;
  return station;
}

bool is_same(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool is_same(const Vec3& a, const Vec3& b) {
  return is_same(a.x, b.x) && is_same(a.y, b.y) && is_same(a.z, b.z);
}

bool is_same(const Station& a, const Station& b) {
  return is_same(a.position, b.position) && is_same(a.heading, b.heading) &&
         is_same(a.back, b.back) && is_same(a.forward, b.forward);
}

// The stations read the last time, each with the revision of the point that it was read from
// where nothing else decides it: a point that is an object of its own, with no heading. Such a
// station is read again only once its point has changed. Its owner keeps it as a Transient, so
// that an undo, which sets revisions back, never finds a station of another time.
class StationMemo {
 public:
  // Whether each station would be read as it was the last time.
  bool holds(const Data& data) const {
    const std::size_t count = data.points.size();
    if (stations_.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
      const DefinitionPoint& defined = data.points[i];
      const Read& known = reads_[i];
      if (known.point != defined.point) return false;
      const bool is_end = i == 0 || i + 1 == count;
      if (known.is_own && !is_end && !defined.extension.direction) {
        if (known.revision != host::revision_of(defined.point)) return false;
        continue;
      }
      const Station now = i == 0           ? end_station_of(defined, SplineEnd::kFirst)
                          : i + 1 == count ? end_station_of(defined, SplineEnd::kLast)
                                           : station_of(defined);
      if (!is_same(now, stations_[i])) return false;
    }
    return true;
  }

  const std::vector<Station>& read(const Data& data) {
    const std::size_t count = data.points.size();
    reads_.resize(count);
    stations_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const DefinitionPoint& defined = data.points[i];
      Read& known = reads_[i];
      const bool is_end = i == 0 || i + 1 == count;
      const bool is_bare = !defined.extension.direction && !is_end;
      if (is_bare && known.is_own && known.point == defined.point &&
          known.revision == host::revision_of(defined.point)) {
        continue;
      }
      stations_[i] = station_of(defined);
      const bool is_own = is_bare && host::resolve(defined.point).prototype == defined.point;
      known = {defined.point, host::revision_of(defined.point), is_own};
    }
    stations_.front() = end_station_of(data.points.front(), SplineEnd::kFirst);
    stations_.back() = end_station_of(data.points.back(), SplineEnd::kLast);
    return stations_;
  }

 private:
  struct Read {
    Tag point = kNullTag;
    std::uint64_t revision = 0;
    bool is_own = false;
  };
  std::vector<Read> reads_;
  std::vector<Station> stations_;
};

host::SlackCurve curve_of(const Data& data, StationMemo& stations, host::ShapeMemo& shape) {
  host::require_geometry(data.points.size() >= 2, "A spline needs at least two points");
  return {stations.read(data), data.method, data.degree, &shape};
}

double wanted_length(const Data& data) {
  if (data.length_locked && data.length_scalar) return length_of(data.length_scalar);
  const double slack = length_of(data.slack_scalar);
  const bool is_percent = data.slack_type == SlackType::kPercent;
  return data.minimum_length + (is_percent ? data.minimum_length * slack / 100.0 : slack);
}

template <class DataOrConst>
void for_each_reference(DataOrConst& data, auto visit) {
  for (auto& [point, extension] : data.points) {
    for (auto* tag : {&point, &extension.direction, &extension.forward, &extension.back})
      visit(*tag);
  }
  for (auto* tag : {&data.length_scalar, &data.slack_direction, &data.slack_scalar}) visit(*tag);
}

// It is a plain curve once it has no definition points.
struct FixedLengthSpline : om::Stored<FixedLengthSpline, host::WireCurve> {
  Data data;
  // A motion of the cursor moves one point, so each update reads that point alone and makes and
  // measures only the pieces near it.
  host::Transient<StationMemo> stations;
  host::Transient<host::ShapeMemo> shape;

  void links(om::Links& links) override {
    for_each_reference(data, [&](Tag& tag) { links.uses(tag); });
  }

  std::optional<SO_parms> parms() const override {
    if (data.points.empty()) return std::nullopt;
    SO_parms parms{SmartKind::kFixedLengthSpline};
    for_each_reference(data, [&](Tag tag) { parms.parents.push_back(tag); });
    std::erase(parms.parents, kNullTag);
    return parms;
  }
  void drop_parms() override { data = {}; }

  void lose_parent(Tag parent) override {
    std::erase_if(data.points, [=](const DefinitionPoint& each) { return each.point == parent; });
    if (data.points.size() < 2) drop_parms();
  }

  // The minimum length is renewed even when the locked one no longer reaches it.
  void update() override {
    if (data.points.empty()) return;
    *settled = {};
    const host::SlackCurve curve = curve_of(data, *stations, *shape);
    data.minimum_length = curve.minimum_length();
    Inputs& inputs = settled->inputs;
    inputs = {host::revision_of(tag()), wanted_length(data), ROUTE_ask_length_tolerance(part())};
    host::require_geometry(inputs.length >= data.minimum_length - inputs.tolerance,
                           "The spline is locked to less than its minimum length");
    inputs.down = down();
    value = curve.with_length(inputs.length, *inputs.down);
  }

  // What the last update of its own gave, when it would read all that it read again: it would
  // make the same once more.
  std::optional<SplineUpdate> unchanged_result() const {
    const Settled& last = *settled;
    if (!last.result || last.inputs.revision != host::revision_of(tag())) return std::nullopt;
    if (!stations->holds(data)) return std::nullopt;
    const bool same = is_same(wanted_length(data), last.inputs.length) &&
                      is_same(ROUTE_ask_length_tolerance(part()), last.inputs.tolerance) &&
                      (!last.inputs.down || is_same(down(), *last.inputs.down));
    return same ? last.result : std::nullopt;
  }

  void settle(SplineUpdate result) { settled->result = result; }

 private:
  // Beside the data and the stations, what an update reads, in its order; with the spline's
  // revision as the update leaves it.
  struct Inputs {
    std::uint64_t revision = 0;
    double length = 0.0;
    double tolerance = 0.0;
    std::optional<Vec3> down;  // read once the length is found to be enough
  };
  struct Settled {
    Inputs inputs;
    std::optional<SplineUpdate> result;
  };

  Vec3 down() const {
    return data.slack_direction ? DIRR_ask_direction(data.slack_direction) : -kZAxis;
  }

  host::Transient<Settled> settled;
};

bool try_update(FixedLengthSpline& spline) {
  try {
    spline.update();
    spline.settle(SplineUpdate::kDone);
    return true;
  } catch (const KXS::Error::Severe& error) {
    if (error.askCode() != ErrorCode::kDegenerateGeometry) throw;
    spline.settle(SplineUpdate::kOutOfDate);
    return false;
  }
}

// False when there is a point at that place already.
bool insert_into_nearest_span(std::vector<DefinitionPoint>& points, const DefinitionPoint& added) {
  const Vec3 position = ES_ask_coordinates_of_point(added.point);
  const double tolerance = ROUTE_ask_length_tolerance(added.point);
  std::vector<Vec3> places;
  for (const DefinitionPoint& each : points)
    places.push_back(ES_ask_coordinates_of_point(each.point));
  if (std::ranges::any_of(places,
                          [&](const Vec3& at) { return coincide(at, position, tolerance); })) {
    return false;
  }
  std::vector<double> detours;
  for (std::size_t i = 1; i < places.size(); ++i) {
    detours.push_back(distance(places[i - 1], position) + distance(position, places[i]) -
                      distance(places[i - 1], places[i]));
  }
  points.insert(points.begin() + 1 + (std::ranges::min_element(detours) - detours.begin()), added);
  return true;
}

om::Edit<FixedLengthSpline> edit(Tag spline) { return om::edit<FixedLengthSpline>(spline); }

}  // namespace

Tag BCURVE_create_fixed_length(Tag part, const Data& data) {
  FixedLengthSpline spline;
  spline.data = data;
  spline.update();
  return om::create(part, std::move(spline));
}

bool BCURVE_is_fixed_length(Tag object) {
  const auto* spline = om::find<FixedLengthSpline>(OCC_ask_prototype_of_occ(object));
  return spline && !spline->data.points.empty();
}

// An update changes the shape alone, never what the spline refers to: the store need not walk
// all its references again after each motion of one point.
SplineUpdate BCURVE_fixed_length__update(Tag spline) {
  // A click where the cursor last moved asks again for what the motion made.
  if (const auto result = om::read<FixedLengthSpline>(spline).unchanged_result()) return *result;
  const bool was_filed = host::is_filed(spline);
  const bool done = try_update(*edit(spline));
  if (was_filed) host::keep_links_filed(spline);
  return done ? SplineUpdate::kDone : SplineUpdate::kOutOfDate;
}

bool BCURVE_fixed_length_add_points(Tag spline, const std::vector<DefinitionPoint>& points) {
  FixedLengthSpline trial = om::read<FixedLengthSpline>(spline);
  for (const DefinitionPoint& point : points) {
    if (!insert_into_nearest_span(trial.data.points, point)) return false;
  }
  trial.data.degree = kCubic;
  if (!try_update(trial)) return false;
  *edit(spline) = std::move(trial);
  UPDATE_log_entity_to_update(spline);
  UPDATE_do_update();
  return true;
}

Tags ROUTE_find_part_port_related_splines(Tag component) {
  TagSet splines;
  for (const Tag port : ROUTE_get_extracted_ports_of_part_occ(component)) {
    for (const Tag follower : host::reachable(port, kAllLevels, host::followers_of)) {
      if (om::is_a<FixedLengthSpline>(follower)) splines.insert(follower);
    }
  }
  return {splines.begin(), splines.end()};
}

namespace KXS {

const Data& BCURVE_fixed_length_parms::AskData() const {
  return om::read<FixedLengthSpline>(spline_).data;
}

void BCURVE_fixed_length_parms::SetData(const Data& data) const { edit(spline_)->data = data; }

SplineExtension BCURVE_fixed_length_parms::AskExtension(Tag point) const {
  const auto& points = AskData().points;
  const auto found = std::ranges::find(points, point, &DefinitionPoint::point);
  return found == points.end() ? SplineExtension{} : found->extension;
}

void BCURVE_fixed_length_parms::SetExtension(Tag point, const SplineExtension& extension) const {
  const auto spline = edit(spline_);
  for (DefinitionPoint& each : spline->data.points) {
    if (each.point == point) each.extension = extension;
  }
}

void BCURVE_fixed_length_parms::LockLength(Tag length_scalar) const {
  const auto spline = edit(spline_);
  spline->data.length_locked = true;
  spline->data.length_scalar = length_scalar;
}

void BCURVE_fixed_length_parms::UnlockLength() const { edit(spline_)->data.length_locked = false; }

void BCURVE_fixed_length_parms::SetSlack(SlackType type, Tag slack_scalar) const {
  const auto spline = edit(spline_);
  spline->data.slack_type = type;
  spline->data.slack_scalar = slack_scalar;
}

void BCURVE_fixed_length_parms::SetSlackDirection(Tag direction) const {
  edit(spline_)->data.slack_direction = direction;
}

}  // namespace KXS
