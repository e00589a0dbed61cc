// A mapping from one node's coordinates into another's.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Geometry.h"

namespace pelloran {

constexpr double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

struct Affine {
  Point xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales, then turns clockwise, then moves.
  static Affine pose(Point at, double degrees, double xScale, double yScale) {
    if (degrees == 0) return {{xScale, 0}, {0, yScale}, at};
    const double c = std::cos(toRadians(degrees)), s = std::sin(toRadians(degrees));
    return {{c * xScale, s * xScale}, {-s * yScale, c * yScale}, at};
  }

  Point direction(Point p) const { return xAxis * p.x + yAxis * p.y; }
  Point operator()(Point p) const { return direction(p) + origin; }
  // The upright box around the mapped one.
  Bounds operator()(const Bounds& box) const {
    const Point centre = (*this)(box.centre());
    const double x = (std::abs(xAxis.x) * box.width() + std::abs(yAxis.x) * box.height()) / 2;
    const double y = (std::abs(xAxis.y) * box.width() + std::abs(yAxis.y) * box.height()) / 2;
    return {centre.x - x, centre.y - y, centre.x + x, centre.y + y};
  }
  // `inner` applies first.
  Affine operator*(const Affine& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }

  double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // How much it magnifies, on average over both axes.
  double magnification() const { return std::sqrt(std::abs(determinant())); }
  bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
  // The point that maps to `p`; the origin when a scale of 0 has flattened everything.
  Point unmap(Point p) const {
    const double d = determinant();
    if (d == 0) return {};
    const Point q = p - origin;
    return {(q.x * yAxis.y - q.y * yAxis.x) / d, (q.y * xAxis.x - q.x * xAxis.y) / d};
  }
};

}  // namespace pelloran
