// The Descriptor Characteristics dialog: defines, changes and deletes the work part's descriptors.
#include <algorithm>
#include <array>

#include "framework/services/easy_tree/easy_tree_list.h"
#include "host/geometry/expressions.h"
#include "host/geometry/update.h"
#include "host/journal/part_descriptors.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/system/characters.h"
#include "host/system/errors.h"
#include "host/ui/dialog.h"
#include "parts/qualify/characteristics/characteristic_dialogs.h"
#include "parts/qualify/input_validation.h"

namespace {

using Source = DescriptorSource;

// Shows the work part's descriptors in a tree and lets the user create, change or delete them.
// Selecting a row loads its descriptor into the fields, and typing a title looks for the row that
// has it. OK and Apply write the fields to the selected descriptor, to one with the same title or
// to a new one. The dialog is shown anew after each Apply, which rebuilds the tree from the part.
// The type and source last used are kept for the next opening.
constexpr int kLongestTitle = 47;  // characters
constexpr int kColumnWidth = 118;
constexpr int kNoChoice = -1;

// In the order of the Type menu, with their texts in the list.
constexpr std::array kTypes{LegacyCharxType::kString, LegacyCharxType::kInteger,
                            LegacyCharxType::kReal};
// Indexed like kTypes, so a type added there needs its text at the same place here and in the
// dialog's Type menu.
constexpr std::array kTypeTexts{"##007String", "##07Integer", "Real"};
// Indexed by the numeric value of the source, so the order must follow that of DescriptorSource.
constexpr std::array kSourceTexts{"Null", "Part Attribute", "Expression"};

// The dialog opens with these as it was last left.
struct RememberedChoices {
  int type_index = 0;
  Source source = Source::kNone;
} remembered;

// For kTypes, kReal gives 2, and a type that isn't in the array gives kNoChoice, which is -1.
// Callers must deal with -1 before using the result as an index.
template <class Range>
int index_in(const Range& range, const typename Range::value_type& value) {
  const auto found = std::ranges::find(range, value);
  return found == range.end() ? kNoChoice : static_cast<int>(found - range.begin());
}

bool is_valid_title(std::string_view title) {
  // The length is counted in characters, not bytes: 47 are accepted and 48 are not.
  return !title.empty() && TEXT_count_characters(title) <= kLongestTitle;
}

// The null tag when the work part has none.
Tag find_descriptor(std::string_view title) {
  for (const Tag descriptor : ROUTE_ask_all_part_descriptors(CONTEXT_ask_work_part())) {
    // Case is ignored because typed titles are turned into capitals: typing "size" also finds a
    // descriptor stored as "Size". The first match wins.
    if (equals_ignoring_case(ROUTE_ask_part_descriptor(descriptor).title, title)) return descriptor;
  }
  return kNullTag;
}

// The descriptor's tag is the key of its row, and the tree's events hand it back to on_node_event.
// A type outside kTypes leaves its column blank.
EasyTreeRow row_of(Tag descriptor) {
  const PartDescriptor shown = ROUTE_ask_part_descriptor(descriptor);
  const int type = index_in(kTypes, shown.type);
  return {.key = descriptor,
          .texts = {shown.title, type == kNoChoice ? "" : kTypeTexts.at(type),
                    kSourceTexts.at(static_cast<int>(shown.source))}};
}

class DescriptorDialog {
 public:
  DescriptorDialog() {
    dialog_ = {
        .title = "Descriptor Characteristics",
        .cue = "Specify part descriptor characteristics",
        .items = {item::tree(control_),
                  item::choice("Source Type", {kSourceTexts.begin(), kSourceTexts.end()}, source_)
                      .on_change([this] { on_source_changed(); }),
                  item::text("Title", title_).on_change([this] { on_title_typed(); }),
                  item::choice("Title", {"Empty List"}, attribute_index_).on_change([this] {
                    // Both title items feed title_, so the rest of the class needn't know which of
                    // them is visible.
                    title_ = attribute_titles_.at(attribute_index_);
                  }),
                  item::choice("Type", {"##006String", "##06Integer", "Real"}, type_index_),
                  item::text("Expression", expression_).on_change([this] {
                    on_expression_typed();
                  }),
                  item::button("Delete Characteristic", [this] { on_delete(); })},
        .navigation = {.apply = NavState::kInsensitive, .back = NavState::kInsensitive},
        .on_start = [this] { on_start(); },
    };
  }

