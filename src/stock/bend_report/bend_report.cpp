// Bend Report: the dialog in which the user picks a stock and a format, and the listing it writes.
#include "stock/bend_report/bend_report.h"

#include <algorithm>
#include <optional>

#include "host/display/redraw.h"
#include "host/display/temporary.h"
#include "host/geometry/frames.h"
#include "host/part/context.h"
#include "host/routing/bends.h"
#include "host/routing/characteristics.h"
#include "host/routing/corners.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection.h"
#include "lumvar/highlighting.h"
#include "stock/bend_report/bend_formats.h"

namespace {

using bend_formats::Lines;

// Runs a dialog in which the user picks a segment or stock body, chooses a format and
// characteristics, and has the report listed. A pick passes through on_selection, which drops the
// former stock and then fills bends_ if the new one can be reported. The other methods depend on
// bends_: it decides what the characteristic list holds and whether Reverse, OK and Apply can be
// pressed. Reverse and the report read bends_ without testing it, so update_sensitivity must
// follow each change that may empty it. The text itself is built by bend_formats.
enum class Format { kXyz, kYbc, kMil98, kFif, kSupraVision };  // in the order of the menu

constexpr std::size_t kCharxLineBytes = 399;
constexpr double kBendLabelSize = 0.5;

CharxMap charx_of_stock_data(Tag stock) {
  return ROUTE_AskAllCharx(KXS::Routing::GetStockData(stock), CharxOption::kResolved);
}

// S-bends are B-curves too, but they have a corner that describes them, so they do not count as
// free form.
bool is_free_form(Tag segment) {
  return KXS::Routing::IsBCurveSegment(segment) && !ES_ROUTE_ask_segment_sbend_crnr(segment);
}

Lines characteristic_lines(Tag stock, const Labels& titles) {
  const CharxMap charx = charx_of_stock_data(stock);
  Lines lines;
  for (const std::string& title : titles) {
    // A title that the stock does not carry gives no line, so the result can be shorter than the
    // titles. With three titles of which one is missing, two lines come back, in the order of the
    // titles.
    if (!charx.contains(title)) continue;
    const std::string line = formatted("%s=%s", title, ROUTE_AskValueInCharx(charx, title));
    lines.push_back(truncated(line, kCharxLineBytes));
  }
  return lines;
}

double diameter_or_nominal_size(Tag stock) {
  if (const auto diameter = ROUTE_ask_stock_dia(stock)) return *diameter;
  const CharxMap charx = charx_of_stock_data(stock);
  // The order is the preference: OD is tried before NPS, and only when the stock gives no diameter
  // of its own. If neither is there the answer is 0, so SupraVision output is written in any case,
  // whereas FIF receives the missing diameter as such and refuses.
  for (const char* title : {"OD", "NPS"}) {
    if (const CharxValue* size = ROUTE_FindByTitleInCharx(charx, title)) return size->GetReal();
  }
  return 0.0;
}

bend_formats::Tube tube_of(const ROUTE_bend_segment_info_s& bends) {
  // Name and units both come from the work part, not from the part that holds the picked object.
  const Tag part = CONTEXT_ask_work_part();
  const std::string leaf = PART_get_leaf(PART_ask_filename_of_part(part)).leaf;
  return {PART_name_for_display(leaf, PartNameForm::kBare), PART_ask_units(part),
          ROUTE_bend_report_generate_xyz_report(bends)};
}

void list(const Lines& lines) { std::ranges::for_each(lines, listUIaddLine); }

void write_report(Format format, const ROUTE_bend_segment_info_s& bends, const Labels& titles) {
  using namespace bend_formats;
  const Lines charx = characteristic_lines(bends.stock, titles);
  listUIinit();
  // The three tables have the characteristics listed ahead of them. FIF carries them inside the
  // file as its comment record, so they must not be listed separately, and SupraVision has no
  // place for them.
  switch (format) {
    case Format::kXyz:
      list(charx);
      return list(xyz_table(ROUTE_bend_report_generate_xyz_report(bends)));
    case Format::kYbc:
      list(charx);
      return list(ybc_table(ROUTE_bend_report_generate_ybc_report(bends)));
    case Format::kMil98:
      list(charx);
      return list(mil98_table(ROUTE_bend_report_generate_mil98_report(bends)));
    case Format::kFif:
      return list(
          fif_file(tube_of(bends), ROUTE_ask_stock_dia(bends.stock), {titles.size(), charx}));
    case Format::kSupraVision:
      return list(supravision_file(tube_of(bends), diameter_or_nominal_size(bends.stock),
                                   ROUTE_compute_stock_length(bends.stock)));
  }
}

void number_the_bends(const ROUTE_bend_segment_info_s& bends) {
  // Clears the numbers of an earlier pick or direction. It has to come before the drawing, or it
  // would wipe the new ones as well.
  DSS_REFRSH_refresh_display();
  const ROUTE_bend_report_xyz_s points = ROUTE_bend_report_generate_xyz_report(bends);
  const Transform wcs = WCS_ask_frame();
  // The first and last points are the ends of the tube and get no number. With five points the
  // labels 1, 2 and 3 stand at points[1] to points[3], so label 1 belongs to row 2 of the XYZ
  // table.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    DSS_TEMP_display_text(wcs.point(points[i].position), formatted("%d", i), kBendLabelSize);
  }
}

