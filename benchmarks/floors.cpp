/*
 * Makes the pieces of work that the benchmarks time, each as a closure built for one model size.
 * Tags of known objects, such as a chain's first segment, are looked up while the closure is made,
 * and the rest of the model is read again on each pass, so the model has to be displayed first.
 * timed_work keeps that order and times the closure alone. Closures that change the model are
 * wrapped in undone, so that the next pass meets the model as it was. The length reports share one
 * walk, and one way of showing numbers and totals.
 */
#include "floors.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "host/display/labels.h"
#include "host/display/redraw.h"
#include "host/display/temporary.h"
#include "host/geometry/annotation_text.h"
#include "host/geometry/curves.h"
#include "host/geometry/update.h"
#include "host/journal/control_points.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/info_text.h"
#include "host/routing/logical_associations.h"
#include "host/routing/piping.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/text.h"
#include "host/system/text_files.h"
#include "host/ui/messages.h"
#include "host/ui/tree_list.h"
#include "host/undo/undo.h"
#include "system/store.h"

namespace bench {
namespace {

constexpr char kFloorMark[] = "Floor";
constexpr char kFloorReport[] = "floor.csv";
constexpr char kCounterAttribute[] = "REFERENCE_ID";
constexpr char kCounterMarker[] = "PRV_NUC";

Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

Tags work_part_objects(EntityType type) {
  return ES_cycle_entities_by_type(RM_ask_current_part(), type);
}

// A reference has no text here and comes out empty, so through charx_text it looks the same as a
// title that is not there. Reals keep six significant digits under %g: 0.5 stays 0.5, and 1234567
// becomes 1.23457e+06.
std::string value_text(const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kInteger:
      return std::to_string(value.GetInteger());
    case CharxType::kReal:
      return formatted("%g", value.GetReal());
    case CharxType::kString:
      return value.GetString();
    case CharxType::kReference:
      return {};
  }
  return {};
}

std::string charx_text(const CharxMap& charx, const std::string& title) {
  const auto found = charx.find(title);
  return found == charx.end() ? std::string{} : value_text(found->second);
}

// The path is a span of one over the parameter itself, so no container is built for each segment;
// the span holds good only during this call.
double segment_length(Tag segment) {
  return ROUTE_compute_path_length(std::span{&segment, 1}).total;
}

// The segment that meets `segment` at `rcp`; none at the end of the chain.
Tag next_segment(Tag segment, Tag rcp) {
  // The first other segment found is taken, so a chain that is walked this way must not branch.
  for (const Tag other : ES_ROUTE_ask_rcp_segments(rcp)) {
    if (other != segment) return other;
  }
  return kNullTag;
}

// The tags and names of the references "<W!TAG@NAME>" in a line, the names in upper case.
void add_references(const std::string& line, std::set<std::pair<Tag, std::string>>& references) {
  // Takes every reference in the line: "<W!123@?Ref>" gives tag 123 and the name REF. Each search
  // starts one character past the last opening, so a malformed reference is passed over and the
  // ones after it are still found.
  for (std::size_t open = line.find("<W!"); open != std::string::npos;
       open = line.find("<W!", open + 1)) {
    const std::size_t at = line.find('@', open);
    const std::size_t close = line.find('>', open);
    // An '@' beyond the '>' belongs to later text, and the lengths computed below would be wrong
    // for it.
    if (at == std::string::npos || close == std::string::npos || at > close) continue;
    const auto tag = parse_int(line.substr(open + 3, at - open - 3));
    std::string name = line.substr(at + 1, close - at - 1);
    if (name.starts_with('?')) name.erase(0, 1);
    if (tag) references.emplace(static_cast<Tag>(*tag), to_upper(name));
  }
}

// Where a line's end lies, to a tenth of a unit: enough to tell the models' points apart.
using Place = std::tuple<long long, long long, long long>;

// Two points count as one place when all three coordinates round to the same tenth: 12.34 and
// 12.31 both give 123, while 12.36 gives 124. Whole numbers make an exact key for the map, which
// raw doubles would not.
Place place_of(const Vec3& point) {
  constexpr double kPerUnit = 10;
  return {std::llround(point.x * kPerUnit), std::llround(point.y * kPerUnit),
          std::llround(point.z * kPerUnit)};
}

// The lines that meet `first` end to end, and those that meet them, in the order of the walk.
Tags chain_of_lines(Tag first) {
  // Files each line of the work part under both of its ends first, so that the walk finds the
  // neighbours of an end by one lookup instead of searching all lines again.
  std::map<Place, Tags> at_place;
  std::unordered_map<Tag, LineShape> shapes;
  for (const Tag line : work_part_objects(EntityType::kLine)) {
    const Curve curve = EVC_initialize(line);
    if (!curve.line()) continue;
    shapes.emplace(line, *curve.line());
    at_place[place_of(curve.line()->start)].push_back(line);
    at_place[place_of(curve.line()->end)].push_back(line);
  }
  Tags chain{first};
  std::unordered_set<Tag> seen{first};
  // The chain is also the queue of the walk and grows inside the loop, so it is read by index; an
  // iterator would not survive push_back.
  for (std::size_t next = 0; next < chain.size(); ++next) {
    // Throws for a tag that was not filed above, so the first line must be a line of the work
    // part.
    const LineShape& shape = shapes.at(chain[next]);
    for (const Vec3& end : {shape.start, shape.end}) {
      for (const Tag line : at_place[place_of(end)]) {
        // A line is also found at its own ends; the set keeps it from being added twice and lets
        // the walk end on a closed ring.
        if (seen.insert(line).second) chain.push_back(line);
      }
    }
  }
  return chain;
}

// The rows that the Logical Association dialog shows of an association: its name, its control
// and its targets under their headings.
TreeItem add_association_rows(const KXS::TL_tree_list& tree, Tag association) {
  const TreeItem top = add_row(tree, nullptr, ROUTE_logical_association_ask_name(association));
  const Tag condition = ROUTE_logical_association_ask_condition(association);
  // The inner call makes the heading row, which is then the parent of the row with the control's
  // text.
  add_row(tree, add_row(tree, top, "Control Entity"),
          KXS::Routing::GetSegmentParms(ROUTE_logical_condition_ask_control(condition)));
  const TreeItem heading = add_row(tree, top, "Target Entities");
  // An association without a regular action keeps its heading for targets, with no rows under it.
  if (const Tag action = ROUTE_logical_association_ask_regular_action(association)) {
    for (const Tag target : ROUTE_logical_action_ask_targets(action)) {
      add_row(tree, heading, KXS::Routing::CommonStockUtils::AskStockName(target));
    }
  }
  return top;
}

// A row of a tree that shows only its text.
class TextRow : public om::Stored<TextRow, KXS::KXTL_node> {};

}  // namespace

