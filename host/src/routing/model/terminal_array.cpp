// Port terminal arrays: the naming walk over the copies of feature arrays, where each copy's
// terminal lies, and the stored object that keeps the terminal ports in step with its settings.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "geometry/facets.h"
#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/part/feature_arrays.h"
#include "host/routing/characteristics.h"
#include "host/routing/letter_sequences.h"
#include "host/routing/port_properties.h"
#include "host/routing/terminal_arrays.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "routing/model/part_manager.h"
#include "routing/model/port.h"

namespace host {
namespace {

// Names the copies in feature arrays and keeps one terminal port for each named copy that has a
// position. name_array_terminals walks each array in the chosen pattern, skips suppressed copies
// and works out names and places. TerminalPortArray stores the settings and, when made and at each
// update, matches that result by name with the ports it has. The Set calls only change settings
// and log the object for update, so the ports follow when the update runs.
bool is_left(NamingCorner corner) {
  return corner == NamingCorner::kTopLeft || corner == NamingCorner::kBottomLeft;
}

bool is_bottom(NamingCorner corner) {
  return corner == NamingCorner::kBottomLeft || corner == NamingCorner::kBottomRight;
}

bool is_vertical(const ROUTE_term_port_array_info_t& info) {
  return info.direction == NamingDirection::kVertical;
}

// One line of copies after another from the starting corner; Wrapped turns round at the end of
// each line. Column/Row goes column by column, since the order does not change its names.
std::vector<InstanceIndices> rectangular_walk(const ROUTE_term_port_array_info_t& info, int n,
                                              int m) {
  // When true, the inner loop steps through the m rows, so that each line is one column; otherwise
  // each line is one row of n copies.
  const bool by_rows = info.naming == TerminalNaming::kColumnRow || is_vertical(info);
  // Column 0 is at the left and row 0 at the bottom, so the starting corner fixes both the sign of
  // each step and the index it starts from.
  const int column_step = is_left(info.corner) ? 1 : -1;
  const int row_step = is_bottom(info.corner) ? 1 : -1;
  const int first_column = column_step > 0 ? 0 : n - 1;
  const int first_row = row_step > 0 ? 0 : m - 1;

  const int primary_count = by_rows ? m : n;
  const int secondary_count = by_rows ? n : m;
  std::vector<InstanceIndices> walk;
  walk.reserve(static_cast<std::size_t>(n) * m);
  for (int line = 0; line < secondary_count; ++line) {
    const bool is_reversed = info.naming == TerminalNaming::kWrapped && line % 2 == 1;
    for (int place = 0; place < primary_count; ++place) {
      // Wrapped, horizontal, from the bottom left with n = 3 and m = 2: the first line visits
      // (0,0), (1,0), (2,0) and the second comes back through (2,1), (1,1), (0,1).
      const int along = is_reversed ? primary_count - 1 - place : place;
      const int column = first_column + column_step * (by_rows ? line : along);
      const int row = first_row + row_step * (by_rows ? along : line);
      walk.push_back({column, row});
    }
  }
  return walk;
}

std::vector<InstanceIndices> circular_walk(const ROUTE_term_port_array_info_t& info, int n,
                                           int start_instance) {
  // Any naming but kCounterclockwise walks down the indices, the patterns meant for rectangular
  // arrays included.
  const int step = info.naming == TerminalNaming::kCounterclockwise ? 1 : -1;
  std::vector<InstanceIndices> walk;
  // The remainder keeps the sign of the start, so n is added and the remainder taken again. With n
  // = 6, a start of -1 becomes 5 and 7 becomes 1.
  const int start = ((start_instance % n) + n) % n;
  // Counts visits, not indices, because the walk passes the end of the ring: n = 4 from 1 going
  // down gives 1, 0, 3, 2.
  for (int i = start, visited = 0; visited < n; ++visited) {
    walk.push_back({i, 0});
    i = ((i + step) % n + n) % n;
  }
  return walk;
}

// The values of one naming field, counted from its start.
class FieldValues {
 public:
  explicit FieldValues(const NamingField& field) : field_{field} {
    if (field.method != NamingMethod::kNumbers) return;
    const char* end = field.start.data() + field.start.size();
    // Text without a leading number leaves the start at 0. Leading zeros are not kept: a start of
    // `007` is named 7, then 8.
    std::from_chars(field.start.data(), end, first_number_);
  }

  // The name `offset` values after the start; empty once the letters run out.
  std::string name(std::int64_t offset) {
    const std::optional<std::string> value = at(offset);
    return value ? field_.prefix + *value + field_.suffix : std::string{};
  }

