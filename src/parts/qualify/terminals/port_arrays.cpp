// Port Arrays: names the terminals of a multi-port after the copies of feature arrays. The user
// picks the arrays, the place of each array's first terminal and how the copies are named; a
// port terminal array of the multi-port then makes the terminals.
#include "parts/qualify/terminals/port_arrays.h"

#include <algorithm>
#include <set>
#include <utility>

#include "host/display/highlight.h"
#include "host/display/ports.h"
#include "host/display/redraw.h"
#include "host/display/temporary.h"
#include "host/geometry/points.h"
#include "host/geometry/smart_objects.h"
#include "host/geometry/solids.h"
#include "host/geometry/update.h"
#include "host/journal/ports.h"
#include "host/part/context.h"
#include "host/part/feature_arrays.h"
#include "host/part/occurrences.h"
#include "host/routing/part_manager.h"
#include "host/routing/port_properties.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "host/ui/point_tool.h"
#include "host/ui/selection_steps.h"
#include "parts/qualify/terminals/terminals.h"

namespace port_arrays {
namespace {

// The values are positions in the dialog's item list, so they must follow the order in which
// add_items pushes the items. The gap before kList leaves room for the kStepsItemCount items of
// the steps, which come after the array type. An item added or moved in one place has to be added
// or moved in the other, or the refresh methods would change the wrong control.
enum Item {
  kArrayType,
  kList = kArrayType + 1 + kStepsItemCount,
  kUp,
  kDown,
  kRectangularNaming,
  kCorner,
  kDirection,
  kCircularNaming,
  kReuse,
  kRowLabel,
  kRowPrefix,
  kRowSuffix,
  kRowMethod,
  kRowStart,
  kColumnLabel,
  kColumnPrefix,
  kColumnSuffix,
  kColumnMethod,
  kColumnStart,
};

// A text field holds this many bytes, and its terminator.
constexpr std::size_t kFieldBytes = 3468;
constexpr double kNameSize = 0.125;
// A radial offset no longer than this counts as zero, so that it is not scaled to a unit vector.
constexpr double kUnitTolerance = 1e-10;

const Labels kMethods{"1,2,3...", "a,b,c...", "A,B,C..."};

// With n = 4 and m = 3 the corners are (0,0), (3,0), (0,2) and (3,2). When n or m is 1, the first
// and last index are the same and both tests still hold.
bool is_corner(const FeatureArrayLayout& layout, InstanceIndices at) {
  return (at.i == 0 || at.i == layout.n - 1) && (at.j == 0 || at.j == layout.m - 1);
}

// The starting corner that a picked corner copy stands for.
Corner corner_at(const FeatureArrayLayout& layout, InstanceIndices at) {
  // Anything that the three tests do not match becomes the top right, so the caller must pass a
  // corner; accepts_corner sees to that. With n = 4 and m = 3, (0,2) is the top left, (3,0) the
  // bottom right and (3,2) the top right. In a single row, where m = 1, the tests on j = 0 decide
  // both ends, so the bottom corners are returned.
  if (at.i == 0 && at.j == 0) return Corner::kBottomLeft;
  if (at.i == 0 && at.j == layout.m - 1) return Corner::kTopLeft;
  if (at.i == layout.n - 1 && at.j == 0) return Corner::kBottomRight;
  return Corner::kTopRight;
}

// There are just two types here, so a kind that is not rectangular suits the circular one.
bool suits(ArrayType type, FeatureArrayKind kind) {
  return is_rectangular(kind) == (type == ArrayType::kRectangular);
}

// In the root part's coordinates, where temporary display draws.
Vec3 as_shown(const Vec3& position) {
  return CONTEXT_adjust_point(position, Space::kWorkPart, Space::kDisplayedPart);
}

// Directions take the vector conversion and positions the point conversion in as_shown; the two
// must not be exchanged.
Vec3 direction_as_shown(const Vec3& direction) {
  return CONTEXT_adjust_vector(direction, Space::kWorkPart, Space::kDisplayedPart);
}

// The multi-port's port terminal array; the null tag while it has none.
Tag existing_array_of(Tag multi_port) {
  const Tag part = CONTEXT_ask_work_part();
  // Without a work part, or with one that has no part manager, there is nothing to search, and the
  // multi-port counts as having no array.
  if (!part || !KXS::Routing::GetPartManager(part)) return kNullTag;
  for (const Tag array_object : ROUTE_ask_term_port_arrays(part)) {
    if (KXS::ROUTE_term_port_array::GetInfo(array_object).multi_port == multi_port) {
      return array_object;
    }
  }
  return kNullTag;
}

// Holds the settings while the dialog is open and links them to its items. Handlers change
// settings_, then refresh the items and redraw the preview once the settings are valid; Apply
// turns them into the record. The callbacks capture this and the items are built on fields of
// settings_, so an object of this class must stay where it was constructed.
class PortArraysDialog {
 public:
  explicit PortArraysDialog(Tag multi_port)
      : existing_{existing_array_of(multi_port)}, creates_{existing_ == kNullTag} {
    if (creates_) {
      settings_.multi_port = multi_port;
    } else {
      // An existing array brings its own settings, multi-port included, so the dialog opens on
      // what was last applied, less the arrays deleted since.
      settings_ = settings_of(KXS::ROUTE_term_port_array::GetInfo(existing_));
    }
    points_.title = "Define Point";
    points_.filter = [this](SelectionCandidate& candidate) { return is_on_master(candidate); };
    // Needs settings_ filled by now, because the items take their first values from it.
    add_items();
    steps_.dialog.title = "Port Arrays";
    steps_.layout_file = "port_array_steps.ubm";
    steps_.scope = Scope::kWorkPart;
    steps_.on_start = [this] { fill_list(); };
    steps_.on_selected = [this](int step, Tag picked) { on_selected(Step{step}, picked); };
    steps_.on_step_entered = [this](int step) { on_step_entered(Step{step}); };
    // An apply always reports success; settings that are not valid are held back by is_complete
    // and the greyed buttons.
    steps_.on_apply = [this] {
      rt_port_array_apply();
      return true;
    };
    steps_.on_end = [this] { finish(); };
    steps_.on_refresh = [this] { refresh_items(); };
    steps_.is_complete = [this] { return !rt_port_array_validate(settings_); };
  }