const KXS::TL_tree_list& tree_of_one_column(Tag& control, std::string_view title) {
  constexpr int kBeforeAllColumns = -1;
  constexpr int kColumnWidth = 200;
  const KXS::TL_tree_list& tree = MT_recreate_tree_control(control);
  tree.InsertColumn(kBeforeAllColumns, title, kColumnWidth);
  return tree;
}

TreeItem add_row(const KXS::TL_tree_list& tree, TreeItem parent, const std::string& text) {
  const TreeItem row = tree.InsertItem(parent, TreePosition::kLast,
                                       om::read<TextRow>(om::create(kNullTag, TextRow{})));
  // Column 0 has to exist already, as it does in a tree from tree_of_one_column.
  tree.SetText({row, 0}, text);
  return row;
}

Work undone(Work work) {
  return [work] {
    // The mark is set before the work, so that going back to it covers all that the work changed,
    // and is deleted only after it has served. All three steps run inside the closure, so their
    // time counts as part of the work.
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, kFloorMark);
    work();
    UNDO_KX_undo_to_mark_no_status(mark);
    UNDO_KX_delete_mark(mark);
  };
}

std::function<void(benchmark::State&)> timed_work(const std::string& model, const Builder& build,
                                                  std::function<Work(int)> work,
                                                  const std::string& application) {
  // Captures by copy, because the closure is run after the arguments that the references name may
  // be gone.
  return [=](benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    use_model(model, size, build, application);
    // Made after the model is in place, since making it may look up nicknames in that model, and
    // before the loop, so that the lookups are not timed.
    const Work once = work(size);
    for (auto _ : state) once();
  };
}