  Response run() {
    Response response{};
    do {
      response = mtDialogExtended(dialog_);
      // The tree is taken down after each showing and before apply, which doesn't touch it.
      // on_start builds a new one, and that is how an applied change reaches the list.
      MT_delete_tree_control(control_);
      if (response == Response::kOk || response == Response::kApply) apply();
    } while (response != Response::kOk && response != Response::kBack &&
             response != Response::kCancel);
    // Stored for every way out of the loop, Cancel included.
    remembered = {type_index_, source_};
    return response;
  }

 private:
  // Positions in the dialog's item list. The sensitivity and visibility calls address items by
  // them, so the order must match that of the constructor.
  enum Item { kList, kSource, kTypedTitle, kAttributeTitle, kType, kExpression, kDelete };

  // The attributes are listed before the sensitivity is set, because list_attributes may change
  // both the source and the title on which it depends.
  void on_start() {
    list_descriptors();
    list_attributes();
    update_sensitivity();
  }

  void list_descriptors() {
    list_ =
        &create_easy_tree(&dialog_, MT_recreate_tree_control(control_), nat110("Characteristic"),
                          {.node_event = [this](const EasyTree&, Tag row, NodeEvent event,
                                                void*) { on_node_event(row, event); },
                           .options = {.mask = TreeListOptions::kAll,
                                       .full_row_selection = true,
                                       .keeps_selection_shown = true,
                                       .branch_lines = true},
                           .initial_column_width = kColumnWidth});
    list_->add_column(nat110("Type"), kColumnWidth);
    list_->add_column(nat110("Source"), kColumnWidth);
    for (const Tag descriptor : ROUTE_ask_all_part_descriptors(CONTEXT_ask_work_part())) {
      list_->add_row(row_of(descriptor));
    }
  }

  void list_attributes() {
    attribute_titles_.clear();
    for (const auto& attribute : KXS::Attr::GetUserAttributes(CONTEXT_ask_work_part())) {
      attribute_titles_.push_back(attribute.title);
    }
    // With no attributes there is nothing to choose from, so the option is closed and a remembered
    // Part Attribute source falls back to none. on_source_changed relies on this when it indexes
    // the titles.
    if (attribute_titles_.empty()) {
      mtChangeSensWithinItem(dialog_, kSource, static_cast<int>(Source::kPartAttribute), false);
      if (source_ == Source::kPartAttribute) source_ = Source::kNone;
    } else {
      MT_change_option_menu_options(dialog_, kAttributeTitle, attribute_titles_);
      title_ = attribute_titles_.front();
    }
  }

  void on_node_event(Tag descriptor, NodeEvent event) {
    // Only selection changes matter here. Deselecting clears the tag but leaves the fields as they
    // are, so their contents can serve for another descriptor.
    if (event != NodeEvent::kSelected && event != NodeEvent::kDeselected) return;
    selected_ = event == NodeEvent::kSelected ? descriptor : kNullTag;
    if (selected_) load(ROUTE_ask_part_descriptor(selected_));
    update_sensitivity();
  }

  void load(const PartDescriptor& descriptor) {
    title_ = descriptor.title;
    // A type that the menu doesn't offer gives -1, which becomes 0, the string type.
    type_index_ = std::max(index_in(kTypes, descriptor.type), 0);
    source_ = descriptor.source;
    expression_ = descriptor.expression;
    if (source_ == Source::kPartAttribute) attribute_index_ = index_in(attribute_titles_, title_);
  }

  // The row's event loads it.
  void select_descriptor(std::string_view title) {
    list_->set_node_selected(find_descriptor(title), true);
  }

  void on_title_typed() {
    // The copy is needed because selecting a row loads its descriptor and overwrites title_. The
    // typed text is put back afterwards in capitals: typing "size" with a descriptor "Size" loads
    // that one's type, source and expression, but the field then reads "SIZE".
    const std::string typed = title_;
    if (!is_valid_title(typed)) {
      report_invalid_input("Title must have between one and 47 characters.");
    }
    select_descriptor(typed);
    title_ = to_upper(typed);
    update_sensitivity();
  }