  Response run() {
    const Response response = UI_STEPS_run_application(steps_);
    // The steps may have run this already through on_end. A second run does no harm, as the first
    // one empties removed_ and highlighted_.
    finish();
    return response;
  }

 private:
  void add_items() {
    std::vector<DialogItem>& items = steps_.dialog.items;
    items.push_back(item::choice("Array Type", {"##57Rectangular", "##85Circular"}, settings_.type)
                        .with_icons({"pattern_rectangular", "pattern_circular"})
                        .on_change([this] { on_type_changed(); }));
    // The steps stand in the order of Step, because the step numbers that come back are cast
    // straight to it. This call must also come between the array type and the list, where Item
    // leaves the gap for its items.
    UI_STEPS_setup_steps(
        steps_,
        {{"Select Arrays",
          "Select Feature Arrays to assign terminal ports",
          {{"Arrays", nullptr, nullptr, feature_mask(),
            [this](SelectionCandidate& candidate) { return accepts_array(candidate); }}}},
         {"Select Initial Positions",
          "Select smart point to position first instance.",
          {{"##313Point", &points_}}},
         {"Assign Naming Pattern",
          "Select starting position for naming terminal ports",
          {{"Array Corners", nullptr, nullptr, feature_mask(),
            [this](SelectionCandidate& candidate) { return accepts_corner(candidate); }}}}});
    items.push_back(item::single_list("", {}, [this](const ListEvent& event) { on_list(event); }));
    items.push_back(item::button("Push Button", [this] { move_row(-1); }).with_icons({"arrowup"}));
    items.push_back(item::button("Down", [this] { move_row(+1); }).with_icons({"arrowdown"}));
    // One handler serves all naming items, so a change to any of them goes through the same
    // truncation, refresh and preview.
    const auto changes_naming = [this] { on_naming_changed(); };
    items.push_back(item::choice("Naming Method",
                                 {"Along Rows or Columns", "Wrapped", "Column/Row"},
                                 settings_.rectangular)
                        .with_icons({"pattern_along_rows", "pattern_wrapped", "pattern_column_row"})
                        .on_change(changes_naming));
    items.push_back(item::choice("Starting Corner",
                                 {"Top Left", "Top Right", "Bottom Left", "Bottom Right"},
                                 settings_.corner)
                        .with_icons({"pattern_top_left", "pattern_top_right", "pattern_bottom_left",
                                     "pattern_bottom_right"})
                        .on_change(changes_naming));
    items.push_back(
        item::choice("Starting Direction", {"##56Vertical", "Horizontal"}, settings_.direction)
            .with_icons({"vertically", "horizontally"})
            .on_change(changes_naming));
    items.push_back(
        item::choice("Naming Method", {"Clockwise", "Counterclockwise"}, settings_.circular)
            .with_icons({"pattern_clockwise", "pattern_counterclockwise"})
            .on_change(changes_naming));
    items.push_back(item::toggle("Reuse Suppressed Names", settings_.reuses_suppressed_names)
                        .on_change(changes_naming));
    // Pushes five items for the row and then five for the column, matching the two runs in Item
    // that start at kRowLabel and kColumnLabel. The pairs hold pointers, so the items work on the
    // fields of settings_ and not on copies.
    for (auto [label, field] : {std::pair{"Row", &settings_.row}, {"Column", &settings_.column}}) {
      items.push_back(item::label(label));
      items.push_back(item::text("Prefix", field->prefix).on_change(changes_naming));
      items.push_back(item::text("Suffix", field->suffix).on_change(changes_naming));
      items.push_back(item::choice("Method", kMethods, field->method).on_change(changes_naming));
      items.push_back(item::text("##141Start", field->start).on_change(changes_naming));
    }
  }