std::function<void(benchmark::State&)> timed_floor(const std::string& model, const Builder& build,
                                                   std::function<Work(int)> floor,
                                                   const std::string& application) {
  return timed_work(model, build, std::move(floor), application);
}

constexpr double kNumberSize = 0.125;

// A length report's number on an object in the graphics window.
void show_number(Tag object, int number) {
  DSS_TEMP_display_text(DSS_ask_label_position(ASSY_get_occ_in_work_occ(object)),
                        std::to_string(number), kNumberSize);
}

// What a length report in its summary leaves in the listing: its heading and its total.
void list_total(std::string_view heading, std::string_view label, double total) {
  // The heading and the body are built as two strings and listed in that order. The body is a line
  // with the label, " = " and the total, then a delimiter; only the label is put up for
  // translation.
  std::string header;
  ROUTE_add_info_header(header, heading);
  std::string text;
  ROUTE_add_info_newline(text);
  ROUTE_add_info_string(text, label, Translate::kYes);
  ROUTE_add_info_string(text, " = ", Translate::kNo);
  ROUTE_add_info_double(text, total);
  ROUTE_add_info_newline(text);
  ROUTE_add_info_delimiter(text);
  ROUTE_add_info_newline(text);
  listUIaddLine(header);
  listUIaddLine(text);
}

// Visits each segment of the chain in turn, from `first` at its free end, and answers the sum of
// their lengths.
template <typename Visit>
double walk_chain(Tag first, Visit visit) {
  const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(first);
  // The free end is the one where a single segment meets. A lone segment has two such ends and
  // starts from its start. From a segment in mid-chain, the walk would cover one side only.
  Tag from = ES_ROUTE_ask_rcp_segments(ends.start).size() == 1 ? ends.start : ends.end;
  double total = 0;
  for (Tag segment = first; segment != kNullTag;) {
    total += segment_length(segment);
    visit(segment);
    // The far end becomes the near end of the next segment, which keeps the walk from turning
    // back. The chain must be open, as nothing here notices a segment that was visited before.
    const Tag to = ES_ROUTE_ask_segment_end_objs(segment).opposite(from);
    segment = next_segment(segment, to);
    from = to;
  }
  return total;
}

Tag first_of_chain(int segments) { return nicknamed(formatted("chain_%d.1", segments)); }

// What Path Length shows of a chain: a walk from its free end that sums the lengths and numbers
// each segment that is not interior in the graphics window, and the total in the listing.
Work walk_summing_lengths(int segments) {
  return [first = first_of_chain(segments)] {
    DSS_refresh_display();
    int number = 0;
    const double total = walk_chain(first, [&number](Tag segment) {
      // Counts interior segments too, though they show no number: with the second of three
      // interior, the window shows 1 and 3.
      ++number;
      if (!ES_ROUTE_is_segment_interior(segment)) show_number(segment, number);
    });
    list_total("Path Length Report", "Total Path Length", total);
  };
}

Work walk_along_chain(int segments) {
  return [first = first_of_chain(segments)] {
    // Keeps the sum in use, so that the compiler cannot drop the walk as having no effect.
    benchmark::DoNotOptimize(walk_chain(first, [](Tag) {}));
  };
}

// What Stock Length shows of all stock: each stock's length, stated or measured, the stocks in
// order of length with each one's number on its body, and the total in the listing.
void show_stock_lengths(Tags stocks) {
  std::vector<double> lengths;
  lengths.reserve(stocks.size());
  double total = 0;
  for (const Tag stock : stocks) {
    const auto stated = KXS::Routing::AttributesManager::GetAttribute(stock, charx_title::kLength);
    // Measuring is done only for a stock that states no length.
    lengths.push_back(stated ? stated->GetReal() : ROUTE_compute_stock_length(stock));
    total += lengths.back();
  }
  // The two lists run in parallel, lengths[i] belonging to stocks[i], so they are handed over
  // together; the numbers below follow the order that this leaves.
  ROUTE_sort_lengths(stocks, lengths);
  for (int i = 0; i < std::ssize(stocks); ++i) {
    const Tags bodies = ROUTE_stock_ask_bodies(stocks[i]);
    // A stock with no body or several shows no number, but its place in the order is still
    // counted.
    if (bodies.size() == 1) show_number(bodies.front(), i + 1);
  }
  list_total("Stock Length Report", "Total Stock Length", total);
}

