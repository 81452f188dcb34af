// Edit Characteristics. While the dialog runs every value is held as text, and gets its type back
// when it is applied.
#include "stock/characteristics/edit_characteristics.h"

#include <algorithm>
#include <cstdlib>

#include "framework/services/highlighting.h"
#include "framework/services/picking.h"
#include "host/geometry/update.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/design_rules.h"
#include "host/routing/placement.h"
#include "host/routing/route_objects.h"
#include "host/routing/stock.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection.h"

namespace {

// Runs the dialog that edits the characteristics and the route level a group of objects has in
// common. The values are read once into a Form; one copy is kept for Reset, and the other is what
// the dialog items edit. A loop shows the dialog, answers a pick or a button by changing the form,
// and shows it again until a response ends it. OK checks the texts, turns them into typed values,
// stores these on the objects, sets the level and updates what that changed. Back and Cancel end
// it without storing anything.
constexpr char kMessageTitle[] = "Edit Characteristics";
constexpr Scope kScope = Scope::kWorkPartAndBelow;

struct Field {
  std::string title;
  CharxType type;
  std::string text;
};

struct Form {
  std::vector<Field> required;
  std::vector<Field> optional;
  std::string route_level;
  // The objects' levels differ, and the user has not asked to clear them.
  bool has_mixed_levels = false;
};

bool is_part(Tag object) { return RM_ask_entity_type(object) == EntityType::kComponent; }
bool is_stock(Tag object) { return RM_ask_entity_type(object) == EntityType::kStock; }

std::vector<Field> fields_of(const CharxMap& charx) {
  std::vector<Field> fields;
  for (const auto& [title, value] : charx)
    fields.push_back({title, value.GetType(), value.GetString()});
  return fields;
}

// Needs at least one object. The first one decides whether characteristics are asked for at all;
// for another kind of object the form has just a route level. With levels "A" and "B" that field
// opens empty and the flag is set; with "A" and "A" it opens as "A".
Form read_form(std::span<const Tag> objects) {
  const Tag first = objects.front();
  const bool can_have_charx =
      is_part(first) || is_stock(first) || RM_ask_entity_type(first) == EntityType::kSolid;
  const CommonCharx common = can_have_charx ? ROUTE_AskCommonCharx(objects) : CommonCharx{};

  const std::string level = ROUTE_ask_object_tile(first);
  const bool mixed = std::ranges::any_of(
      objects, [&](Tag object) { return ROUTE_ask_object_tile(object) != level; });
  return {fields_of(common.required), fields_of(common.optional), mixed ? "" : level, mixed};
}

void clear(Form& form) {
  for (Field& field : form.required) field.text.clear();
  for (Field& field : form.optional) field.text.clear();
  form.route_level.clear();
  // From here on an empty level is the user's wish, and set_route_level writes it instead of
  // leaving the differing levels alone.
  form.has_mixed_levels = false;
}

// Fills in fields that the form already has; none is added, and one whose title is not found keeps
// its text and type.
void take_values(std::vector<Field>& fields, const CharxMap& from) {
  for (Field& field : fields) {
    if (const CharxValue* value = ROUTE_FindByTitleInCharx(from, field.title)) {
      field.text = value->GetString();
    }
  }
}

void inherit(Form& form, Tag reference) {
  const CommonCharx values = ROUTE_AskCommonCharx({&reference, 1});
  // Taken before the error is looked at, so the level is inherited even when the characteristics
  // are not.
  form.route_level = ROUTE_ask_object_tile(reference);
  if (values.error == ErrorCode::kOk) {
    take_values(form.optional, values.optional);
    take_values(form.required, values.required);
  } else if (values.error == ErrorCode::kRouteNoRequiredCharx) {
    mtInformationDialog(kMessageTitle,
                        "The reference object has not been assigned any required\n"
                        "characteristics defined in the current application view.");
  }
}

// A number need only begin the text: "12abc" is 12.
bool is_readable(const Field& field) {
  const char* start = field.text.c_str();
  char* end = nullptr;
  if (field.type == CharxType::kInteger) std::strtol(start, &end, 10);
  if (field.type == CharxType::kReal) std::strtod(start, &end);
  // Neither conversion runs for the other types, so end stays null, differs from start and lets
  // the text pass. For "abc" in a numeric field the conversion sets end to start, and the text is
  // refused.
  return field.text.empty() || end != start;
}

bool check_numbers(const std::vector<Field>& fields) {
  const auto wrong = std::ranges::find_if_not(fields, is_readable);
  if (wrong == fields.end()) return true;
  mtErrorDialog(kMessageTitle,
                formatted(nat110("Value for %s: '%s' is not valid."), wrong->title, wrong->text));
  return false;
}

bool check(const Form& form) {
  if (!check_numbers(form.required) || !check_numbers(form.optional)) return false;
  if (std::ranges::count(form.required, "", &Field::text) == 0) return true;
  mtInformationDialog(kMessageTitle, "Required Characteristics cannot have null values");
  return false;
}

CharxMap values_of(const Form& form) {
  CharxMap values;
  for (const auto* fields : {&form.required, &form.optional}) {
    for (const auto& [title, type, text] : *fields) {
      // Empty texts and references stay out of the map. Since emplace keeps the first value of a
      // title, a required field goes before an optional one of the same title.
      if (text.empty() || type == CharxType::kReference) continue;
      values.emplace(title, CharxValue::FromText(type, text));
    }
  }
  return values;
}

// Answers the objects whose level has changed.
TagSet set_route_level(std::span<const Tag> objects, const Form& form) {
  TagSet changed;
  // Objects at "A" and "B" keep their levels when the field is left untouched. If the user types
  // "C", both get it and both are answered; after Clear the flag is off and both get the empty
  // level.
  if (form.has_mixed_levels && form.route_level.empty()) return changed;
  for (const Tag object : objects) {
    if (ROUTE_ask_object_tile(object) == form.route_level) continue;
    ROUTE_set_object_tile(object, form.route_level);
    changed.insert(object);
  }
  return changed;
}

// Stocks are updated before parts go back into them, and all the changed parts are lifted before
// the first one is set again, hence the two loops. The connections are rebuilt even when no level
// changed.
void update(const TagSet& changed) {
  Tags stocks;
  Tags parts;
  std::ranges::copy_if(changed, std::back_inserter(stocks), is_stock);
  std::ranges::copy_if(changed, std::back_inserter(parts), is_part);

  for (const Tag stock : stocks) UPDATE_log_entity_to_update(stock);
  if (!stocks.empty()) ROUTE_perform_update();
  for (const Tag part : parts) ROUTE_lift_part_from_stock(part);
  for (const Tag part : parts) ROUTE_set_part_in_stock(part);
  ROUTE_RebuildConnections();
}

void apply_to(std::span<const Tag> objects, const Form& form) {
  using namespace KXS::Routing;
  const CharxMap values = values_of(form);
  for (const Tag object : objects) {
    AttributesManager::SetAttribute(object, values, AttributesManager::SourceCategory::kUserChoice);
    if (is_part(object)) DesignRuleConcurrentObjectManager::LogObject(object);
  }
  // The level must be set first, since the update works on the objects whose level that call has
  // changed.
  update(set_route_level(objects, form));
}

class EditDialog {
 public:
  explicit EditDialog(std::span<const Tag> objects)
      : objects_{objects}, opening_{read_form(objects)}, form_{opening_} {
    const bool of_parts = is_part(objects.front());
    dialog_.title = of_parts ? "Edit Part Characteristics" : "Edit Stock Characteristics";
    dialog_.cue = "Edit values or select an object to inherit values";

    SEL_set_defaults(
        selection_, Gestures::kSelect,
        [](SelectionCandidate& candidate) { return UI_ROUTE_select_filter(candidate, kScope); },
        [this](const SelectionEvent&) { mtEndDialog(dialog_, Response::kGraphicsClick); });
    SEL_enable_triples(selection_.mask, {of_parts ? MaskTriple{EntityType::kComponent}
                                                  : MaskTriple{.type = EntityType::kSolid,
                                                               .detail = MaskDetail::kStockBody}});
  }