 private:
  std::optional<std::string> at(std::int64_t offset) {
    if (field_.method == NamingMethod::kNumbers) return std::to_string(first_number_ + offset);
    // A letter value can only be reached from the one before it, so the values made are kept.
    // After offset 2, a call for offset 4 makes just two more.
    while (std::ssize(letters_) <= offset) {
      if (letters_.empty()) {
        letters_.push_back(field_.start);
        continue;
      }
      const auto next = rt_port_array_advance_letters(letters_.back(), 1, letter_case());
      if (!next) return std::nullopt;
      letters_.push_back(*next);
    }
    return letters_[offset];
  }

  LetterCase letter_case() const {
    return field_.method == NamingMethod::kUpperLetters ? LetterCase::kUpper : LetterCase::kLower;
  }

  // A reference, so the settings that hold the field must outlive this object.
  const NamingField& field_;
  std::int64_t first_number_ = 0;
  std::vector<std::string> letters_;  // by offset, as far as they were needed
};

// Where a copy's terminal lies, from where the master's lies.
Vec3 position_of(const FeatureArrayLayout& layout, Tag instance, InstanceIndices at,
                 const Vec3& initial) {
  const InstanceClocking clocking =
      ISET_ask_clock_of_instance(instance).value_or(InstanceClocking{});
  if (is_rectangular(layout.kind)) {
    // Index times spacing, plus the copy's own clocking offset, along each direction. With i = 2,
    // a spacing of 10 and an offset of 1, the copy lies 21 along the first direction.
    return initial + (at.i * layout.spacing[0] + clocking.offsets[0]) * unit(layout.directions[0]) +
           (at.j * layout.spacing[1] + clocking.offsets[1]) * unit(layout.directions[1]);
  }
  const Vec3 axis = unit(layout.axis);
  const Vec3 offset = initial - layout.centre;
  // The part along the axis is the same for all copies; only the part across it turns. As e1
  // points at the master's terminal, index 0 without clocking gives back `initial`, and a quarter
  // turn puts the terminal on e2.
  const Vec3 axial = dot(offset, axis) * axis;
  const Vec3 radial = offset - axial;
  const Vec3 e1 = unit(radial);
  const Vec3 e2 = cross(axis, e1);
  const double angle = to_radians(at.i * layout.angle + clocking.angle);
  const double radius = length(radial) + clocking.radial;
  return layout.centre + axial + radius * (std::cos(angle) * e1 + std::sin(angle) * e2);
}

std::vector<ArrayTerminal> name_array_terminals(const ROUTE_term_port_array_info_t& info) {
  const bool is_sequential_naming = info.naming != TerminalNaming::kColumnRow;
  FieldValues rows{info.row};
  FieldValues columns{info.column};

  std::vector<ArrayTerminal> named;
  // Not reset between arrays: if the first array uses up 1 to 6, the second starts at 7.
  std::int64_t next_value = 0;
  int rows_before = 0;
  int columns_before = 0;
  for (std::size_t index = 0; index < info.arrays.size(); ++index) {
    const Tag array = info.arrays[index];
    const std::optional<FeatureArrayLayout> layout =
        array ? FEAT_ask_array_layout(array) : std::nullopt;
    // An array that has died or has no layout is skipped but keeps its index, so the points and
    // start instances of those after it still match.
    if (!layout) continue;
    // A circular array has no columns and rows to name, so it is numbered in sequence even when
    // Column/Row is chosen.
    const bool is_sequential = is_sequential_naming || !is_rectangular(layout->kind);
    const Tag initial =
        index < info.initial_positions.size() ? info.initial_positions[index] : kNullTag;
    std::optional<Vec3> initial_position;
    if (initial) initial_position = ES_ask_coordinates_of_point(initial);
    const int start = index < info.start_instances.size() ? info.start_instances[index] : 0;
    const std::vector<InstanceIndices> walk = is_rectangular(layout->kind)
                                                  ? rectangular_walk(info, layout->n, layout->m)
                                                  : circular_walk(info, layout->n, start);
    for (const InstanceIndices at : walk) {
      const Tag instance = ISET_ask_ij_frec_of_iset(array, at.i, at.j);
      // A copy that is not found ends the naming altogether; later arrays are not visited, and the
      // caller gets what was named so far.
      if (!instance) return named;
      if (SUP_is_feature_suppressed(instance)) {
        // With names from 1 and the second of three copies suppressed, the others are named 1 and
        // 3, or 1 and 2 if suppressed names are reused. Column/Row names come from the indices and
        // need no such step.
        if (is_sequential && !info.reuses_suppressed_names) ++next_value;
        continue;
      }
      ArrayTerminal terminal{index, instance, at.i, at.j, {}, std::nullopt};
      if (is_sequential) {
        terminal.name = rows.name(next_value++);
      } else {
        const bool vertical = is_vertical(info);
        // Rows count from the starting corner, so from the top the highest j is row 0. Further
        // arrays carry on the rows when vertical and the columns when horizontal: two arrays of 3
        // columns then cover columns 0 to 2 and 3 to 5.
        const int row =
            (is_bottom(info.corner) ? at.j : layout->m - 1 - at.j) + (vertical ? rows_before : 0);
        const int column =
            (is_left(info.corner) ? at.i : layout->n - 1 - at.i) + (vertical ? 0 : columns_before);
        // The direction also sets the order of the parts: row A and column 2 give A2 when vertical
        // and 2A when horizontal.
        terminal.name = vertical ? rows.name(row) + columns.name(column)
                                 : columns.name(column) + rows.name(row);
      }
      // Without an initial point the copy is still named, but has no position, and derive makes no
      // port for it.
      if (initial_position) {
        terminal.position = position_of(*layout, instance, at, *initial_position);
      }
      named.push_back(std::move(terminal));
    }
    rows_before += layout->m;
    columns_before += layout->n;
  }
  return named;
}

struct TerminalPortArray : om::Stored<TerminalPortArray, RouteObject>, Follower {
  ROUTE_term_port_array_info_t info;
  Tags terminals;  // in naming order

