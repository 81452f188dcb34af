// Edit Cut Length: the multiplier and offset from which the cut lengths of the selected wires and
// cables are computed. Where the devices disagree, a chooser offers the texts they carry.
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/geometry/expressions.h"
#include "host/part/context.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "rlist/list_properties.h"

namespace {

namespace electrical = KXS::Routing::Electrical;

constexpr char kNewValueChosen[] = "New value chosen";
constexpr char kCancelledChoice[] = "0.00";
// Shown while the devices disagree and nothing has been chosen. As a multiplier its value of 0
// does not lie above the length tolerance, so calculate() refuses it until the user enters
// another.
constexpr char kInitialText[] = "0.000000";

// The distinct texts, in the order met, found through a set so that many devices cost little.
struct DistinctTexts {
  std::vector<std::string> texts;
  std::unordered_set<std::string> seen;

  // insert() reports whether the text was new, so one lookup both tests and records it. Texts are
  // compared as written, not by value: "1.0", "1.00", "1.0" leaves "1.0" and "1.00".
  void add(const std::string& text) {
    if (seen.insert(text).second) texts.push_back(text);
  }
};

class EditCutLengthDialog {
 public:
  explicit EditCutLengthDialog(const Tags& devices) : devices_{devices} {
    DistinctTexts multipliers;
    DistinctTexts offsets;
    // The devices are read once, when the dialog is made. The chooser lists therefore keep the
    // texts found at that time, and a later Apply does not add to them.
    for (const Tag device : devices_) {
      const electrical::CutLengthData data = electrical::AskCutLengthData(device);
      multipliers.add(data.multiplier);
      offsets.add(data.offset);
    }
    multipliers_ = std::move(multipliers.texts);
    offsets_ = std::move(offsets.texts);
  }

  void run() {
    // A named object, so that the help context lasts until the dialog has been left.
    const HelpContext help{"rlist_edit_cut_length"};
    dialog_ = {.title = "Edit Cut Length",
               .cue = "Enter values for the multiplier and offsets",
               .items = {item::text("Multiplier", multiplier_field_),
                         chooser_button([this] { choose(multiplier_, "Multiplier Values"); },
                                        multipliers_),
                         item::text("Offset", offset_field_),
                         chooser_button([this] { choose(offset_, "Offset Values"); }, offsets_)},
               .navigation = {.apply = NavState::kSensitive, .back = NavState::kAbsent},
               .on_start = [this] { show_current_texts(); },
               .on_ok = [this] { return calculate(); },
               .on_apply = [this] { calculate(); }};
    mtDialogExtended(dialog_);
  }

 private:
  // A choice needs at least two distinct texts. With one, the field already shows it; with no
  // devices there is none to offer.
  static DialogItem chooser_button(std::function<void()> on_push,
                                   const std::vector<std::string>& texts) {
    return item::button("", std::move(on_push))
        .with_icons({"smallrightarrow"})
        .sensitive_if(texts.size() >= 2);
  }

  void show_current_texts() {
    // Where all devices agree, their common text fills the field. With several texts the field
    // shows the current one, which is "0.000000" until the user chooses.
    if (multipliers_.size() == 1) multiplier_ = multipliers_.front();
    if (offsets_.size() == 1) offset_ = offsets_.front();
    multiplier_field_ = multiplier_;
    offset_field_ = offset_;
  }

  void choose(std::string& current, const std::string& title) {
    // Tells the two fields apart by address, so current must be multiplier_ or offset_ itself. A
    // copy would be taken for the offset.
    const std::vector<std::string>& texts = &current == &multiplier_ ? multipliers_ : offsets_;
    // OK without a pick empties the text, and Cancel sets it to "0.00"; in neither case does the
    // earlier text remain.
    current = UI_RLIST_choose_value_from_list(title, texts).value_or("");
    show_current_texts();
  }

  // A text that is no expression counts as no multiplier.
  static bool is_valid_multiplier(const std::string& text) {
    try {
      // The text is evaluated in the work part, so it may be an expression and not just a number.
      // The result must be strictly greater than the tolerance, which rules out zero and negative
      // values.
      return EXP_ask_value_of_exp_str(CONTEXT_ask_work_part(), text) > ROUTE_ask_length_tolerance();
    } catch (const KXS::Error::Exception&) {
      return false;
    }
  }

  bool calculate() {
    // Tested before the first device is touched, so a refused multiplier changes none of them.
    if (!is_valid_multiplier(multiplier_field_)) {
      mtStatusArea("Invalid multiplier value ");
      return false;
    }
    multiplier_ = multiplier_field_;
    offset_ = offset_field_;
    for (const Tag device : devices_) {
      // The texts are stored first, because UpdateCutLength is given nothing but the device and
      // has to find them there.
      electrical::SetCutLengthData(device, {multiplier_, offset_});
      electrical::UpdateCutLength(device);
    }
    mtStatusArea("Cut Length Calculated");
    return true;
  }

  Tags devices_;
  std::vector<std::string> multipliers_;
  std::vector<std::string> offsets_;
  // The text last chosen or accepted. The field members below hold what the dialog shows and the
  // user edits; calculate() copies them back here once the multiplier has passed.
  std::string multiplier_ = kInitialText;
  std::string offset_ = kInitialText;
  std::string multiplier_field_;
  std::string offset_field_;
  Dialog dialog_;
};

}  // namespace

void rlist_edit_cut_length(const Tags& devices) { EditCutLengthDialog{devices}.run(); }

std::optional<std::string> UI_RLIST_choose_value_from_list(const std::string& title,
                                                           const std::vector<std::string>& texts) {
  std::optional<std::string> chosen;
  // Declared before its items are set, because the list's callback has to name the dialog in order
  // to close it. The callback refers to locals of this function, which live until mtDialogExtended
  // returns.
  Dialog dialog{.title = title,
                .cue = "Choose a value from the list",
                .navigation = {.back = NavState::kAbsent}};
  dialog.items = {item::single_list("", texts, [&](const ListEvent& event) {
    // A row being let go is no pick; without this test its text would be stored as the choice.
    if (event.kind == ListEvent::Kind::kDeselected) return;
    chosen = texts[event.position];
    // A double click picks and confirms in one step. It ends the dialog itself and so sets the
    // status text here too.
    if (event.kind == ListEvent::Kind::kDoubleClicked) {
      mtStatusArea(kNewValueChosen);
      mtEndDialog(dialog, Response::kOk);
    }
  })};
  dialog.on_ok = [] {
    mtStatusArea(kNewValueChosen);
    return true;
  };
  // Cancel replaces even a row already picked, so a caller cannot tell it from a list entry that
  // reads "0.00".
  if (mtDialogExtended(dialog) == Response::kCancel) chosen = kCancelledChoice;
  return chosen;
}
