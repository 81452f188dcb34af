// Pass Piping Attributes: the user selects a component or a segment, may first correct the
// nominal sizes at a component's piping ports, and the routing model hands the attributes on to
// the connected piping objects.
#include <cmath>
#include <variant>

#include "framework/services/undo_marks.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/piping.h"
#include "host/routing/piping_labels.h"
#include "host/ui/dialog.h"
#include "host/ui/tree_list.h"
#include "piping/expression_fields.h"
#include "piping/object_selection.h"
#include "piping/piping_tools.h"
#include "piping/value_list.h"

namespace {

// Repeats a selection until it ends in passing the attributes on or in leaving the command, with a
// dialog in between for a component that has sizes to edit. A size travels as a variant whose type
// comes from the stored characteristic, and parsing, comparing and writing back keep to that type.
// The dialog edits a local list, and only entries that differ from a copy made beforehand reach
// the model. Response 0 stands for nothing to edit and leads on just as OK does.
constexpr double kRealTolerance = 1e-10;
constexpr int kValueColumnWidth = 62;

using SizeValue = std::variant<int, double, std::string>;

struct NominalSize {
  std::string name;  // the prefix and the port's number
  SizeValue value;
};

// Only the first entry of the map counts. An empty map or a value of another type becomes the real
// number 0.0, so the user then edits a real.
SizeValue size_value_of(const CharxMap& size) {
  if (size.empty()) return 0.0;
  const CharxValue& value = size.begin()->second;
  switch (value.GetType()) {
    case CharxType::kInteger:
      return value.GetInteger();
    case CharxType::kReal:
      return value.GetReal();
    case CharxType::kString:
      return value.GetString();
    default:
      return 0.0;
  }
}

std::string text_of(const SizeValue& value) {
  if (const int* whole = std::get_if<int>(&value)) return formatted("%d", *whole);
  // With six decimals, 0.12345678 is shown as 0.123457; the rounding stays on screen unless the
  // user edits the field.
  if (const double* real = std::get_if<double>(&value)) return formatted("%f", *real);
  return std::get<std::string>(value);
}

// Both values must hold the same type, or std::get throws; parsed() sees to that. Reals no more
// than 1e-10 apart count as equal, and so do strings that differ only in case: "dn50" typed over
// "DN50" is not written.
bool is_changed(const SizeValue& before, const SizeValue& after) {
  if (const double* real = std::get_if<double>(&before)) {
    return std::abs(*real - std::get<double>(after)) > kRealTolerance;
  }
  if (const std::string* text = std::get_if<std::string>(&before)) {
    return !equals_ignoring_case(*text, std::get<std::string>(after));
  }
  return before != after;
}

CharxValue charx_of(const SizeValue& value) {
  return std::visit([](const auto& held) { return CharxValue{held}; }, value);
}

// The value that a field's text gives an entry of its type; nothing, after telling the user, when
// the text gives none.
std::optional<SizeValue> parsed(const std::string& text, const SizeValue& like) {
  // The type held by `like` chooses the check and the type of the result, so an edit never turns a
  // string size into a number or an integer into a real.
  if (std::holds_alternative<std::string>(like)) {
    if (!piping_validate_expression(text)) return std::nullopt;
    return text;
  }
  if (std::holds_alternative<int>(like)) {
    const std::optional<std::string> whole = piping_counter_field_value(text);
    if (!whole) return std::nullopt;
    return parse_int(*whole).value_or(0);
  }
  const std::optional<double> real = piping_real_field_value(text);
  if (!real) return std::nullopt;
  return *real;
}

class NominalSizesDialog {
 public:
  // The sizes are changed in place as the user edits, whatever response ends the dialog, so the
  // caller needs its own copy to compare with.
  explicit NominalSizesDialog(std::vector<NominalSize>& sizes) : sizes_{sizes} {}

  Response run() {
    dialog_ = {.title = "Route Piping Pass",
               .cue = "Edit Nominal Sizes",
               .items = {item::tree(tree_control_),
                         item::text("NPS Value", field_).on_change([this] { edit(); })},
               .on_start = [this] { build_tree(); },
               .on_end = [this] { delete_tree(); }};
    Response response = Response::kApply;
    while (response == Response::kApply) {
      response = mtDialogExtended(dialog_);
      // edit() fills `pending_` before it ends the dialog with Apply. The value goes to the
      // selected row here, and the dialog then opens again with a rebuilt tree.
      if (response == Response::kApply && selected_ != kNullTag) {
        sizes_.at(selected_ - 1).value = *pending_;
      }
    }
    return response;
  }