  static SelectionMask feature_mask() {
    SelectionMask mask;
    SEL_enable_rm_types(mask, {EntityType::kFeature});
    return mask;
  }

  // Dialog --------------------------------------------------------------------------------------

  void fill_list() {
    // Rows are listed in the order of settings_.arrays, so a row number can be used directly as an
    // index into the three parallel lists.
    Labels lines;
    for (const Tag array : settings_.arrays) lines.push_back(FREC_ask_displayed_name(array));
    mtSetListItems(steps_.dialog, kList, lines);
    refresh_items();
  }

  // Empty when no row is selected; if several are, the first one counts.
  std::optional<std::size_t> selected_row() const {
    const std::vector<int> rows = mtQueryList(steps_.dialog, kList).selected_positions;
    if (rows.empty()) return std::nullopt;
    return static_cast<std::size_t>(rows.front());
  }

  void select_row(std::size_t row) {
    mtSelectFromListItem(steps_.dialog, kList, static_cast<int>(row));
  }

  void on_list(const ListEvent&) {
    // Picking a row highlights its array only while positions are being set. In the other steps
    // the selection serves just to say which row to move.
    if (UI_STEPS_ask_step(steps_) != static_cast<int>(Step::kInitialPositions)) return;
    if (const auto row = selected_row()) highlight_array(settings_.arrays[*row]);
  }

