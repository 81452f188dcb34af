// Logical Attribute: gives selected routing objects, one after the other, a value of the route
// list's blanking attribute, whose title the application view names.
#include "logical/logical_attribute.h"

#include "host/part/attributes.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/logical_associations.h"
#include "host/routing/wires.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection_dialogs.h"
#include "host/ui/selection_scope.h"
#include "lumvar/highlighting.h"

namespace {

namespace attributes = KXS::Routing::AttributesManager;

constexpr const char* kErrorTitle = "Attribute Error";
constexpr std::size_t kMostTitleCharacters = 50;
constexpr std::size_t kMostValueBytes = 3469;
constexpr const char* kPromptBase = "Assign logical attribute value to: ";

// Gives the same text to the log and to an error dialog.
void report(const std::string& text) {
  ERROR_lprintf(text);
  mtErrorDialog(kErrorTitle, text);
}

// Steps through the objects with one dialog. index_ is the position that the buttons, the
// highlight and the prompt share, and value_ is the text that goes to the objects. The dialog's
// callbacks capture this, so a walker must stay in place while its dialog is open.
class LogicalAttributeWalker {
 public:
  LogicalAttributeWalker(const Tags& objects, std::string_view title)
      : objects_{objects}, title_{truncated(title, kMostTitleCharacters)} {}

  // Needs at least one object, since current() indexes without a test;
  // UI_ROUTE_logical_attribute_walker sees to that.
  void run() {
    const HelpContext help{"route_logical_attribute"};
    UI_ROUTE_highlight_tag(current());
    dialog_.cue = prompt();
    dialog_.items[kNext].sensitive = objects_.size() > 1;
    dialog_.items[kBack].sensitive = false;
    const Response response = mtDialogExtended(dialog_);
    if (response == Response::kOk) {
      UI_ROUTE_unhighlight_tag(current());
      // OK gives the value to the current object and to those after it. With five objects and
      // index_ at 2, objects 2, 3 and 4 get it, while 0 and 1 keep what Next wrote. Cancel writes
      // nothing more, but does not take back what Next has written.
      for (std::size_t i = index_; i < objects_.size(); ++i) apply_value(objects_[i]);
    } else {
      UI_ROUTE_unhighlight_tag(current());  // Cancel, and a closed window
    }
  }

 private:
  // These are positions in dialog_.items, so their order must match the list that initializes
  // dialog_.
  enum Item { kNameLabel, kTitleLabel, kValue, kNext, kBack };

  Tag current() const { return objects_[index_]; }

  std::string prompt() const {
    const std::string name = KXS::OM::UserObjectName(current());
    return name.empty() ? kPromptBase : kPromptBase + name;
  }

  // An object without the attribute leaves the field as it is.
  void read_value() {
    if (title_.empty()) return;
    const auto value = attributes::GetAttribute(current(), title_);
    // A value of another type also leaves the field alone. The text of the previous object then
    // stays and is what Next or OK writes to this one.
    if (value && value->GetType() == CharxType::kString) {
      value_ = truncated(value->GetString(), kMostValueBytes);
    }
  }

  // An empty value is still written; an empty title is what stops it.
  void apply_value(Tag object) const {
    if (title_.empty()) return;
    attributes::SetAttribute(ROUTE_ask_part_occ_of_part_occ(object), title_, CharxValue{value_},
                             attributes::SourceCategory::kRouting, true);
  }

  // The value and the highlight belong to the object being left, so both are dealt with before
  // index_ moves.
  void next() {
    apply_value(current());
    UI_ROUTE_unhighlight_tag(current());
    ++index_;
    // Greying Next on the last object keeps index_ in range: with three objects, the step to index
    // 2 tests 3 < 3 and turns it off.
    mtChangeItemSensitivity(dialog_, kNext, index_ + 1 < objects_.size());
    UI_ROUTE_highlight_tag(current());
    read_value();
    dialog_.cue = prompt();
    mtChangeItemSensitivity(dialog_, kBack, index_ > 0);
  }

  // Unlike Next, this writes nothing, so text typed for the object being left is not stored. Back
  // is greyed at index 0, which keeps the unsigned index_ from wrapping.
  void back() {
    UI_ROUTE_unhighlight_tag(current());
    --index_;
    mtChangeItemSensitivity(dialog_, kBack, index_ > 0);
    read_value();
    UI_ROUTE_highlight_tag(current());
    // After a step back there is an object ahead, so Next needs no test.
    mtChangeItemSensitivity(dialog_, kNext, true);
    dialog_.cue = prompt();
  }

  Tags objects_;
  std::string title_;
  std::size_t index_ = 0;
  std::string value_;
  // Declared last because its initializers use title_ and value_, which must exist by then. The
  // on_start callback loads the first object's value; next() and back() load the later ones.
  Dialog dialog_{
      .title = "Logical Attribute",
      .items = {item::label("Name"), item::label(title_), item::text("Value", value_),
                item::button("Next", [this] { next(); }), item::button("Back", [this] { back(); })},
      .navigation = {.back = NavState::kAbsent},
      .on_start = [this] { read_value(); },
  };
};

bool is_attribute_object(SelectionCandidate& candidate) {
  return !ROUTE_is_route_wire(candidate.object);
}

}  // namespace

void UI_ROUTE_logical_attribute_walker(const Tags& objects, std::string_view title) {
  if (objects.empty()) return;
  LogicalAttributeWalker{objects, title}.run();
}

void route_logical_attribute() {
  const AppView* view = ROUTE_ask_current_app_view();
  if (!view) {
    return report(
        "No Application View found from which to read an RLIST_FILTER_BLANKING_ATTRIBUTE.");
  }
  const std::string title = ROUTE_ask_app_view_rlist_blank_attribute(view);
  if (title.empty()) return report("No RLIST_FILTER_BLANKING_ATTRIBUTE found.");

  GraphicsSelection selection{.gestures = Gestures::kSelectMany, .filter = is_attribute_object};
  // The mask admits components and segments, and the filter then turns away those that are route
  // wires.
  SEL_enable_rm_types(selection.mask, {EntityType::kComponent, EntityType::kSegment});
  ClassSelectionResponse response;
  {
    // The block ends the scope as soon as the selection is made, before the walker opens its own
    // dialog.
    const SelectionScope scope{Scope::kWorkPart};
    response = SEL_select_class("Select objects to assign Logical attribute",
                                "Logical Attribute Objects", selection);
  }
  if (response != ClassSelectionResponse::kOk) return;
  const Tags objects = selection.list.tags();
  // The walker highlights one object at a time, so the highlight of the whole selection has to go
  // first.
  for (const Tag object : objects) UI_ROUTE_unhighlight_tag(object);
  UI_ROUTE_logical_attribute_walker(objects, title);
  SEL_free_list(selection.list);
}
