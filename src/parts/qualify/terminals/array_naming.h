// How the instances of feature arrays are named as terminals: the order in which they are visited,
// and the name of each one that is not suppressed.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

enum class ArrayType { kRectangular, kCircular };
enum class RectangularNaming { kAlongRowsOrColumns, kWrapped, kColumnRow };
enum class StartingCorner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
enum class StartingDirection { kVertical, kHorizontal };
enum class CircularNaming { kClockwise, kCounterclockwise };
// In the order "1,2,3...", "a,b,c...", "A,B,C...".
enum class NamingMethod { kNumbers, kLowerLetters, kUpperLetters };

struct NamingField {
  std::string prefix;
  std::string suffix;
  std::string start;  // the value of the first name, as typed
  NamingMethod method = NamingMethod::kNumbers;
};

struct ArrayNaming {
  ArrayType type = ArrayType::kRectangular;
  RectangularNaming rectangular = RectangularNaming::kAlongRowsOrColumns;
  StartingCorner corner = StartingCorner::kTopLeft;
  StartingDirection direction = StartingDirection::kVertical;
  CircularNaming circular = CircularNaming::kClockwise;
  bool reuses_suppressed_names = false;
  NamingField row;  // also the one field of sequential naming
  NamingField column;
};

// An array as the walk sees it. Column i counts from the left, row j from the bottom; a circular
// array has one row of n instances.
struct ArrayLayout {
  int n = 1;
  int m = 1;
  int start_instance = 0;  // where a circular array's naming starts
  std::function<bool(int i, int j)> is_suppressed = [](int, int) { return false; };
};

struct NamedInstance {
  std::size_t array = 0;  // an index into the layouts
  int i = 0;
  int j = 0;
  std::string name;
};

// The instances that are not suppressed, in the order in which they are named.
std::vector<NamedInstance> rt_port_array_names(const ArrayNaming& naming,
                                               std::span<const ArrayLayout> arrays);