  void move_row(int by) {
    const auto row = selected_row();
    if (!row) return;
    // Signed arithmetic is needed for the top row: row 0 moved by -1 gives -1, which the next test
    // refuses, where an unsigned value would wrap round. With three rows, row 2 moved by +1 gives
    // 3 and is refused as well.
    const auto other = static_cast<std::ptrdiff_t>(*row) + by;
    if (other < 0 || other >= std::ssize(settings_.arrays)) return;
    const auto to = static_cast<std::size_t>(other);
    // All three lists are swapped together, or an array would end up with its neighbour's position
    // and start instance.
    std::swap(settings_.arrays[*row], settings_.arrays[to]);
    std::swap(settings_.initial_positions[*row], settings_.initial_positions[to]);
    std::swap(settings_.start_instances[*row], settings_.start_instances[to]);
    fill_list();
    // The selection follows the moved array after the refill, so pressing the button again moves
    // the same array on.
    select_row(to);
  }

  void on_type_changed() {
    // Arrays picked for one type do not suit the other, so everything picked is dropped. The
    // step's own selection list has to be cleared too, since accepts_array looks there for arrays
    // already chosen.
    UI_STEPS_clear_sel_list(steps_, static_cast<int>(Step::kSelectArrays));
    settings_.arrays.clear();
    settings_.initial_positions.clear();
    settings_.start_instances.clear();
    remove_highlighting();
    fill_list();
  }

  void on_naming_changed() {
    // The texts are cut before they are checked or previewed, so the names shown come from the
    // same texts that an apply would store.
    for (Field* field : {&settings_.row, &settings_.column}) {
      for (std::string* text : {&field->prefix, &field->suffix, &field->start}) {
        *text = truncated(*text, kFieldBytes);
      }
    }
    refresh_naming_items("##42Pattern");
    preview_if_valid();
  }

  // Decides what is visible from the step and the array type, then leaves sensitivity, the row
  // label and the buttons to refresh_naming_items.
  void refresh_items() {
    const Step step = Step{UI_STEPS_ask_step(steps_)};
    const bool is_circular = settings_.type == ArrayType::kCircular;
    const bool names = step == Step::kNamingPattern;
    Dialog& dialog = steps_.dialog;
    mtChangeItemVisibility(dialog, kArrayType, step == Step::kSelectArrays);
    mtChangeItemVisibility(dialog, kUp, step == Step::kSelectArrays);
    mtChangeItemVisibility(dialog, kDown, step == Step::kSelectArrays);
    mtChangeItemVisibility(dialog, kList, !names);
    // The column items stay visible for all rectangular namings; refresh_naming_items greys them
    // when the naming does not use them.
    for (const Item rectangular : {kRectangularNaming, kCorner, kDirection, kColumnLabel,
                                   kColumnPrefix, kColumnSuffix, kColumnMethod, kColumnStart}) {
      mtChangeItemVisibility(dialog, rectangular, names && !is_circular);
    }
    mtChangeItemVisibility(dialog, kCircularNaming, names && is_circular);
    for (const Item shared : {kReuse, kRowLabel, kRowPrefix, kRowSuffix, kRowMethod, kRowStart}) {
      mtChangeItemVisibility(dialog, shared, names);
    }
    refresh_naming_items("##30Pattern");
  }

  // Kept apart from refresh_items because a changed naming option alters neither the step nor the
  // array type, so visibility can stay as it is.
  void refresh_naming_items(const char* pattern_label) {
    const bool by_column_and_row = settings_.type == ArrayType::kRectangular &&
                                   settings_.rectangular == RectangularNaming::kColumnRow;
    Dialog& dialog = steps_.dialog;
    for (const Item column : {kColumnPrefix, kColumnSuffix, kColumnMethod, kColumnStart}) {
      mtChangeItemSensitivity(dialog, column, by_column_and_row);
    }
    // Outside column/row naming the row field describes the whole pattern, so its label changes
    // from Row to the text passed in.
    mtChangeItemLabel(dialog, kRowLabel, by_column_and_row ? "Row" : pattern_label);
    // OK and Apply both follow the full check, so they stay greyed in the first steps until
    // arrays, positions and starts are all present.
    const bool is_valid = !rt_port_array_validate(settings_);
    mtChangeNavButtonSensitivity(dialog, NavButton::kOk, is_valid);
    mtChangeNavButtonSensitivity(dialog, NavButton::kApply, is_valid);
  }