  void on_source_changed() {
    if (source_ == Source::kPartAttribute) {
      // Keeps the present title if an attribute has it; otherwise -1 becomes 0 and the first
      // attribute is taken.
      attribute_index_ = std::max(index_in(attribute_titles_, title_), 0);
      title_ = attribute_titles_.at(attribute_index_);
      // Loading a descriptor with this title can change the source again, so update_sensitivity
      // has to come after it.
      select_descriptor(title_);
    }
    update_sensitivity();
  }

  ErrorCode check_expression() const {
    return EXP_check_syntax(CONTEXT_ask_work_part(), expression_);
  }

  void on_expression_typed() {
    if (const ErrorCode fault = check_expression(); fault != ErrorCode::kOk) {
      const std::string reason = ERROR_decode(fault);
      report_invalid_input({"The expression entered is not valid.",
                            "Error message is:", reason.empty() ? "Unknown Error" : reason});
    }
    update_sensitivity();
  }

  void on_delete() {
    // The selection is cleared before the row and the descriptor go, so that selected_ doesn't
    // keep the tag of a deleted object.
    const Tag descriptor = std::exchange(selected_, kNullTag);
    list_->remove_node(descriptor);
    UPDATE_log_entity_to_delete(descriptor);
    // The update carries out the logged deletion at once, without waiting for OK or Apply.
    UPDATE_do_update();
    mtChangeItemSensitivity(dialog_, kDelete, false);
  }

  void update_sensitivity() {
    const bool from_attribute = source_ == Source::kPartAttribute;
    const bool from_expression = source_ == Source::kExpression;
    mtChangeItemSensitivity(dialog_, kDelete, selected_ != kNullTag);
    mtChangeItemSensitivity(dialog_, kExpression, from_expression);
    // The two title items take turns: a menu for attributes, a text field for the other sources.
    mtChangeItemVisibility(dialog_, kAttributeTitle, from_attribute);
    mtChangeItemVisibility(dialog_, kTypedTitle, !from_attribute);

    // A title taken from an attribute isn't checked for length, and the expression counts only if
    // it is the source. With source Null, a title of 47 characters is enough, whatever the
    // expression field holds.
    const bool is_valid = (from_attribute || is_valid_title(title_)) &&
                          (!from_expression || check_expression() == ErrorCode::kOk);
    mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, is_valid);
    mtChangeNavButtonSensitivity(dialog_, NavButton::kApply, is_valid);
  }

  void apply() {
    const LegacyCharxType type = kTypes.at(type_index_);
    // A selected descriptor takes precedence over one found by title, so editing the title of a
    // selected row renames it instead of creating another. The selection is cleared because the
    // tree it belonged to is already gone.
    const Tag descriptor = selected_ ? std::exchange(selected_, kNullTag) : find_descriptor(title_);
    if (descriptor == kNullTag) {
      journaled<VQOpen::Routing::RoutePartDescriptorCollection>().CreatePartDescriptor(
          CONTEXT_ask_work_part(), {title_, type, source_, expression_});
      return;
    }
    const auto descriptors = journaled<VQOpen::Routing::RoutePartDescriptor>();
    descriptors.SetTitle(descriptor, title_);
    descriptors.SetCharacteristicType(descriptor, type);
    descriptors.SetSource(descriptor, source_);
    descriptors.SetExpression(descriptor, expression_);
  }

  std::string title_;
  Labels attribute_titles_;
  int attribute_index_ = 0;
  int type_index_ = remembered.type_index;
  Source source_ = remembered.source;
  std::string expression_;
  // Null while no row is selected, which also keeps the Delete button closed.
  Tag selected_ = kNullTag;
  Tag control_ = kNullTag;
  // Points to the tree made by the latest on_start and is replaced each time the dialog is shown.
  const EasyTree* list_ = nullptr;
  Dialog dialog_;
};

}  // namespace

Response route_descriptor_charx_dialog() { return DescriptorDialog{}.run(); }
