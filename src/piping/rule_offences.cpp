// Rule offences: the user walks through the markers that the piping rules left in the work part,
// one category of rule at a time, and looks at them again or removes them.
#include <algorithm>

#include "host/display/highlight.h"
#include "host/geometry/annotation_text.h"
#include "host/geometry/update.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/piping.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "lumvar/view.h"
#include "piping/piping_offences.h"

namespace {

struct Category {
  const char* name;
  const char* prefix;
};

constexpr Category kCategories[] = {
    {"Non-Run Stock or Component Parts", "RLO"}, {"Inconsistent Run Attributes", "IRA"},
    {"Non-unique Counter Attributes", "NUC"},    {"Incompatible Connections", "CMM"},
    {"Nominal Size Conflicts", "MNS"},
};

enum Item {
  kCategoryLabel,
  kCategoryChoice,
  kErrorsLabel,
  kErrorsList,
  kActionLabel,
  kActions,
  kRemoveAll,
};

enum Action { kZoom, kCenter, kShow, kRemove };

constexpr int kNoError = -1;

// `name` is that of the category's markers. The name comes before the subtype, which reads the
// object itself: most drafting entities are passed over with the name alone.
bool is_marker_named(Tag object, std::string_view name) {
  return ANN_is_text_annotation(object) &&
         equals_ignoring_case(KXS::OM::UserObjectName(object), name) &&
         RM_ask_entity_subtype(object) == static_cast<int>(AnnotationKind::kLabel);
}

}  // namespace

MarkerList piping_offences_find_markers(std::string_view prefix) {
  MarkerList found;
  if (prefix.empty()) return found;
  const std::string name = std::string{kConflictMarkerName} + std::string{prefix};
  for (const Tag object :
       ES_cycle_entities_by_type(RM_ask_current_part(), EntityType::kDraftingEntity)) {
    if (!is_marker_named(object, name)) continue;
    const std::vector<std::string> lines = ANN_TEXT_ask_text(object);
    if (lines.empty()) continue;
    const std::string& first = lines.front();
    if (TEXT_is_nequal(first, prefix, prefix.size())) continue;
    found.markers.push_back(object);
    found.entries.push_back(first.substr(0, first.empty() ? 0 : first.size() - 1));
  }
  return found;
}

void piping_offences_compact(Tags& markers) { std::erase(markers, kNullTag); }

namespace {

class OffencesDialog {
 public:
  Response run() {
    const HelpContext help{"route_piping_rule_offences"};
    dialog_.title = "Rule offences";
    dialog_.cue = "Select an error category to evaluate";
    Labels names;
    for (const Category& category : kCategories) names.emplace_back(category.name);
    dialog_.items = {
        item::label("Select an error category:"),
        item::choice("Categories", names, category_).on_change([this] { choose_category(); }),
        item::label("Select one of the errors found:"),
        item::single_list("", {}, [this](const ListEvent& event) { on_list(event); }),
        item::label("Specify action for the selected error:"),
        item::button_row({"Zoom", "Center", "Show", "Remove"},
                         [this](int action) { act(static_cast<Action>(action)); })
            .insensitive(),
        item::button("Remove all rule violation labels", [this] { remove_all(); }).insensitive(),
    };
    dialog_.on_start = [this] { open_on_first_category(); };
    dialog_.on_end = [this] { close(); };
    return mtDialogExtended(dialog_);
  }

 private:
  void open_on_first_category() {
    category_ = 0;
    error_ = kNoError;
    fill_errors();
  }

  void choose_category() {
    unhighlight_selected();
    error_ = kNoError;
    mtChangeItemSensitivity(dialog_, kActions, false);
    mtChangeItemSensitivity(dialog_, kRemoveAll, false);
    fill_errors();
  }

  void fill_errors() {
    MarkerList found = piping_offences_find_markers(kCategories[category_].prefix);
    markers_ = std::move(found.markers);
    mtSetListItems(dialog_, kErrorsList, found.entries);
    mtChangeItemSensitivity(dialog_, kRemoveAll, !markers_.empty());
  }

  void on_list(const ListEvent& event) {
    if (event.kind != ListEvent::Kind::kSelected) return;
    mtChangeItemSensitivity(dialog_, kActions, true);
    unhighlight_selected();
    error_ = event.position;
    DSS_HILT_highlight_object(selected());
  }

  Tag selected() const { return error_ == kNoError ? kNullTag : markers_.at(error_); }

  void unhighlight_selected() {
    if (error_ != kNoError && selected() != kNullTag) DSS_HILT_unhighlight_object(selected());
  }

  void act(Action action) {
    const Tag marker = selected();
    if (marker == kNullTag) return;
    switch (action) {
      case kZoom:
        return zoom(marker);
      case kCenter:
        return UI_ROUTE_center_routing_objects(1, &marker);
      case kShow:
        return show(marker);
      case kRemove:
        return remove(marker);
    }
  }

  static void zoom(Tag marker) {
    UI_ROUTE_center_routing_objects(1, &marker);
    UI_ROUTE_fit_routing_objects(1, &marker);
  }

  static void show(Tag marker) {
    zoom(marker);
    const std::vector<std::string> text = ANN_TEXT_ask_text(marker);
    const CharxMap charx = ROUTE_AskAllCharx(marker);
    if (charx.empty()) return;
    std::vector<std::string> lines;
    for (auto entry = std::next(charx.begin()); entry != charx.end(); ++entry) {
      lines.push_back(entry->second.GetString());
    }
    const std::string first = text.empty() ? std::string{} : text.front();
    mtInformationDialog(formatted("%s:  %s", first, charx.begin()->second.GetString()), lines,
                        {{"OK", Response::kOk}});
  }

  void remove(Tag marker) {
    DSS_HILT_unhighlight_object(marker);
    UPDATE_log_entity_to_delete(marker);
    UPDATE_do_update();
    const int position = error_;
    markers_[position] = kNullTag;
    mtDeleteFromListItem(dialog_, kErrorsList, {position});
    error_ = kNoError;
    mtChangeItemSensitivity(dialog_, kActions, false);
    piping_offences_compact(markers_);
    if (markers_.empty()) mtChangeItemSensitivity(dialog_, kRemoveAll, false);
  }

  void remove_all() {
    unhighlight_selected();
    UPDATE_log_entities_to_delete(markers_);
    UPDATE_do_update();
    markers_.clear();
    mtSetListItems(dialog_, kErrorsList, {});
    error_ = kNoError;
    mtChangeItemSensitivity(dialog_, kActions, false);
    mtChangeItemSensitivity(dialog_, kRemoveAll, false);
  }

  void close() {
    unhighlight_selected();
    error_ = kNoError;
    markers_.clear();
  }

  Dialog dialog_;
  int category_ = 0;
  int error_ = kNoError;
  Tags markers_;
};

}  // namespace

Response route_piping_rule_offences() { return OffencesDialog{}.run(); }