  // Steps ---------------------------------------------------------------------------------------

  void on_step_entered(Step step) {
    if (step == Step::kInitialPositions) {
      // Must return early when there are no arrays, as row 0 and front() need at least one.
      if (settings_.arrays.empty()) return remove_highlighting();
      select_row(0);
      highlight_array(settings_.arrays.front());
      return;
    }
    remove_highlighting();
    // Entering the last step with settings that are already valid, as for an existing array, shows
    // the names without waiting for a change.
    if (step == Step::kNamingPattern) preview_if_valid();
  }

  void on_selected(Step step, Tag picked) {
    switch (step) {
      case Step::kSelectArrays:
        return add_array(picked);
      case Step::kInitialPositions:
        return set_initial_position(picked);
      case Step::kNamingPattern:
        return set_start(picked);
    }
  }

  // An instance stands for its array, unless that array is the one picked last.
  bool accepts_array(SelectionCandidate& candidate) {
    // A deselection passes unchanged, before the tests that would refuse an instance of a selected
    // array.
    if (is_deselect(candidate.reason)) return true;
    Tag array = candidate.object;
    if (const Tag of_instance = FEAT_ask_array_of_instance(array)) {
      const Tags selected = UI_STEPS_ask_sel_list(steps_, static_cast<int>(Step::kSelectArrays));
      if (std::ranges::find(selected, of_instance) != selected.end()) return false;
      array = of_instance;
    }
    const auto layout = FEAT_ask_array_layout(array);
    if (!layout || !suits(settings_.type, layout->kind)) return false;
    // From here on the pick is the array and not the instance, so add_array receives the array's
    // tag. The swap waits until the layout has passed, so a refused candidate keeps its object.
    candidate.object = array;
    if (is_pattern(layout->kind)) highlight_array(array);
    return true;
  }

  // Picking an array that is already listed adds nothing; its row is selected instead, so an array
  // appears just once.
  void add_array(Tag array) {
    const auto found = std::ranges::find(settings_.arrays, array);
    if (found != settings_.arrays.end()) {
      select_row(static_cast<std::size_t>(found - settings_.arrays.begin()));
      return;
    }
    settings_.arrays.push_back(array);
    // The null tag makes rt_port_array_validate refuse the settings until a position is picked for
    // this row. The three lists grow together so that they stay parallel.
    settings_.initial_positions.push_back(kNullTag);
    settings_.start_instances.push_back(0);
    mtInsertListItems(steps_.dialog, kList, {FREC_ask_displayed_name(array)});
  }

  // On a face of the selected row's master, or on an edge of one.
  bool is_on_master(const SelectionCandidate& candidate) const {
    const auto row = selected_row();
    // A position belongs to a row, so with none selected no candidate can be accepted.
    if (!row) return false;
    const Tags faces = FEAT_ask_kx_faces_of_frec(settings_.arrays[*row]);
    const auto is_of_master = [&](Tag object) {
      // An occurrence is replaced by its prototype before it is compared with the faces. Without
      // this, a face picked on an occurrence would have a different tag and not be found.
      object = OCC_ask_prototype_of_occ(object);
      if (std::ranges::find(faces, object) != faces.end()) return true;
      if (!PX_is_edge(object)) return false;
      // One adjoining face of the master is enough for an edge, so its boundary edges count too,
      // although they also touch other faces.
      return std::ranges::any_of(PX_edge_ask_faces(object), [&](Tag face) {
        return std::ranges::find(faces, face) != faces.end();
      });
    };
    if (is_of_master(candidate.object)) return true;
    // A smart object is judged by its parents: a point built on an edge of the master passes
    // through that edge. A candidate without such parameters is refused.
    const auto parms = SO_ask_parms(candidate.object);
    return parms && std::ranges::any_of(parms->parents, is_of_master);
  }

