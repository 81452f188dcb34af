// The loaded application views, the current one, and their readers.
#include "routing/site/application_view.h"

#include <algorithm>
#include <ranges>

#include "host/system/errors.h"

namespace {

using host::view_or_defaults;

// Owns the loaded views and hands out raw pointers to them, which hold until
// ROUTE_unload_application_view destroys the view. Readers pass their view through
// view_or_defaults, so null reads as a default-built view, while setters of a view's values pass
// it through required, which raises on null. Loading a view does not make it current;
// ROUTE_set_current_app_view does that and tells the listeners.
std::vector<std::unique_ptr<AppView>> loaded_views;
AppView* current = nullptr;
std::function<void(const std::string&)> show_loader_status;

AppView& required(AppView* view) {
  // The next line dereferences the pointer, so this relies on ERROR_raise not returning.
  if (!view) ERROR_raise(ErrorCode::kRouteNoApplicationView);
  return *view;
}

}  // namespace

namespace host {

const AppView& view_or_defaults(const AppView* view) {
  // One shared instance, built at the first call and kept to the end of the program, so references
  // into it stay valid.
  static const AppView defaults;
  return view ? *view : defaults;
}

const AppView& current_view() { return view_or_defaults(current); }

AppView& edit_current_view() { return required(current); }

const AppView* latest_view() {
  // The condition groups as (current || empty), so back() is not reached on an empty list, and
  // current is then null as the answer.
  return current || loaded_views.empty() ? current : loaded_views.back().get();
}

AppView* find_loaded_view(const std::string& file) {
  // Searched from the newest back, so of two loads of the same file the later one is found.
  for (const auto& view : loaded_views | std::views::reverse) {
    if (view->file == file) return view.get();
  }
  return nullptr;
}

std::vector<std::string> other_titles_for(std::string_view title) {
  std::vector<std::string> titles;
  // Both sides of each pair are tested, and only direct partners count: with the pairs A-B and
  // B-C, A gives B, while B gives C and A in the order of the pairs.
  for (const auto& [first, synonym] : current_view().synonyms) {
    if (equals_ignoring_case(first, title)) titles.push_back(synonym);
    if (equals_ignoring_case(synonym, title)) titles.push_back(first);
  }
  return titles;
}

}  // namespace host

void EPLIB_register_status_func(std::function<void(const std::string&)> show_status) {
  show_loader_status = std::move(show_status);
}

// A fault is in the system log already: the error that tells it logs it.
AppView* ROUTE_load_application_view(const std::string& file) {
  // The list holds pointers, so a view stays at its address while the list grows. Loading a file
  // again adds a second view beside the first.
  loaded_views.push_back(host::read_application_view(file));
  AppView* view = loaded_views.back().get();
  // The receiver is tested as well as the count, because calling an empty std::function throws.
  if (const int failed = ROUTE_ask_app_view_failed_expressions(view);
      failed && show_loader_status) {
    show_loader_status(formatted("Loaded %s with %d faulty filter(s)", view->name, failed));
  }
  return view;
}

void ROUTE_unload_application_view(AppView* view) {
  // Must come before the erase: listeners then run while the old view still exists, and current is
  // not left pointing to a destroyed one. A pointer that is not in the list erases nothing.
  if (view && view == current) ROUTE_set_current_app_view(nullptr);
  std::erase_if(loaded_views, [&](const auto& loaded) { return loaded.get() == view; });
}

int ROUTE_ask_app_view_failed_expressions(const AppView* view) {
  const AppView& data = view_or_defaults(view);
  int failed = 0;
  // The filters for a run's attributes are not counted. Two unparsed filters in disciplines and
  // one in specifications give 3; a null view has no selections and gives 0.
  for (const auto* selections : {&data.disciplines, &data.specifications}) {
    for (const host::LibrarySelection& selection : *selections) {
      for (const host::Filter& filter : selection.filters) failed += filter.is_parsed() ? 0 : 1;
    }
  }
  return failed;
}

AppView* ROUTE_ask_current_app_view() { return current; }

void ROUTE_set_current_app_view(AppView* view) {
  // The new view is stored before the reason fires, so listeners that ask for the current view get
  // the new one. Setting the same view again fires nothing.
  if (std::exchange(current, view) != view) ROUTE_app_view_changed_reason().fire();
}

CallbackReason<>& ROUTE_app_view_changed_reason() {
  // Built at first use, so callbacks can be registered even while other static objects are being
  // initialised.
  static CallbackReason<> reason;
  return reason;
}

