// Hide Routing Objects: hides or shows what carries the selected, the routed or the unrouted
// connections of the work part, or all of its routing design. Each Apply sets a mark of its own,
// and leaving the dialog folds this run's marks into its first, so that one undo takes back the
// whole run and nothing that came before it.
#include <optional>
#include <string>

#include "host/part/context.h"
#include "host/routing/electrical/blanking.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "rlist/list_properties.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::BlankedKind;

constexpr char kTitle[] = "Hide Routing Objects";
// Has the same text as the title but a different task: tidy_marks compares it with the name of the
// first mark to see whether that mark is still there.
constexpr char kFirstMarkName[] = "Hide Routing Objects";

// The enumerators of these three follow the order of the entries in the dialog's choices, so an
// entry added to one side needs its place in the other.
enum class Operation { kHide, kShow };
enum class Objects { kSelected, kAllRouted, kAllUnrouted, kRoutingDesign };
enum class ObjectTypes { kAll, kSpecified };

// Positions of the dialog's items; follow_object_types uses those of the four toggles, 3 to 6.
enum Item { kOperation, kObjects, kObjectTypes, kFittings, kFixtures, kSegments, kStock };

// What the user chose last, for as long as the library is loaded.
struct Choices {
  Operation operation = Operation::kHide;
  Objects objects = Objects::kSelected;
  ObjectTypes types = ObjectTypes::kAll;
  bool fittings = false;
  bool fixtures = false;
  bool segments = false;
  bool stock = false;

  // Each kind ticked adds its bit, so fittings and stock together give those two bits. With "All"
  // the toggles are ignored but keep their values. "Specified" with nothing ticked gives 0.
  int mask() const {
    if (types == ObjectTypes::kAll) return electrical::kAllBlankedKinds;
    int mask = 0;
    if (fittings) mask |= static_cast<int>(BlankedKind::kFittings);
    if (fixtures) mask |= static_cast<int>(BlankedKind::kFixtures);
    if (segments) mask |= static_cast<int>(BlankedKind::kSegments);
    if (stock) mask |= static_cast<int>(BlankedKind::kStock);
    return mask;
  }
};
Choices choices;

// Walks the connection list's devices under the part's data root and keeps the electrical stock
// that is routed. A part without such a root gives an empty set.
Tags routed_stock_devices(Tag part) {
  const Tag root = ELEC_ask_data_root(part);
  Tags routed;
  if (!root) return routed;
  for (const Tag device : ELEC_ask_root_devices(root, electrical::ListType::kConnections)) {
    if (electrical::IsDeviceOfClass(device, electrical::DeviceClass::kElectricalStock) &&
        electrical::IsRouted(device)) {
      routed.push_back(device);
    }
  }
  return routed;
}

class HideRoutingObjectsDialog {
 public:
  explicit HideRoutingObjectsDialog(const Tags& devices) : devices_{devices} {}

  void run() {
    const HelpContext help{"rlist_blank_objects"};
    build_dialog();
    // Filled by the OK callback and read after the dialog has closed, so it has to live outside
    // both.
    std::optional<KXS::Error::Severe> error;
    dialog_.on_ok = [&] {
      try {
        act();
      } catch (const std::exception& failure) {
        // The failure is kept rather than shown at once. OK still answers true, and the message
        // follows when the marks have been tidied. An error that asks to be rethrown goes on up
        // instead.
        error = KXS::Error::Severe::Convert(failure);
        if (error->ShouldRethrow()) throw;
      }
      return true;
    };
    tidy_afterwards([this] { mtDialogExtended(dialog_); }, [this] { tidy_marks(); });
    if (error) report(*error);
  }

 private:
  void build_dialog() {
    dialog_ = {.title = kTitle,
               .cue = "Select show/hide operation",
               .items = {item::choice("Operation", {"Hide", "Show"}, choices.operation),
                         item::choice("Objects",
                                      {"Selected", "All Routed", "All Unrouted", "Routing Design"},
                                      choices.objects),
                         item::choice("Object Types", {"All", "Specified"}, choices.types)
                             .on_change([this] { follow_object_types(); }),
                         item::toggle("Fittings", choices.fittings).insensitive(),
                         item::toggle("Fixtures", choices.fixtures).insensitive(),
                         item::toggle("Segments", choices.segments).insensitive(),
                         item::toggle("##12Stock", choices.stock).insensitive()},
               .navigation = {.apply = NavState::kSensitive, .back = NavState::kAbsent},
               .on_apply = [this] { act(); }};
  }