  void set_initial_position(Tag point) {
    UI_STEPS_clear_sel_list(steps_, static_cast<int>(Step::kInitialPositions));
    const auto row = selected_row();
    if (!row) return;
    // Only a smart object is stored; for another point the row keeps the position it had, and the
    // status line says why.
    if (!SO_is_so(point)) {
      mtStatusArea("Must specify a point associated with the appropriate instance.");
      return;
    }
    settings_.initial_positions[*row] = point;
    // Moves on to the next row and wraps at the end, so positions can be picked one after another:
    // with three arrays, row 2 leads to (2 + 1) % 3 = 0, and a single array leads back to itself.
    // A selected row means the list is not empty, so the divisor is not zero.
    const std::size_t next = (*row + 1) % settings_.arrays.size();
    select_row(next);
    highlight_array(settings_.arrays[next]);
  }

  // Copies of the listed instance sets; of a rectangular one only the corners.
  bool accepts_corner(const SelectionCandidate& candidate) const {
    const Tag array = FEAT_ask_array_of_instance(candidate.object);
    if (std::ranges::find(settings_.arrays, array) == settings_.arrays.end()) return false;
    const auto layout = FEAT_ask_array_layout(array);
    // Copies of patterns are refused before the question for i and j, so ISET_ask_ij_of_instance
    // is asked here about instance sets only.
    if (is_pattern(layout->kind)) return false;
    // On a circular array naming can start at any copy, so there is no corner to test.
    if (settings_.type == ArrayType::kCircular) return true;
    return is_corner(*layout, ISET_ask_ij_of_instance(candidate.object));
  }

  void set_start(Tag instance) {
    UI_STEPS_clear_sel_list(steps_, static_cast<int>(Step::kNamingPattern));
    const Tag array = FEAT_ask_array_of_instance(instance);
    const InstanceIndices at = ISET_ask_ij_of_instance(instance);
    if (settings_.type == ArrayType::kCircular) {
      // The array must be in the list, or the position found would be one past the end;
      // accepts_corner lets through only instances of listed arrays. The start is kept for this
      // array alone, and the others keep theirs.
      const auto row = std::ranges::find(settings_.arrays, array) - settings_.arrays.begin();
      settings_.start_instances[static_cast<std::size_t>(row)] = at.i;
    } else {
      // A rectangular pick sets one corner for all the arrays, unlike a circular start. The
      // refresh that follows brings the dialog up to date, as the corner was changed here and not
      // through its own item.
      settings_.corner = corner_at(*FEAT_ask_array_layout(array), at);
      refresh_items();
    }
    preview_if_valid();
  }

  // Highlighting --------------------------------------------------------------------------------

  void highlight_array(Tag array) {
    // One array is highlighted at a time, so the earlier one is cleared before the set is filled
    // again.
    remove_highlighting();
    for (const Tag face : FEAT_ask_kx_faces_of_frec(array)) {
      // Neighbouring faces share edges; the set keeps such an edge once, so it is highlighted and
      // later unhighlighted a single time.
      highlighted_.insert(face);
      for (const Tag edge : PX_face_ask_edges_sm(face)) highlighted_.insert(edge);
    }
    for (const Tag object : highlighted_) DSS_HILT_highlight_object(object);
  }

  void remove_highlighting() {
    // The member is emptied before the loop, so a later call finds nothing left to do.
    const TagSet objects = std::exchange(highlighted_, {});
    for (const Tag object : objects) {
      // Faces and edges may have been deleted since they were highlighted, for example by the
      // update in an apply, so those that are gone are passed over.
      if (om::is_alive(object)) DSS_HILT_unhighlight_object(object);
    }
  }

  // Preview -------------------------------------------------------------------------------------

