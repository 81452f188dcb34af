// The Characteristics dialog: sets, removes and inherits the characteristics of one routing object.
#include <algorithm>
#include <array>

#include "framework/services/characteristic_lists.h"
#include "framework/services/object_edits.h"
#include "host/journal/characteristics.h"
#include "host/journal/ports.h"
#include "host/journal/session.h"
#include "host/part/attributes.h"
#include "host/part/occurrences.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/design_rules.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/selection_dialogs.h"
#include "parts/qualify/characteristics/characteristic_dialogs.h"
#include "parts/qualify/input_validation.h"

namespace {

using VQOpen::Routing::ICharacteristic;

// Edits the characteristics of one object under a hidden undo mark, so that Cancel takes back what
// Apply, Remove and Inherit did while the dialog was open. The dialog validates the title, writes
// the value and passes it on to matching synonyms. Occurrences need care: a value that comes from
// a reference on the prototype is not overwritten, and removing it is asked for as a reference.
// After each change the list of titles is read again from the object.
constexpr std::size_t kMaxTitle = 3468;  // bytes
// In the order of the Type menu.
constexpr std::array kTypes{CharxType::kInteger, CharxType::kReal, CharxType::kString,
                            CharxType::kReference};

std::string localized(std::string_view key, std::string_view english) {
  return KXS::System::L10N::Localize(key, english, "ui_route_port_charx");
}

// A reference goes through the port's interface, whatever the object.
void set_characteristic(Tag object, const std::string& title, const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kInteger:
      return UI_ELEC_ja_set_integer_characteristic(object, title, value.GetInteger());
    case CharxType::kReal:
      return journaled<ICharacteristic>().SetCharacteristic(object, title, value);
    case CharxType::kString:
      return UI_ELEC_ja_set_string_characteristic(object, title, value.GetString());
    case CharxType::kReference:
      return journaled<VQOpen::Routing::Port>().SetReferenceCharacteristic(object, title,
                                                                           value.GetString());
  }
}

bool has_title_like(const CharxMap& charx, std::string_view title) {
  // Titles are compared as synonyms, so an entry stored under another accepted title also counts.
  return std::ranges::any_of(
      charx, [&](const auto& entry) { return ROUTE_SynonymMatchCharxTitle(entry.first, title); });
}

// Whether `object` is an occurrence whose prototype gives it this characteristic by a reference.
bool is_supplied_by_reference(Tag object, std::string_view title, CharxType type) {
  if (!OCC_is_occurrence(object)) return false;
  // The references are kept as such in this map, because the test below must tell a reference from
  // a plain value.
  const CharxMap charx =
      ROUTE_AskAllCharx(OCC_ask_prototype_of_occ(object), CharxOption::kKeepReferences);
  return std::ranges::any_of(charx, [&](const auto& entry) {
    if (entry.second.GetType() != CharxType::kReference) return false;
    // The reference is resolved for the occurrence, and the type compared is that of the result.
    // If it resolves to an integer, asking for kInteger gives true and asking for kString gives
    // false.
    const std::optional<CharxValue> value = ROUTE_DereferenceRefCharx(object, entry.second);
    return value && value->GetType() == type && ROUTE_SynonymMatchCharxTitle(entry.first, title);
  });
}

// Gives `value` to the first title of each pair of synonyms that `title` belongs to.
void set_synonyms(Tag object, const std::string& title, const CharxValue& value) {
  // The map is read after the caller has set the title itself, so it already includes that entry.
  const CharxMap charx = ROUTE_AskAllCharx(object);
  const std::string synonym = ROUTE_AskCharxSynonym(title);
  // Suppose the view pairs A with B, the object has A, and the synonym found for B is A. Setting B
  // then makes A the wanted title, the pair matches, and A receives the value too.
  const std::string& wanted = !synonym.empty() && charx.contains(synonym) ? synonym : title;
  for (const auto& [first, second] : ROUTE_ask_app_view_synonyms(ROUTE_ask_current_app_view())) {
    const bool belongs =
        equals_ignoring_case(wanted, first) || equals_ignoring_case(wanted, second);
    // Only titles for which the object already has a match are written, so a pair of synonyms
    // doesn't add a characteristic that was absent.
    if (belongs && has_title_like(charx, first)) set_characteristic(object, first, value);
  }
}

