// Points, sizes and colours. Lengths are content units; y grows downwards.
#pragma once

namespace pelloran {

// Small value types for positions, sizes, rectangles and tints, usable in constant expressions.
// Nothing is checked when they are made, so a `Bounds` may have crossed edges; `isEmpty` tells.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Extent {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(Extent, Extent) = default;
};

// An upright rectangle, by its edges.
struct Bounds {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // Zero width or height counts as empty, and so do crossed edges.
  constexpr bool isEmpty() const { return right <= left || bottom <= top; }
  // All four edges are inside, so a point on a border shared by two rectangles is in both.
  constexpr bool contains(Point p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  // Takes the inner of each pair of edges. 0 to 10 within 6 to 20 gives 6 to 10; within 20 to 30
  // it gives 20 to 10, which is empty.
  constexpr Bounds within(const Bounds& o) const {
    return {left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
            bottom < o.bottom ? bottom : o.bottom};
  }
  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// Fractions from 0 to 1. The default, white, is "no tint".
struct Rgb {
  double r = 1;
  double g = 1;
  double b = 1;

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

}  // namespace pelloran