  void links(om::Links& links) override {
    // One by one, so that an array or a point that dies leaves a null in its place and the three
    // lists stay in step.
    for (Tag& array : info.arrays) links.uses(array);
    for (Tag& point : info.initial_positions) links.uses(point);
    links.needs(info.multi_port);
    links.uses(terminals);
  }
  std::string describe() const override {
    return formatted("port terminal array of %s, %d terminals", om::label(info.multi_port),
                     static_cast<int>(terminals.size()));
  }
  bool follows(Tag target) const override {
    // derive itself changes these ports, so following them would let an update call for the next
    // one.
    return std::ranges::find(terminals, target) == terminals.end() && target != info.multi_port;
  }
  void update() override { derive(); }

  // Keeps the terminals whose names come again, moved to their new places.
  void derive() {
    std::map<std::string, Tag> earlier;
    for (const Tag terminal : terminals)
      earlier.emplace(ROUTE_ask_terminal_name(terminal), terminal);
    const Port& multi_port = om::read<Port>(info.multi_port);
    std::vector<std::string> named;
    Tags derived;
    for (ArrayTerminal& terminal : name_array_terminals(info)) {
      // A port that already has this name stays in `earlier` and is deleted with the rest below.
      if (!terminal.position || terminal.name.empty()) continue;
      const auto found = earlier.find(terminal.name);
      if (found != earlier.end()) {
        const Tag kept = found->second;
        // Taken out so that the deletion below spares it, and so that a second terminal of the
        // same name cannot claim the same port.
        earlier.erase(found);
        // Ports that have not moved are neither edited nor logged, which keeps them out of the
        // update.
        if (om::read<Port>(kept).position != *terminal.position) {
          om::edit<Port>(kept)->position = *terminal.position;
          UPDATE_log_entity_to_update(kept);
        }
        derived.push_back(kept);
        continue;
      }
      Port port;
      port.kind = PortKind::kTerminal;
      port.position = *terminal.position;
      port.align = multi_port.align;
      port.rotation = multi_port.rotation;
      port.multi_port = info.multi_port;
      const Tag made = create_port(multi_port.part(), std::move(port));
      // The name is kept on the port as its unique id; this object stores only the tags.
      KXS::Routing::AttributesManager::SetAttribute(made, charx_title::kUniqueId, terminal.name);
      derived.push_back(made);
      named.push_back(std::move(terminal.name));
    }
    // What is left are ports whose names no longer occur. They are logged for deletion, not
    // deleted on the spot.
    for (const auto& [name, gone] : earlier) UPDATE_log_entity_to_delete(gone);
    terminals = std::move(derived);
    const auto& virtual_names = multi_port.virtual_terminals;
    // A new port replaces the virtual terminal of the same name. The multi port is edited only if
    // there is such a name, so that it does not change for nothing.
    std::erase_if(named, [&](const std::string& name) { return !virtual_names.contains(name); });
    if (named.empty()) return;
    om::edit<Port>(info.multi_port)->virtual_terminals.erase(named);
  }
};

// The setters below all go through here, so that no setting changes without the ports being
// derived again.
om::Edit<TerminalPortArray> changed(Tag array_object) {
  UPDATE_log_entity_to_update(array_object);
  return om::edit<TerminalPortArray>(array_object);
}

}  // namespace
}  // namespace host