class BendReportDialog {
 public:
  void run() {
    const HelpContext help{"route_bend_report"};
    const SelectionScope scope{Scope::kAnyInAssembly};
    // Runs however the dialog is left, by an exception too, so that no stock stays highlighted and
    // the selection list is released.
    const ScopeExit tidy_up{[this] {
      forget_stock();
      SEL_free_list(selection_.list);
    }};
    set_up_selection();
    mtDialogExtended(dialog_);
  }

 private:
  // Positions in the items of make_dialog. An item added or moved there needs the same change
  // here, or the calls by index reach the wrong one.
  enum Item { kFormat, kReverse, kSeparator, kCharxLabel, kCharxList, kSelection };

  Dialog make_dialog() {
    return {
        .title = "Bend Report",
        .cue = "Select segment or stock body",
        .items = {item::choice("Report Format",
                               {"Relative - XYZ", "Relative - YBC", "Absolute - MIL98C",
                                "Machine - FIF", "Machine - SupraVision"},
                               format_)
                      .on_change([this] { update_characteristic_list(); }),
                  item::button("Reverse Direction", [this] { reverse(); }).insensitive(),
                  item::separator(), item::label("Include Characteristics"),
                  item::multiple_list(""), item::selection(selection_)},
        .navigation = {.ok = NavState::kInsensitive, .apply = NavState::kInsensitive},
        .on_ok =
            [this] {
              report();
              return true;
            },
        .on_apply = [this] { report(); },
    };
  }

  void set_up_selection() {
    SEL_set_defaults(
        selection_, Gestures::kSingle,
        [](SelectionCandidate& candidate) {
          // Only objects that belong to a stock can be picked; the mask below narrows them further
          // to routing segments and solid bodies.
          return ROUTE_ask_object_stock(candidate.object) != kNullTag;
        },
        [this](const SelectionEvent& event) { on_selection(event); });
    SEL_enable_rm_types(selection_.mask, {EntityType::kSolid, EntityType::kComponent});
    SEL_enable_triples(selection_.mask, {{.detail = MaskDetail::kRoutingSegment},
                                         {EntityType::kSolid, kBodySubtype}});
  }

  void on_selection(const SelectionEvent& event) {
    // Comes first for every event, so that a deselection or a refused pick leaves no stock behind.
    // It also empties the characteristic list, without which update_characteristic_list would keep
    // the titles of the former stock.
    forget_stock();
    if (is_select(event.reason)) {
      keep_only_pick(event.object);
      take_stock_of(event.object);
    }
    update_sensitivity();
  }

  void keep_only_pick(Tag object) {
    // The pick is taken out before the list is freed, so that freeing does not touch it, and is
    // then put back as the only entry.
    SEL_find_and_remove_from_list(selection_.list, object);
    SEL_free_list(selection_.list);
    SEL_add_to_list(selection_.list, object);
  }

  void take_stock_of(Tag object) {
    auto bends = ROUTE_bend_report_get_segment_info(object);
    if (!bends) return;
    // One free-form segment is enough to refuse the whole stock. bends_ is still empty at this
    // point, so the buttons stay insensitive.
    if (std::ranges::any_of(ROUTE_stock_ask_segments(bends->stock), is_free_form)) {
      mtErrorDialog("Bend Report",
                    "Bend Report does not support Route BCurves except S-Bend type of Route "
                    "BCurves.\n");
      return;
    }
    bends_ = std::move(bends);
    UI_ROUTE_highlight_tag(bends_->stock);
    update_characteristic_list();
    number_the_bends(*bends_);
  }

  void forget_stock() {
    // The order matters: the highlight is removed while bends_ still names the stock, and the list
    // is emptied only once bends_ has been reset. With no stock held, this merely clears the list
    // and the display.
    if (bends_) UI_ROUTE_unhighlight_tag(bends_->stock);
    bends_.reset();
    update_characteristic_list();
    DSS_REFRSH_refresh_display();
  }

  // A list that is filled already stays as it is, with what the user has selected in it.
  void update_characteristic_list() {
    // SupraVision prints no characteristics, so its list is empty. Going back to another format
    // fills it again with all titles, but what was selected before is gone.
    if (!bends_ || format_ == Format::kSupraVision) return mtSetListItems(dialog_, kCharxList, {});
    if (!mtQueryList(dialog_, kCharxList).lines.empty()) return;

    Labels titles;
    for (const auto& [title, value] : charx_of_stock_data(bends_->stock)) titles.push_back(title);
    mtSetListItems(dialog_, kCharxList, titles);
  }

  void update_sensitivity() {
    mtChangeItemSensitivity(dialog_, kReverse, bends_.has_value());
    mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, bends_.has_value());
    mtChangeNavButtonSensitivity(dialog_, NavButton::kApply, bends_.has_value());
  }

  void reverse() {
    // The stock remains the same, so its highlight and the characteristic list need no update;
    // only the numbers are drawn anew, as they now count from the other end.
    bends_ = ROUTE_bend_report_reverse_direction(*bends_);
    number_the_bends(*bends_);
  }

  void report() const {
    // The selection is read at the moment of the report, so each Apply uses what is selected then.
    write_report(format_, *bends_, mtQueryList(dialog_, kCharxList).selected_lines);
  }

  Format format_ = Format::kXyz;
  std::optional<ROUTE_bend_segment_info_s> bends_;  // of the selected stock
  GraphicsSelection selection_;
  // Must stay below format_ and selection_: make_dialog uses both, and members are initialised in
  // the order of their declaration.
  Dialog dialog_ = make_dialog();
};

}  // namespace

void route_bend_report() { BendReportDialog{}.run(); }