Tag select_reference_port() {
  SelectionMask ports;
  // The mask admits ports alone, though the object that receives the characteristics may be of
  // another kind.
  SEL_enable_rm_types(ports, {EntityType::kPort});
  return SEL_select_single_object("Select routing object to copy characteristics",
                                  "Reference Object", Scope::kAnyInAssembly, ports)
      .picked.object;
}

// An object that has a unique id keeps it.
void inherit_characteristics(Tag object) {
  const Tag reference = select_reference_port();
  // Without a pick there is nothing to copy, and the dialog simply opens again.
  if (reference == kNullTag) return;
  const CharxMap inherited = ROUTE_AskAllCharx(reference);
  if (inherited.empty()) {
    mtInformationDialog("Copy Characteristics",
                        "The selected reference port has no\ncharacteristics assigned.");
    return;
  }
  // Settled before the loop, so that an id copied from the reference can't be mistaken for the
  // object's own. An object without one takes over the reference's id.
  const bool has_own_id = has_title_like(ROUTE_AskAllCharx(object), charx_title::kUniqueId);
  for (const auto& [title, value] : inherited) {
    if (has_own_id && ROUTE_SynonymMatchCharxTitle(title, charx_title::kUniqueId)) continue;
    // Other titles are set even if the object has them already. Characteristics that the reference
    // lacks are left alone.
    set_characteristic(object, title, value);
  }
}

class CharacteristicsDialog {
 public:
  // Inherit has no callback, so pressing it ends the dialog call with the item's own response, and
  // run does the copying. Remove starts insensitive because no title has been entered yet.
  explicit CharacteristicsDialog(Tag object) : object_{object} {
    dialog_ = {
        .title = "Characteristics",
        .cue = "Choose option to define characteristics",
        .items = {item::button("##71Inherit"),
                  item::text("Title", title_).on_change([this] { on_title_changed(); }),
                  item::separator(),
                  item::choice("##624Type", {"##08Integer", "Real", "##008String", "Reference"},
                               type_index_),
                  item::text("Value", value_).on_change([this] {
                    value_ = truncated(value_, kMaxFieldText);
                  }),
                  item::button("Remove", [this] { on_remove(); }).insensitive()},
        .navigation = {.apply = NavState::kSensitive},
        .on_start = [this] { list_titles(); },
        .on_apply = [this] { on_apply(); },
    };
  }

  Response run() {
    while (true) {
      const Response response = mtDialogExtended(dialog_);
      if (response == Response::kCancel) return response;
      if (response == Response::kOk) {
        // OK with an empty title or value just closes. If validation fails, the loop shows the
        // dialog again with the fields as typed.
        if (!is_complete() || set_if_valid(title_, "##06Routing")) return response;
      } else if (response == response_of(kInherit)) {
        // The next turn of the loop runs on_start, which lists the inherited titles.
        inherit_characteristics(object_);
      } else {
        ERROR_assert(false, "FALSE");
      }
    }
  }

 private:
  // Positions in the dialog's item list, the separator included. kInherit also identifies the
  // response of its button in run.
  enum Item { kInherit, kTitle, kSeparator, kType, kValue, kRemove };

  CharxType type() const { return kTypes.at(type_index_); }
  bool is_complete() const { return !title_.empty() && !value_.empty(); }
  void allow_removing(bool allowed) { mtChangeItemSensitivity(dialog_, kRemove, allowed); }

  void list_titles() {
    Labels titles;
    for (const auto& [title, value] : ROUTE_AskAllCharx(object_)) titles.push_back(title);
    mtSetListItems(dialog_, kTitle, titles);
  }

  // Follows Apply and Remove, both of which can change which titles exist. The type is left as
  // chosen, which helps when several characteristics of one type are entered.
  void start_afresh() {
    list_titles();
    title_.clear();
    value_.clear();
    allow_removing(false);
  }