Work each_stock_length(int) {
  return [] {
    DSS_refresh_display();
    // The stocks are gathered on each pass, so finding them is part of the time.
    show_stock_lengths(work_part_objects(EntityType::kStock));
  };
}

std::function<Work(int)> walk_making_segments(const std::string& first) {
  return [first](int lines) {
    // The size completes the nickname: for "line" and 500 it is line_500.
    const Tag start = nicknamed(formatted("%s_%d", first, lines));
    return undone([start] {
      const Tag part = RM_ask_current_part();
      const auto control_points = unjournaled<VQOpen::Routing::ControlPointCollection>();
      constexpr auto kMerge = VQOpen::Routing::CheckExisting::kCheck;
      // The whole chain is gathered before the first segment is made, so the walk never runs over
      // a part that is being changed.
      for (const Tag line : chain_of_lines(start)) {
        // Parameters 0.0 and 1.0 are the two ends of the line. Both points are asked for with the
        // check for existing ones, as neighbouring lines share an end.
        const Tag from = control_points.CreateOnObject(part, line, 0.0, kMerge).rcp;
        const Tag to = control_points.CreateOnObject(part, line, 1.0, kMerge).rcp;
        ROUTE_create_segment_on_follow(line, from, to);
      }
    });
  };
}

Work markers_on_repeated_numbers(int) {
  return undone([] {
    std::unordered_map<std::string, Tags> by_number;
    for (const Tag component : work_part_objects(EntityType::kComponent)) {
      const std::string number = charx_text(ROUTE_AskAllCharx(component), kCounterAttribute);
      // Components without a number are left out; otherwise they would all count as repeats of one
      // empty number.
      if (!number.empty()) by_number[number].push_back(component);
    }
    for (const auto& [number, components] : by_number) {
      // Every member of a repeated group gets a marker: numbers 5, 5 and 7 give two markers, and
      // none for 7.
      if (components.size() < 2) continue;
      for (const Tag component : components) {
        PIP_UTL_create_conflict_marker("NUC", PIP_UTL_marker_position(component), number,
                                       "Non-unique Counter values", {number});
      }
    }
  });
}

Work report_lines(int) {
  return [] {
    // Gathers the ends of all runs once, so that each port needs one lookup instead of a search
    // through the runs. The text holds a comma of its own and fills two columns, start/end and
    // runid: run 7 gives "start of,7".
    std::unordered_map<Tag, std::string> run_ends;
    for (const Tag run : ROUTE_run_ask_runs_in_part(RM_ask_current_part())) {
      const std::string id = KXS::Routing::GetRunId(run);
      // try_emplace keeps the first entry, so an item at the start of one run and the end of the
      // same run is reported as a start, and an earlier run wins over a later one.
      for (const Tag item : ROUTE_run_ask_from_items(run))
        run_ends.try_emplace(item, "start of," + id);
      for (const Tag item : ROUTE_run_ask_to_items(run)) run_ends.try_emplace(item, "end of," + id);
    }
    const OpenedFile opened = CFI_open_file(kFloorReport, FileOpenMode::kReplace);
    CfiFile& file = *opened.file;
    file.write_line("NPS,start/end,runid,id,type,portid,portnam,connportid,connportnam");
    const auto write_ports = [&](Tag owner, const Tags& ports, const char* type) {
      for (const Tag port : ports) {
        const Tag connected = ROUTE_ask_port_connected_port(port);
        // Only a connected port is looked up among the run ends. For the others a lone comma
        // stands in below, which keeps the two columns empty and the row at nine.
        const auto end = connected ? run_ends.find(port) : run_ends.end();
        file.write_line(
            formatted("%s,%s,%u,%s,%u,%s,%s,%s", charx_text(ROUTE_AskAllCharx(port), "NPS"),
                      end == run_ends.end() ? "," : end->second, owner, type, port,
                      KXS::OM::UserObjectName(port), connected ? std::to_string(connected) : "",
                      connected ? KXS::OM::UserObjectName(connected) : ""));
      }
    };
    for (const Tag stock : work_part_objects(EntityType::kStock)) {
      std::string nps = charx_text(ROUTE_AskAllCharx(stock), "NPS");
      // A stock without an NPS of its own takes the one from its stock data.
      if (nps.empty())
        nps = charx_text(ROUTE_AskAllCharx(KXS::Routing::GetStockData(stock)), "NPS");
      file.write_line(formatted("%s,,,%u,Stock,,,,", nps, stock));
      write_ports(stock, ROUTE_ask_object_ports(stock), "StockPort");
    }
    for (const Tag component : work_part_objects(EntityType::kComponent)) {
      file.write_line(formatted("%s,,,%u,Component,,,,",
                                charx_text(ROUTE_AskAllCharx(component), "NPS"), component));
      write_ports(component, ROUTE_find_port_occs(component), "ComponentPort");
    }
  };
}

