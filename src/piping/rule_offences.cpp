// Rule offences: the user walks through the markers that the piping rules left in the work part,
// one category of rule at a time, and looks at them again or removes them.
#include <algorithm>
#include <vector>

#include "host/display/highlight.h"
#include "host/geometry/annotation_text.h"
#include "host/geometry/update.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/piping.h"
#include "host/system/help.h"
#include "host/system/objects.h"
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

// The markers of each prefix, in the order of the prefixes, from one walk of the part's drafting
// entities: each entity's name is read once, whichever prefix it may carry.
std::vector<MarkerList> find_markers_by_prefix(const std::vector<std::string_view>& prefixes) {
  std::vector<MarkerList> found(prefixes.size());
  std::vector<std::string> names;
  for (const std::string_view prefix : prefixes) {
    names.push_back(std::string{kConflictMarkerName} + std::string{prefix});
  }
  for (const Tag object :
       ES_cycle_entities_by_type(RM_ask_current_part(), EntityType::kDraftingEntity)) {
    if (!ANN_is_text_annotation(object)) continue;
    const std::string name = KXS::OM::UserObjectName(object);
    const auto named = std::ranges::find_if(names, [&](const std::string& marker_name) {
      return !marker_name.empty() && equals_ignoring_case(name, marker_name);
    });
    if (named == names.end()) continue;
    if (RM_ask_entity_subtype(object) != static_cast<int>(AnnotationKind::kLabel)) continue;
    const auto at = static_cast<std::size_t>(named - names.begin());
    const std::string_view prefix = prefixes[at];
    const std::vector<std::string> lines = ANN_TEXT_ask_text(object);
    if (lines.empty()) continue;
    const std::string& first = lines.front();
    if (TEXT_is_nequal(first, prefix, prefix.size())) continue;
    found[at].markers.push_back(object);
    found[at].entries.push_back(first.substr(0, first.empty() ? 0 : first.size() - 1));
  }
  return found;
}

}  // namespace

MarkerList piping_offences_find_markers(std::string_view prefix) {
  if (prefix.empty()) return {};
  return std::move(find_markers_by_prefix({prefix}).front());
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
  // The markers of every category are found once, as the dialog opens: nothing but the dialog
  // removes them while it is open.
  void open_on_first_category() {
    std::vector<std::string_view> prefixes;
    for (const Category& category : kCategories) prefixes.emplace_back(category.prefix);
    found_ = find_markers_by_prefix(prefixes);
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

  // The category's markers that the dialog has not removed.
  void fill_errors() {
    MarkerList& found = found_.at(category_);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < found.markers.size(); ++k) {
      if (!om::is_alive(found.markers[k])) continue;
      found.markers[kept] = found.markers[k];
      if (kept != k) found.entries[kept] = std::move(found.entries[k]);
      ++kept;
    }
    found.markers.resize(kept);
    found.entries.resize(kept);
    markers_ = found.markers;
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
    found_.clear();
  }

  Dialog dialog_;
  int category_ = 0;
  int error_ = kNoError;
  Tags markers_;
  std::vector<MarkerList> found_;  // by category
};

}  // namespace

Response route_piping_rule_offences() { return OffencesDialog{}.run(); }