  const std::string& route_level() const { return form_.route_level; }

  Response run() {
    const SelectionScope scope{kScope};
    while (true) {
      // Built anew on each turn, so that inherited, reset or cleared values show up in the dialog.
      build_items();
      const Response response = mtDialogExtended(dialog_);
      if (response == Response::kGraphicsClick) {
        offer_to_inherit(selection_.list.newest()->object);
      } else if (response == response_of(button_row_)) {
        reset_or_clear();
      } else if (const std::optional<Response> ending = try_to_leave(response)) {
        return *ending;
      }
    }
  }

 private:
  enum Button { kReset, kClear };

  void build_items() {
    dialog_.items.clear();
    add_fields("Required Characteristics", form_.required);
    add_fields("Optional Characteristics", form_.optional);
    dialog_.items.push_back(item::text("Route Level", form_.route_level));
    // The size before the row is added is the row's index. Two required fields and one optional
    // make two labels, three fields and the level, so the row is item 6, and run recognises its
    // buttons by the response made from that index.
    button_row_ = static_cast<int>(dialog_.items.size());
    dialog_.items.push_back(item::button_row({"Reset", "Clear"}, [this](int button) {
      pressed_ = static_cast<Button>(button);
      mtEndDialog(dialog_, response_of(button_row_));
    }));
    dialog_.items.push_back(item::selection(selection_));
  }

  void add_fields(const char* heading, std::vector<Field>& fields) {
    dialog_.items.push_back(item::label(heading));
    for (Field& field : fields) dialog_.items.push_back(item::text(field.title, field.text));
  }

  void offer_to_inherit(Tag picked) {
    const Tag reference = ROUTE_scope_object(picked, kScope);
    const Response answer = mtQuestionDialog(
        kMessageTitle,
        {"The characteristics of the selected object will be applied.", "Do you want to apply?"});
    // Yes without a usable reference changes nothing. The list is freed after either answer, ready
    // for the next pick.
    if (answer == Response::kYes && reference != kNullTag) inherit(form_, reference);
    SEL_free_list(selection_.list);
  }

  void reset_or_clear() {
    if (pressed_ == kReset) {
      form_ = opening_;
    } else {
      clear(form_);
    }
  }

  // Nothing when the dialog is to be shown again.
  std::optional<Response> try_to_leave(Response response) {
    if (response != Response::kOk && response != Response::kBack && response != Response::kCancel) {
      return Response::kCancel;
    }
    UI_ROUTE_highlight_objects(objects_, Highlight::kOff);
    if (response != Response::kOk) return response;
    if (!check(form_)) return std::nullopt;
    apply_to(objects_, form_);
    return response;
  }

  std::span<const Tag> objects_;
  // Must be declared before form_: members are initialised in this order, and form_ is copied from
  // this one.
  const Form opening_;
  Form form_;
  int button_row_ = 0;
  Button pressed_ = kReset;
  GraphicsSelection selection_;
  Dialog dialog_;
};

}  // namespace

Response UI_ROUTE_edit_characteristics(std::span<const Tag> objects, std::string& route_level) {
  route_level.clear();
  if (objects.empty()) return Response::kCancel;
  EditDialog dialog{objects};
  // Declared after the dialog, so that it runs while the dialog still exists, whichever way run is
  // left.
  const ScopeExit hand_back_level{[&] { route_level = dialog.route_level(); }};
  return dialog.run();
}