  void preview_if_valid() {
    // An empty result means valid; the preview needs that, because it asks for real terminals from
    // complete settings.
    if (!rt_port_array_validate(settings_)) rt_port_array_preview();
  }

  // Shows each name at its copy, and takes virtual terminals of those names off the multi-port;
  // the dialog gives back, when it ends, those that the array does not make.
  void rt_port_array_preview() {
    const Tag multi_port = settings_.multi_port;
    const std::vector<std::string> virtual_names =
        ROUTE_ask_multiport_virtual_terminals(multi_port);
    const std::set<std::string> virtual_set{virtual_names.begin(), virtual_names.end()};
    preview_.restart();
    DSS_refresh_display();
    if (settings_.type == ArrayType::kCircular) draw_rotation();

    std::vector<std::string> taken;
    for (const ArrayTerminal& terminal :
         KXS::ROUTE_term_port_array::AskTerminals(info_of(settings_))) {
      // The order of the two tests matters: a name enters removed_ only if the multi-port had it
      // as a virtual terminal, so finish never adds a name that was not there. With virtual names
      // 1, 2 and 3 and previewed names 2, 3 and 4, names 2 and 3 are taken and 4 is left out. A
      // name already in removed_ is not taken twice.
      if (virtual_set.contains(terminal.name) && removed_.insert(terminal.name).second) {
        taken.push_back(terminal.name);
      }
      // A terminal without a position is not drawn, but its name has been dealt with above all the
      // same.
      if (terminal.position)
        DSS_TEMP_display_text(as_shown(*terminal.position), terminal.name, kNameSize);
    }
    if (!taken.empty())
      unjournaled<VQOpen::Routing::MultiPort>().RemoveVirtualTerminals(multi_port, taken);
  }

  // Two arrows about the centre of the first array that has its initial position.
  void draw_rotation() {
    for (std::size_t k = 0; k < settings_.arrays.size(); ++k) {
      const Tag initial = settings_.initial_positions[k];
      const auto layout = FEAT_ask_array_layout(settings_.arrays[k]);
      if (!initial || !layout) continue;
      const Vec3 axis = unit(layout->axis);
      const Vec3 offset = ES_ask_coordinates_of_point(initial) - layout->centre;
      // Takes the part along the axis out of the offset, which leaves the direction from the axis
      // to the initial position. For axis (0,0,1) and offset (3,4,5) the product is 5, the radial
      // offset is (3,4,0), its unit vector (0.6,0.8,0) and the tangent (-0.8,0.6,0).
      const Vec3 radial_offset = offset - dot(offset, axis) * axis;
      // An initial position on the axis gives no radial direction, so no arrows are drawn.
      if (length(radial_offset) <= kUnitTolerance) return;
      const Vec3 radial = unit(radial_offset);
      rt_port_array_draw_rotation(radial, cross(axis, radial), layout->centre,
                                  settings_.circular == CircularNaming::kClockwise);
      return;
    }
  }

  void rt_port_array_draw_rotation(const Vec3& radial, const Vec3& tangent, const Vec3& centre,
                                   bool is_clockwise) const {
    // The size follows the multi-port's own cone heads, so the arrows keep in proportion to its
    // ports.
    const double size = 2.0 * ROUTE_ask_port_conehead_sizes(settings_.multi_port).total_length;
    const Colour colour = DSS_HILT_ask_pre_sel_color();
    const Vec3 at = as_shown(centre);
    const Vec3 r = direction_as_shown(radial);
    const Vec3 t = direction_as_shown(tangent);
    // The sense of rotation is given by the order of the two vectors, which are exchanged between
    // the branches. The second arrow negates both, which puts it half a turn from the first with
    // the same sense.
    if (is_clockwise) {
      draw_angular_cone_head(at, t, r, size, colour);
      draw_angular_cone_head(at, -t, -r, size, colour);
    } else {
      draw_angular_cone_head(at, r, t, size, colour);
      draw_angular_cone_head(at, -r, -t, size, colour);
    }
  }