  // The toggles count only under "Specified", just as in Choices::mask(), so they can be used only
  // then.
  void follow_object_types() {
    for (const int toggle : {kFittings, kFixtures, kSegments, kStock}) {
      mtChangeItemSensitivity(dialog_, toggle, choices.types == ObjectTypes::kSpecified);
    }
  }

  void set_mark() {
    // The first mark has a fixed name whichever operation was chosen, because tidy_marks looks for
    // that name. Later marks are named after their operation: a Hide followed by a Show leaves
    // "Hide Routing Objects" and then "Show Routing Objects".
    const bool is_first = first_mark_ == kNoMark;
    const std::string name =
        is_first ? std::string{kFirstMarkName}
                 : formatted(nat110("%s Routing Objects"),
                             choices.operation == Operation::kHide ? "Hide" : "Show");
    ErrorCode code = ErrorCode::kOk;
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, name, &code);
    // Raising here ends act() before anything is hidden or shown, so no change is made without a
    // mark to undo it.
    if (mark == kNoMark) ERROR_raise(code, "cannot set UNDO mark for Blank Routing Objects");
    // Only the first mark is remembered and only it unlocks the undo button; later ones leave both
    // as they are.
    if (!is_first) return;
    first_mark_ = mark;
    undo_button_.emplace(UndoButton::kUnlocked);
  }

  void act() {
    // The mark has to come before the change, or undoing to it would not take the change back. It
    // is set even when the selection turns out to be empty.
    set_mark();
    const bool blank = choices.operation == Operation::kHide;
    const int mask = choices.mask();
    // Asked anew on each Apply or OK, so the work part of that moment is the one acted on.
    const Tag part = CONTEXT_ask_work_part();
    switch (choices.objects) {
      case Objects::kSelected:
        if (!devices_.empty()) ELEC_blank_unblank_selected_objects(devices_, mask, blank);
        break;
      case Objects::kAllRouted:
        ELEC_blank_unblank_selected_objects(routed_stock_devices(part), mask, blank);
        break;
      case Objects::kAllUnrouted:
        ELEC_blank_unblank_unrouted_objects(part, mask, blank);
        break;
      case Objects::kRoutingDesign:
        // The whole design is done in two passes, routed and then unrouted, with the same mask and
        // direction. Both fall under the single mark set above.
        ELEC_blank_unblank_routed_objects(part, mask, blank);
        ELEC_blank_unblank_unrouted_objects(part, mask, blank);
        break;
    }
  }

  // Only the marks of this run are folded: those after its first, while that one is still there
  // under its name. Marks that came before the dialog are never touched.
  void tidy_marks() {
    // Released ahead of the tests below, so that the button's scope ends even when there are no
    // marks to fold.
    undo_button_.reset();
    // No first mark means the dialog was left without an Apply or OK. A name that differs means
    // the mark is gone, for instance through an undo during the run, and its id can no longer be
    // relied on.
    if (first_mark_ == kNoMark || UNDO_KX_ask_mark_name(first_mark_) != kFirstMarkName) return;
    // Folding starts at the mark after the first, so the first remains as the one undo step. After
    // three Applies that is the second mark; after a single one there is no next mark and nothing
    // to fold.
    if (const MarkId next = UNDO_KX_ask_next_mark(first_mark_); next != kNoMark) {
      UNDO_KX_delete_to_mark(next);
    }
  }

  // The text goes to the log with the file's name and to the user under the dialog's title.
  static void report(const KXS::Error::Severe& error) {
    ERROR_lprintf(formatted("%s: %s\n", "list_properties_hide.cpp", error.what()));
    mtErrorDialog(kTitle, error.what());
  }

  Tags devices_;
  Dialog dialog_;
  // kNoMark stands for "nothing applied yet"; set_mark and tidy_marks both depend on that.
  MarkId first_mark_ = kNoMark;
  std::optional<UndoButtonScope> undo_button_;
};

}  // namespace

void rlist_blank_objects(const Tags& devices) { HideRoutingObjectsDialog{devices}.run(); }