  void on_title_changed() {
    title_ = truncated(title_, kMaxTitle);
    if (title_.empty()) return allow_removing(false);

    const CharxMap charx = ROUTE_AskAllCharx(object_);
    // The key must equal the typed title exactly, even if the map's own lookup is less strict.
    // Otherwise the type and value fields keep their contents.
    if (const auto found = charx.find(title_); found != charx.end() && found->first == title_) {
      show_value(found->second);
    }
    const auto attribute = KXS::Attr::GetUserAttribute(object_, title_);
    // Only a locked attribute closes Remove. A title without an attribute leaves it open, and
    // on_remove then reports that nothing was found.
    allow_removing(!attribute || !attribute->locked);
  }

  void show_value(const CharxValue& value) {
    // The position in kTypes is also the position in the menu: a real value gives 1.
    type_index_ = static_cast<int>(std::ranges::find(kTypes, value.GetType()) - kTypes.begin());
    // Fifteen significant digits show 0.1 as "0.1", where seventeen would show
    // 0.10000000000000001.
    value_ = type() == CharxType::kReal ? formatted("%.15g", value.GetReal()) : value.GetString();
  }

  // `checked_title` is only validated: the characteristic gets the title as it was typed.
  bool set_if_valid(std::string_view checked_title, std::string_view error_title) {
    const ErrorCode fault = ROUTE_ValidateCharx(checked_title, CharxValue::FromText(type(), ""));
    if (fault != ErrorCode::kOk) {
      mtErrorDialog(error_title, ERROR_decode_translated(fault));
      return false;
    }
    const CharxValue value = CharxValue::FromText(type(), value_);
    // A value that the prototype supplies by reference is left as it is. The answer is still true,
    // so OK closes the dialog.
    if (!is_supplied_by_reference(object_, title_, type())) {
      set_characteristic(object_, title_, value);
      // Comes after the title itself is set, because set_synonyms reads the object's
      // characteristics afresh.
      set_synonyms(object_, title_, value);
    }
    return true;
  }

  void on_apply() {
    if (!is_complete()) return allow_removing(false);
    // Apply has the title checked in capitals, whereas OK has it checked as typed. In both cases
    // title_ itself is what gets stored.
    set_if_valid(to_upper(title_), "##07Routing");
    start_afresh();
  }

  void on_remove() {
    if (title_.empty() || !KXS::Attr::HasUserAttribute(object_, title_)) {
      mtErrorDialog(
          localized("errTitle", "Characteristics"),
          localized("matchNotFound", "Characteristics with the given Title could not be found."));
      return;
    }
    // For a value supplied by reference, the thing to remove is the reference, not the type shown
    // in the menu.
    const CharxType removed =
        is_supplied_by_reference(object_, title_, type()) ? CharxType::kReference : type();
    const bool is_number = removed == CharxType::kInteger || removed == CharxType::kReal;
    // The deletion takes titles paired with values, so a value has to be made up. Numbers get "1",
    // which can be read as an integer or a real, and the other types get an empty text.
    const CharxValue placeholder = CharxValue::FromText(removed, is_number ? "1" : "");
    journaled<ICharacteristic>().DeleteCharacteristics(
        object_, characteristic_list({{title_, placeholder}}));
    start_afresh();
  }

  Tag object_;
  std::string title_;
  // Index into kTypes, so a new dialog starts with the integer type.
  int type_index_ = 0;
  std::string value_;
  Dialog dialog_;
};

}  // namespace

Response route_assign_port_charx(Tag object) {
  const auto session = unjournaled<VQOpen::Session>();
  // Set before the dialog opens, so that it covers every change made there. The session is used
  // unjournaled for the mark and the undo.
  const MarkId mark = session.SetUndoMark(MarkVisibility::kHidden, "Object Characteristics");
  const HelpContext help{"route_assign_port_charx"};

  const Response response = CharacteristicsDialog{object}.run();
  const bool is_cancelled = response == Response::kCancel;
  if (is_cancelled) {
    // Undoing has to come before the mark is deleted below, which happens on both paths. Only
    // changes that stay are logged for the design rules.
    session.UndoToMark(mark);
  } else {
    KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(object);
  }
  session.DeleteUndoMark(mark);
  // kCharacteristicsKept has the same value as the Inherit button's response, but run handles that
  // one itself and doesn't return it.
  return is_cancelled ? Response::kCancel : kCharacteristicsKept;
}