using host::TerminalPortArray;

namespace KXS {

// Works from the settings alone and makes no ports, so it can show the names before an array
// object exists.
std::vector<ArrayTerminal> ROUTE_term_port_array::AskTerminals(
    const ROUTE_term_port_array_info_t& info) {
  return host::name_array_terminals(info);
}

ROUTE_term_port_array_info_t ROUTE_term_port_array::GetInfo(Tag array_object) {
  return om::read<TerminalPortArray>(array_object).info;
}

Tags ROUTE_term_port_array::GetTerminals(Tag array_object) {
  return om::read<TerminalPortArray>(array_object).terminals;
}

void ROUTE_term_port_array::SetArrays(Tag array_object, const Tags& arrays) {
  auto edited = host::changed(array_object);
  edited->info.arrays = arrays;
  // Points and start instances belong to an array by index. New places get null and 0 and surplus
  // ones are dropped, but nothing is moved: after arrays are reordered, both have to be set again.
  edited->info.initial_positions.resize(arrays.size(), kNullTag);
  edited->info.start_instances.resize(arrays.size(), 0);
}

void ROUTE_term_port_array::SetStartInstance(Tag array_object, Tag array, int start_instance) {
  auto edited = host::changed(array_object);
  const Tags& arrays = edited->info.arrays;
  const auto found = std::ranges::find(arrays, array);
  if (found == arrays.end()) {
    ERROR_raise(ErrorCode::kInvalidArgument, "The array is not one of the terminal port's arrays");
  }
  // Relies on the list being as long as the arrays, which creation and SetArrays see to.
  edited->info.start_instances[found - arrays.begin()] = start_instance;
}

void ROUTE_term_port_array::SetNamingPattern(Tag array_object, TerminalNaming naming) {
  host::changed(array_object)->info.naming = naming;
}

void ROUTE_term_port_array::SetStartingCorner(Tag array_object, NamingCorner corner) {
  host::changed(array_object)->info.corner = corner;
}

void ROUTE_term_port_array::SetStartingDirection(Tag array_object, NamingDirection direction) {
  host::changed(array_object)->info.direction = direction;
}

void ROUTE_term_port_array::SetColumnField(Tag array_object, const NamingField& field) {
  host::changed(array_object)->info.column = field;
}

void ROUTE_term_port_array::SetRowField(Tag array_object, const NamingField& field) {
  host::changed(array_object)->info.row = field;
}

void ROUTE_term_port_array::SetReuseSuppressedNames(Tag array_object, bool reuse) {
  host::changed(array_object)->info.reuses_suppressed_names = reuse;
}

void ROUTE_term_port_array::SetInitialPositions(Tag array_object, const Tags& points) {
  auto edited = host::changed(array_object);
  edited->info.initial_positions = points;
  // A short list is filled up with null, whose arrays are named without getting ports; a long one
  // is cut.
  edited->info.initial_positions.resize(edited->info.arrays.size(), kNullTag);
}

Tag ROUTE_term_port_arrayFactory::object(const ROUTE_term_port_array_info_t& info) {
  if (!Routing::IsMultiPort(info.multi_port)) ERROR_raise(ErrorCode::kRouteInvalidObject);
  TerminalPortArray array;
  array.info = info;
  // The given lists may be shorter than the arrays; from here on all three have one length.
  array.info.initial_positions.resize(info.arrays.size(), kNullTag);
  array.info.start_instances.resize(info.arrays.size(), 0);
  const Tag part = om::read(info.multi_port).part();
  host::ensure_part_manager(part);
  const Tag made = om::create(part, std::move(array));
  // Derived at once and only after the object is stored, so the terminals exist when the tag is
  // returned, without waiting for an update.
  om::edit<TerminalPortArray>(made)->derive();
  return made;
}

}  // namespace KXS

Tags ROUTE_ask_term_port_arrays(Tag part) { return om::objects_in<TerminalPortArray>(part); }

int ROUTE_count_term_port_array_users(Tag object) {
  return static_cast<int>(host::users_of<TerminalPortArray>(object).size());
}
