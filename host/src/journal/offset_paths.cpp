// The journaled offset path collection, and the offset paths themselves.
#include "host/journal/offset_paths.h"

#include "host/routing/offset_paths.h"
#include "journal/call_text.h"

namespace VQOpen::Routing {
namespace {

// Holds the path start and the axes derived from it, so that generating the positions and creating
// the paths work from the same values.
struct Layout {
  PathStart start;
  PatternAxes axes;
};

// The start has to be computed first, because the reference axes are built from its location and
// tangent together with the axis end point.
Layout layout_of(const OffsetPatternInput& input) {
  const PathStart start = ROUTE_compute_path_start_location_and_tangent(input.path);
  return {start, ROUTE_set_pattern_ref_axes(input.axis_end_point, start.location, start.tangent)};
}

// The last step of both patterns. The positions must have been generated from this same layout,
// since its axes are passed on beside them.
OffsetPattern create(const OffsetPatternInput& input, const Layout& layout,
                     const std::vector<Vec3>& positions) {
  return ROUTE_create_offset_paths(input.part, input.path, input.only_listed_stock, input.stocks,
                                   input.settings, layout.axes, positions);
}

// Packs the settings into one text, so that they form a single argument of the journal call. Flags
// are printed as numbers, so a true associative ends the text with "associative 1".
std::string settings_text(const OffsetSettings& settings) {
  return formatted("stock %d, bends %d, centre %d, ratio %d %s, radius %s, associative %d",
                   settings.maintain_stock, settings.copy_bend_corners, settings.maintain_center,
                   settings.use_ratio, host::text_of(settings.minimum_ratio),
                   host::text_of(settings.minimum_radius), settings.associative);
}

}  // namespace

// Notes the call, derives the layout, generates the positions about the path start and creates the
// paths from them. The note comes first, so a path whose start cannot be computed has already been
// journaled.
OffsetPattern OffsetPathCollection::CreateCircularPattern(const OffsetPatternInput& input,
                                                          double radial_offset, int count,
                                                          double total_angle) const {
  note(host::journal_call("CreateCircularPattern", input.part, input.path.segments,
                          input.only_listed_stock, input.stocks, settings_text(input.settings),
                          input.axes.x, input.axes.y, input.axis_end_point, input.start_angle,
                          radial_offset, count, total_angle));
  const Layout layout = layout_of(input);
  return create(
      input, layout,
      ROUTE_generate_circular_pattern(input.start_angle, layout.axes, layout.start.location,
                                      layout.start.tangent, count, total_angle, radial_offset));
}

// Follows the same steps as CreateCircularPattern with another generator. The two offsets and the
// four integers keep the same order in the signature, the journal line and the generator call;
// neighbours share a type, so swapped arguments would compile unnoticed.
OffsetPattern OffsetPathCollection::CreateRectangularPattern(const OffsetPatternInput& input,
                                                             double row_offset,
                                                             double column_offset, int rows,
                                                             int columns, int parent_row,
                                                             int parent_column) const {
  note(host::journal_call("CreateRectangularPattern", input.part, input.path.segments,
                          input.only_listed_stock, input.stocks, settings_text(input.settings),
                          input.axes.x, input.axes.y, input.axis_end_point, input.start_angle,
                          row_offset, column_offset, rows, columns, parent_row, parent_column));
  const Layout layout = layout_of(input);
  return create(input, layout,
                ROUTE_generate_rectangular_pattern(
                    input.start_angle, layout.axes, layout.start.location, layout.start.tangent,
                    row_offset, column_offset, rows, columns, parent_row, parent_column));
}

void OffsetPathCollection::ConstrainPattern(Tag pattern) const {
  note(host::journal_call("ConstrainPattern", pattern));
  host::record("assembly constraints for " + om::label(pattern));
}

// The result comes straight from the model function. It is not part of the journal line, which is
// written before the removal is tried; RemoveImmediateChildren works the same way.
bool OffsetPath::RemoveFromParent(Tag path) const {
  note(host::journal_call("RemoveFromParent", path));
  return ROUTE_remove_path_from_parent(path);
}

bool OffsetPath::RemoveImmediateChildren(Tag path) const {
  note(host::journal_call("RemoveImmediateChildren", path));
  return ROUTE_remove_path_children(path);
}

}  // namespace VQOpen::Routing
