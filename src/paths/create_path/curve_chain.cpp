// The walk along curves that join end to end, with their ends filed by position.
#include "paths/create_path/curve_chain.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace create_path {
namespace {

using Curves = std::span<const CP_chain_curve_s>;
using CurveEnd = Vec3 CP_chain_curve_s::*;

// One end of each curve that the chain has not taken yet, filed by the cube that it lies in.
class FreeEnds {
 public:
  FreeEnds(Curves curves, CurveEnd end, double tolerance)
      : curves_{curves}, end_{end}, tolerance_{tolerance} {
    for (std::size_t i = 0; i < curves.size(); ++i) cells_[cell_of(place(i))].insert(entry(i));
  }

  void remove(std::size_t curve) { cells_[cell_of(place(curve))].erase(entry(curve)); }

  std::optional<std::size_t> first_at(const Vec3& joint) const {
    std::optional<Entry> first;
    for (const Cell& cell : cells_around(joint)) {
      const auto filed = cells_.find(cell);
      if (filed == cells_.end()) continue;
      const auto found = std::ranges::find_if(filed->second, [&](const Entry& each) {
        return coincide(place(each.second), joint, tolerance_);
      });
      if (found != filed->second.end() && (!first || *found < *first)) first = *found;
    }
    return first ? std::optional{first->second} : std::nullopt;
  }

 private:
  using Cell = std::array<double, 3>;
  using Entry = std::pair<double, std::size_t>;  // in order of x, then of the curves

  // In tolerances. At two or more, the corners of the box about a joint find all its cells.
  static constexpr double kCellSize = 16.0;

  const Vec3& place(std::size_t curve) const { return curves_[curve].*end_; }
  Entry entry(std::size_t curve) const { return {place(curve).x, curve}; }

  Cell cell_of(const Vec3& position) const {
    const Vec3 scaled = position / (kCellSize * tolerance_);
    return {std::round(scaled.x), std::round(scaled.y), std::round(scaled.z)};
  }

  std::set<Cell> cells_around(const Vec3& joint) const {
    const Vec3 reach{tolerance_, tolerance_, tolerance_};
    const Cell low = cell_of(joint - reach);
    const Cell high = cell_of(joint + reach);
    std::set<Cell> cells;
    for (const double x : {low[0], high[0]}) {
      for (const double y : {low[1], high[1]}) cells.insert({{x, y, low[2]}, {x, y, high[2]}});
    }
    return cells;
  }

  Curves curves_;
  CurveEnd end_;
  double tolerance_;
  std::map<Cell, std::set<Entry>> cells_;
};

}  // namespace

Tags CP_chain_connected_curves(Curves curves, Tag picked, double tolerance) {
  const auto first = std::ranges::find(curves, picked, &CP_chain_curve_s::curve);
  if (first == curves.end()) return {};

  FreeEnds starts{curves, &CP_chain_curve_s::start, tolerance};
  FreeEnds ends{curves, &CP_chain_curve_s::end, tolerance};
  const auto next_from = [&](const CP_chain_curve_s& from) -> std::optional<std::size_t> {
    for (const FreeEnds* free : {&starts, &ends}) {
      for (const Vec3& joint : {from.start, from.end}) {
        if (const auto next = free->first_at(joint)) return next;
      }
    }
    return std::nullopt;
  };

  Tags chain;
  std::vector<std::size_t> way_back;
  const auto take = [&](std::size_t curve) {
    starts.remove(curve);
    ends.remove(curve);
    chain.push_back(curves[curve].curve);
    way_back.push_back(curve);
  };
  take(static_cast<std::size_t>(first - curves.begin()));
  while (!way_back.empty()) {
    if (const auto next = next_from(curves[way_back.back()])) {
      take(*next);
    } else {
      way_back.pop_back();
    }
  }
  return chain;
}

}  // namespace create_path