 private:
  void build_tree() {
    tree_ = &create_value_list(this, tree_control_, "NPS NAME",
                               [this](Tag key, NodeEvent event) { on_node_event(key, event); });
    tree_->add_column(nat110("NPS VALUE"), kValueColumnWidth);
    for (std::size_t row = 0; row < sizes_.size(); ++row) {
      // Row keys are the index plus 1, which keeps the null tag free to mean no selection.
      tree_->add_row({.key = static_cast<Tag>(row + 1),
                      .texts = {sizes_[row].name, text_of(sizes_[row].value)}});
    }
    if (selected_ != kNullTag) tree_->set_node_selected(selected_, true);
  }

  void delete_tree() {
    tree_ = nullptr;
    MT_delete_tree_control(tree_control_);
  }

  void on_node_event(Tag key, NodeEvent event) {
    if (event == NodeEvent::kDeselected && key == selected_) selected_ = kNullTag;
    if (event != NodeEvent::kSelected) return;
    selected_ = key;
    // The text shows the type: an integer size of 4 appears as "4", a real one as "4.000000".
    field_ = text_of(sizes_.at(key - 1).value);
    shown_ = field_;
  }

  void edit() {
    // With no row selected the text is still checked, as a real, but it is stored nowhere and the
    // dialog stays open.
    const SizeValue like = selected_ == kNullTag ? SizeValue{0.0} : sizes_.at(selected_ - 1).value;
    pending_ = parsed(field_, like);
    if (!pending_) {
      // Refused text gives way to the last text that was accepted or loaded from a row.
      field_ = shown_;
      return;
    }
    shown_ = field_;
    if (selected_ != kNullTag) mtEndDialog(dialog_, Response::kApply);
  }

  std::vector<NominalSize>& sizes_;
  Dialog dialog_;
  Tag tree_control_ = kNullTag;
  const EasyTree* tree_ = nullptr;
  Tag selected_ = kNullTag;  // the row's place, from 1
  std::string field_;
  std::string shown_;
  std::optional<SizeValue> pending_;
};

// Nothing to edit answers 0.
Response piping_pass_edit_component(Tag object, const PipingPassSettings& settings) {
  // The dialog is skipped for an object that is no part occurrence, and for one that already
  // carries the component attribute named in the settings.
  if (!OCC_is_part_occurrence(object)) return response_of(0);
  if (ROUTE_FindCharxByTitle(object, settings.component_attribute)) return response_of(0);
  std::vector<NominalSize> sizes;
  for (const Tag port : ROUTE_piping_pass_get_nodes(object)) {
    const NodeNameIndex index = PIP_UTL_get_node_name_index(port, settings.port_name_prefix);
    if (!index.is_piping_port) continue;
    const CharxMap size = PIP_UTL_get_node_nominal_size(object, port, settings.size_prefix,
                                                        settings.port_name_prefix);
    // The name serves as the row's label and later as the title written to the model; the prefix
    // "NPS" and port index 2 give "NPS2".
    sizes.push_back({formatted("%s%d", settings.size_prefix, index.index), size_value_of(size)});
  }
  if (sizes.empty()) return response_of(0);
  // Taken before the dialog runs, because the dialog changes `sizes` itself.
  const std::vector<NominalSize> before = sizes;
  const Response answer = NominalSizesDialog{sizes}.run();
  // Cancel and Back lose the edits here, since `sizes` is local and nothing has been written yet.
  if (answer != Response::kOk) return answer;
  for (std::size_t entry = 0; entry < sizes.size(); ++entry) {
    if (!is_changed(before[entry].value, sizes[entry].value)) continue;
    // Each changed size goes to the model in a call of its own.
    ROUTE_piping_pass_manage_node_nominal_size(object,
                                               {{sizes[entry].name, charx_of(sizes[entry].value)}});
  }
  return answer;
}

}  // namespace

void route_piping_pass_attributes() {
  if (!ROUTE_piping_pass_init_settings()) return;
  const PipingPassSettings settings = ROUTE_piping_pass_ask_settings();
  // One mark serves all passes of the loop, so a return by Back does not set another.
  const MarkId mark = set_visible_undo_mark("Pass Piping Attributes");
  while (true) {
    const PipingSelection selection = piping_select_objects(
        "Component or segment selection", "Select a component or a segment", Scope::kWorkPart);
    if (selection.response == ClassSelectionResponse::kCancel) UNDO_KX_delete_mark(mark);
    if (selection.response != ClassSelectionResponse::kOk || selection.objects.empty()) return;
    // Only the first selected object is offered for editing, whereas the attributes are passed on
    // for the whole selection.
    const Response answer = piping_pass_edit_component(selection.objects.front(), settings);
    if (answer == response_of(0) || answer == Response::kOk) {
      ROUTE_pass_attributes_callback(selection.objects);
    }
    if (answer == Response::kCancel) UNDO_KX_delete_mark(mark);
    // Back from the sizes dialog leads to a new selection; each other answer ends the command.
    if (answer != Response::kBack) return;
  }
}
