// Clamped B-splines: their evaluation, and the spline by poles and the spline through points.
#include "geometry/spline.h"

#include <Eigen/SparseLU>
#include <algorithm>
#include <numeric>

#include "geometry/errors.h"

namespace {

/// The basis functions that are not zero at one parameter, and the first pole they weigh.
struct Basis {
  std::size_t first_pole = 0;
  std::vector<double> weights;
};

/// The index of the knot at which the polynomial piece that holds `t` starts.
std::size_t knot_span(const SplineShape& spline, double t) {
  // The first knot after `t`, among those from degree + 1 to the count of poles.
  std::size_t first = static_cast<std::size_t>(spline.degree) + 1;
  std::size_t count = spline.poles.size() - first;
  while (count > 0) {
    const std::size_t half = count / 2;
    if (t < spline.knot(first + half)) {
      count = half;
    } else {
      first += half + 1;
      count -= half + 1;
    }
  }
  return first - 1;
}

/// The Cox-de Boor recurrence. A degree below the spline's own serves its derivative.
Basis basis_at(const SplineShape& spline, std::size_t degree, double t) {
  const std::size_t span = knot_span(spline, t);
  std::vector<double> weights(degree + 1, 0.0);
  weights[0] = 1.0;
  for (std::size_t level = 1; level <= degree; ++level) {
    double carried = 0.0;
    for (std::size_t i = 0; i < level; ++i) {
      const double left = spline.knot(span + 1 + i - level);
      const double right = spline.knot(span + 1 + i);
      const double share = weights[i] / (right - left);
      weights[i] = carried + (right - t) * share;
      carried = (t - left) * share;
    }
    weights[level] = carried;
  }
  return {span - degree, std::move(weights)};
}

/// A spline whose knots are the running averages of one parameter for each pole.
SplineShape with_averaged_knots(std::span<const Vec3> poles, int wanted_degree,
                                std::span<const double> parameters) {
  const int count = static_cast<int>(poles.size());
  const int degree = std::clamp(wanted_degree, 1, count - 1);
  const auto clamped = static_cast<std::size_t>(degree) + 1;
  std::vector<double> knots(clamped, 0.0);
  for (int i = 1; i < count - degree; ++i) {
    const auto window = parameters.begin() + i;
    knots.push_back(std::accumulate(window, window + degree, 0.0) / degree);
  }
  knots.insert(knots.end(), clamped, 1.0);
  return {degree, SharedArray<Vec3>{poles}, SharedArray<double>{knots}, {}};
}

/// A parameter for each point, from 0 to 1 in proportion to the chords between them.
std::vector<double> chord_parameters(std::span<const Vec3> points) {
  std::vector<double> parameters{0.0};
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double chord = distance(points[i - 1], points[i]);
    host::require_geometry(chord > kZeroLength, "Two successive points of a spline coincide");
    parameters.push_back(parameters.back() + chord);
  }
  const double total = parameters.back();
  for (double& parameter : parameters) parameter /= total;
  return parameters;
}

/// Replaces the poles by those that take the spline through them at `parameters`. The system is
/// banded, so in its natural order it is solved in linear time.
void solve_for_poles(SplineShape& spline, std::span<const double> parameters) {
  const int count = static_cast<int>(spline.poles.size());
  std::vector<Eigen::Triplet<double>> entries;
  Eigen::MatrixXd points(count, 3);
  for (int row = 0; row < count; ++row) {
    const auto index = static_cast<std::size_t>(row);
    const Basis basis =
        basis_at(spline, static_cast<std::size_t>(spline.degree), parameters[index]);
    int column = static_cast<int>(basis.first_pole);
    for (const double weight : basis.weights) entries.emplace_back(row, column++, weight);
    for (int axis = 0; axis < 3; ++axis) points(row, axis) = spline.poles[index][axis];
  }
  Eigen::SparseMatrix<double> weights(count, count);
  weights.setFromTriplets(entries.begin(), entries.end());

  const Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::NaturalOrdering<int>> solver{weights};
  host::require_geometry(solver.info() == Eigen::Success, "No spline passes through these points");
  const Eigen::MatrixXd poles = solver.solve(points);
  for (int row = 0; row < count; ++row) {
    spline.poles.set(static_cast<std::size_t>(row), {poles(row, 0), poles(row, 1), poles(row, 2)});
  }
}

void require_two_points(std::span<const Vec3> points) {
  host::require_geometry(points.size() >= 2, "A spline needs at least two points");
}

}  // namespace

SplineShape spline_by_poles(std::span<const Vec3> poles, int degree) {
  require_two_points(poles);
  std::vector<double> parameters;
  for (std::size_t i = 0; i < poles.size(); ++i) {
    parameters.push_back(static_cast<double>(i) / static_cast<double>(poles.size() - 1));
  }
  return with_averaged_knots(poles, degree, parameters);
}

SplineShape spline_through(std::span<const Vec3> points, int degree) {
  require_two_points(points);
  const std::vector<double> parameters = chord_parameters(points);
  SplineShape spline = with_averaged_knots(points, degree, parameters);
  solve_for_poles(spline, parameters);
  return spline;
}

host::CurveSample host::sample_spline(const SplineShape& spline, double parameter) {
  const double t = std::clamp(parameter, 0.0, 1.0);
  const auto degree = static_cast<std::size_t>(spline.degree);
  CurveSample sample;

  const Basis basis = basis_at(spline, degree, t);
  for (std::size_t i = 0; i <= degree; ++i) {
    sample.point += basis.weights[i] * spline.poles[basis.first_pole + i];
  }
  const Basis lower = basis_at(spline, degree - 1, t);
  for (std::size_t i = 0; i < degree; ++i) {
    const std::size_t pole = lower.first_pole + i;
    const double rate = spline.degree / (spline.knot(pole + degree) - spline.knot(pole));
    sample.derivative += lower.weights[i] * rate * (spline.poles[pole] - spline.poles[pole - 1]);
  }
  return sample;
}
