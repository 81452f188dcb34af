// Port terminal arrays: the terminal ports of a multi-port, made and named from feature arrays of
// the part. The array object keeps its settings and derives its terminals from them whenever it
// is created or updated; a terminal is made at each copy of an array that has an initial position.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/geometry/math.h"
#include "host/system/tag.h"

// The values are those of the settings record.
enum class TerminalNaming {
  kClockwise = 0,
  kCounterclockwise = 1,
  kAlongRowsOrColumns = 2,
  kWrapped = 3,
  kColumnRow = 4,
};
enum class NamingCorner { kBottomLeft = 0, kBottomRight = 1, kTopLeft = 2, kTopRight = 3 };
enum class NamingDirection { kHorizontal = 0, kVertical = 1 };
enum class NamingMethod { kNumbers = 0, kUpperLetters = 1, kLowerLetters = 2 };

struct NamingField {
  std::string start;  // the value of the first name, as typed
  std::string prefix;
  std::string suffix;
  NamingMethod method = NamingMethod::kNumbers;
};

// The settings of a port terminal array. Rectangular arrays share the corner and the direction;
// circular ones and the sequential rectangular namings use the row field alone.
struct ROUTE_term_port_array_info_t {
  Tags arrays;                       // feature arrays, in naming order
  Tags initial_positions;            // by array: a smart point at the master's terminal, or null
  std::vector<int> start_instances;  // by array: where a circular array's naming starts
  TerminalNaming naming = TerminalNaming::kAlongRowsOrColumns;
  NamingCorner corner = NamingCorner::kBottomLeft;
  NamingDirection direction = NamingDirection::kHorizontal;
  NamingField column;
  NamingField row;
  Tag multi_port = kNullTag;
  bool reuses_suppressed_names = false;
};

// A copy of an array that is not suppressed, with the name that it gets.
struct ArrayTerminal {
  std::size_t array = 0;  // an index into the settings' arrays
  Tag instance = kNullTag;
  int i = 0;
  int j = 0;
  std::string name;
  std::optional<Vec3> position;  // none for an array without an initial position
};

namespace KXS {

namespace ROUTE_term_port_array {

// The terminals that the settings give, in the order in which they are named. The walk ends at a
// copy that its array does not have.
std::vector<ArrayTerminal> AskTerminals(const ROUTE_term_port_array_info_t& info);

ROUTE_term_port_array_info_t GetInfo(Tag array_object);
// The terminal ports that the object made, in naming order.
Tags GetTerminals(Tag array_object);

// Each setter logs the object for update, which derives the terminals again.
void SetArrays(Tag array_object, const Tags& arrays);
void SetStartInstance(Tag array_object, Tag array, int start_instance);
void SetNamingPattern(Tag array_object, TerminalNaming naming);
void SetStartingCorner(Tag array_object, NamingCorner corner);
void SetStartingDirection(Tag array_object, NamingDirection direction);
void SetColumnField(Tag array_object, const NamingField& field);
void SetRowField(Tag array_object, const NamingField& field);
void SetReuseSuppressedNames(Tag array_object, bool reuse);
void SetInitialPositions(Tag array_object, const Tags& points);

}  // namespace ROUTE_term_port_array

namespace ROUTE_term_port_arrayFactory {
// Made in the multi-port's part, with its terminals. A virtual terminal of a name that it gives
// is taken off the multi-port.
Tag object(const ROUTE_term_port_array_info_t& info);
}  // namespace ROUTE_term_port_arrayFactory

}  // namespace KXS

// Those of a part, oldest first.
Tags ROUTE_ask_term_port_arrays(Tag part);
// The port terminal arrays that refer to the object: that made it, or that it lays out.
int ROUTE_count_term_port_array_users(Tag object);