  // Apply ---------------------------------------------------------------------------------------

  void rt_port_array_apply() {
    const ROUTE_term_port_array_info_t info = info_of(settings_);
    // A new array is made from the whole record in one call. Clearing creates_ afterwards makes
    // another apply in the same dialog edit that array and not create a second one.
    if (creates_) {
      existing_ = KXS::ROUTE_term_port_arrayFactory::object(info);
      creates_ = false;
      return;
    }
    namespace array = KXS::ROUTE_term_port_array;
    // The arrays are set before the start instances, because the loop below names an array of this
    // list for each start it sets. The multi-port is not set again, as the existing array was
    // found by it or created with it.
    array::SetArrays(existing_, info.arrays);
    for (std::size_t k = 0; k < info.arrays.size(); ++k) {
      array::SetStartInstance(existing_, info.arrays[k], info.start_instances[k]);
    }
    array::SetNamingPattern(existing_, info.naming);
    array::SetStartingCorner(existing_, info.corner);
    array::SetStartingDirection(existing_, info.direction);
    array::SetColumnField(existing_, info.column);
    array::SetRowField(existing_, info.row);
    array::SetReuseSuppressedNames(existing_, info.reuses_suppressed_names);
    array::SetInitialPositions(existing_, info.initial_positions);
    // The array is logged before the update runs, so that this update takes in the changes made
    // above.
    UPDATE_log_entity_to_update(existing_);
    UPDATE_do_update();
  }

  // Gives back the virtual terminals that the preview took and that no terminal port now has.
  void finish() {
    // Highlighting and preview go first, before the early return, so they are removed even when
    // the preview took no names.
    remove_highlighting();
    preview_.erase();
    if (removed_.empty()) return;
    // Names that became real terminals must not come back as virtual ones. If the preview took 2
    // and 3 and the applied array makes 3, 4 and 5, then 3 is struck out and 2 is given back.
    // After a cancel with no array, all the names taken are given back.
    if (existing_ && om::is_alive(existing_)) {
      for (const Tag terminal : KXS::ROUTE_term_port_array::GetTerminals(existing_)) {
        removed_.erase(ROUTE_ask_terminal_name(terminal));
      }
    }
    // The names are copied out before the set is cleared, and the set is cleared before they are
    // added, so a repeated finish cannot add them again.
    const std::vector<std::string> names{removed_.begin(), removed_.end()};
    removed_.clear();
    if (!names.empty()) {
      unjournaled<VQOpen::Routing::MultiPort>().AddVirtualTerminals(settings_.multi_port, names);
    }
  }

  // The arrays, initial positions and start instances in here must keep the same length and order,
  // as rows index all three.
  Settings settings_;
  // Must be declared before creates_, whose initialiser reads it; members are initialised in the
  // order of declaration.
  Tag existing_;
  bool creates_;
  // Names that previews have taken off the multi-port since the last finish. They add up over
  // several previews, so a name taken for an earlier choice is still returned at the end.
  std::set<std::string> removed_;
  TagSet highlighted_;
  TemporaryDisplay preview_;
  // The second step holds a pointer to this tool, so it is declared before steps_ and thus
  // destroyed after it.
  PointTool points_ = UI_POINT_init_options(terminal_point_methods());
  StepsDialog steps_;
};

}  // namespace
}  // namespace port_arrays

void route_create_port_terminal_arrays(Tag multi_port) {
  const HelpContext help{"route_create_port_terminal_arrays"};
  // A response other than OK or Cancel, such as Apply, opens a new dialog. It looks up the
  // multi-port's array afresh, so an array just created is then edited. The earlier dialog is a
  // temporary and is destroyed at the end of its statement, before the next one is built.
  for (;;) {
    const Response response = port_arrays::PortArraysDialog{multi_port}.run();
    if (response == Response::kOk || response == Response::kCancel) return;
  }
}