CallbackReason<AppView*>& ROUTE_disc_changed_reason() {
  static CallbackReason<AppView*> reason;
  return reason;
}

std::vector<std::string> ROUTE_ask_app_view_disciplines(const AppView* view) {
  std::vector<std::string> names;
  for (const auto& discipline : view_or_defaults(view).disciplines)
    names.push_back(discipline.name);
  return names;
}

std::string ROUTE_ask_app_view_discipline(const AppView* view, int index) {
  const auto& disciplines = view_or_defaults(view).disciplines;
  // An index outside the list, such as kNoDiscipline, gives an empty name instead of the error
  // that the setter raises.
  return index >= 0 && index < std::ssize(disciplines) ? disciplines[index].name : "";
}

void ROUTE_set_app_view_current_discipline(AppView* view, int index) {
  // kNoDiscipline itself is accepted, which leaves the view without a current discipline. The call
  // of required also guards the plain dereference of view below.
  if (index < kNoDiscipline || index >= std::ssize(required(view).disciplines)) {
    ERROR_raise(ErrorCode::kInvalidArgument, formatted("There is no discipline %d", index));
  }
  view->current_discipline = index;
}

ROUTE_chain_input_s& ROUTE_ask_app_view_chain_data(AppView* view) {
  // Unlike the readers this returns a modifiable reference, so all callers without a view share
  // one object: what one writes there the next one reads.
  static ROUTE_chain_input_s without_view;
  return view ? view->chaining : without_view;
}

void ROUTE_set_app_view_part_layer(AppView* view, int layer) { required(view).part_layer = layer; }

void ROUTE_SetDefaultElbowPartDescriptor(AppView* view, const CharxMap& elbow) {
  required(view).default_elbow = elbow;
}

CharxMap ROUTE_AskDefaultElbowPartDescriptor(const AppView* view) {
  const AppView& data = view_or_defaults(view);
  // A map set by ROUTE_SetDefaultElbowPartDescriptor wins over the identifier. The library is
  // searched only when the map is empty and an identifier is given; an identifier that is not
  // found gives an empty map.
  if (!data.default_elbow.empty() || data.default_elbow_identifier.empty())
    return data.default_elbow;
  const auto* node =
      data.library[host::LibraryTree::kParts].root.FindByIdentifier(data.default_elbow_identifier);
  return node ? node->GetCharacteristics() : CharxMap{};
}

// The plain readers: one row each, with the member that it answers.
#define VIEW_READER(function, member) \
  decltype(AppView{}.member) function(const AppView* view) { return view_or_defaults(view).member; }

// The decltype yields the member's declared type, so each reader returns a copy that later changes
// to the view do not reach.
VIEW_READER(ROUTE_AskAppViewPartOptionalCharx, part_titles.optional)
VIEW_READER(ROUTE_AskAppViewPartRequiredCharx, part_titles.required)
VIEW_READER(ROUTE_ask_app_view_add_points_to_spline_on_subdivide, add_points_on_subdivide)
VIEW_READER(ROUTE_ask_app_view_bom_format_part, bom_format_part)
VIEW_READER(ROUTE_ask_app_view_confirm_branch_sel, confirm_branch_selection)
VIEW_READER(ROUTE_ask_app_view_create_smart_rcps, smart_control_points)
VIEW_READER(ROUTE_ask_app_view_create_tangency_between_splines, tangent_splines)
VIEW_READER(ROUTE_ask_app_view_current_discipline, current_discipline)
VIEW_READER(ROUTE_ask_app_view_curves, curves)
VIEW_READER(ROUTE_ask_app_view_default_elbow_node_identifier, default_elbow_identifier)
VIEW_READER(ROUTE_ask_app_view_default_stock_offset_exp, stock_offset_expression)
VIEW_READER(ROUTE_ask_app_view_flow_arrow_prefs, flow_arrow)
VIEW_READER(ROUTE_ask_app_view_invalid_sequence_chars, invalid_sequence_characters)
VIEW_READER(ROUTE_ask_app_view_merge_dup_rcps, merge_duplicates)
VIEW_READER(ROUTE_ask_app_view_name, name)
VIEW_READER(ROUTE_ask_app_view_part_layer, part_layer)
VIEW_READER(ROUTE_ask_app_view_simplify_deletes_overstock, simplify_deletes_overstock)
VIEW_READER(ROUTE_ask_app_view_solver_pref, port_placement)
VIEW_READER(ROUTE_ask_app_view_sr_stock_translucency, space_reservation_translucency)
VIEW_READER(ROUTE_ask_app_view_synonyms, synonyms)