Work unreferenced_placeholders_removed(int) {
  return undone([] {
    // All notes are read before any attribute is judged, since a reference in the last note is
    // enough to keep a placeholder.
    std::set<std::pair<Tag, std::string>> references;
    for (const Tag annotation : work_part_objects(EntityType::kDraftingEntity)) {
      if (!ANN_is_text_annotation(annotation)) continue;
      for (const std::string& line : ANN_TEXT_ask_text(annotation))
        add_references(line, references);
    }
    for (const Tag component : work_part_objects(EntityType::kComponent)) {
      for (const auto& [title, value] : ROUTE_AskAllCharx(component)) {
        // A placeholder is a string that holds only its own title: for the title NPS, "[@NPS]".
        // This comparison heeds case; the one with the references does not.
        if (value.GetType() != CharxType::kString || value.GetString() != "[@" + title + "]") {
          continue;
        }
        // Tag and title must both match, so a reference to the same title on another component
        // does not keep this one.
        if (!references.contains({component, to_upper(title)})) {
          KXS::Routing::AttributesManager::RemoveAttribute(component, title);
        }
      }
    }
  });
}

Work counter_markers_deleted(int) {
  return undone([] {
    Tags markers;
    for (const Tag object : work_part_objects(EntityType::kDraftingEntity)) {
      if (KXS::OM::UserObjectName(object) == kCounterMarker) markers.push_back(object);
    }
    // The markers are collected first and handed over as one list, so a single update serves them
    // all.
    UPDATE_log_entities_to_delete(markers);
    UPDATE_do_update();
  });
}

Work one_association_made_and_all_deleted(int associations) {
  const Tag control = nicknamed(formatted("free_%d.1", associations));
  Tags targets;
  // Half as many targets as associations, rounded down: for 100, free0_100 to free49_100.
  for (int k = 0; k < associations / 2; ++k) {
    targets.push_back(nicknamed(formatted("free%d_%d", k, associations)));
  }
  return undone([control, targets] {
    const Tag part = RM_ask_current_part();
    Tag tree_control = kNullTag;
    const KXS::TL_tree_list& tree = tree_of_one_column(tree_control, "Name");
    std::vector<TreeItem> tops;
    for (const Tag association : ROUTE_ask_logical_associations(part)) {
      tops.push_back(add_association_rows(tree, association));
    }
    tops.push_back(add_association_rows(
        tree, ROUTE_create_logical_association(part, "LAO_0", control, targets, false)));
    for (const TreeItem top : tops) tree.DeleteItem(top);
    // The part is asked again, because the list read above dates from before LAO_0 was made.
    for (const Tag association : ROUTE_ask_logical_associations(part)) {
      ROUTE_delete_logical_association(association);
    }
    // The tree is a reference reached through this control, so its rows are deleted before the
    // control goes.
    MT_delete_tree_control(tree_control);
  });
}

}  // namespace bench
