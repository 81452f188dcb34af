// The options dialog of Replace Part. Its items edit the options directly; a component name or a
// layer that a component may not have is not taken.
#include "parts/replace/replace_options.h"

#include "host/part/assembly.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_items.h"

namespace {

using KXS::System::L10N::Localize;

// These are positions in the dialog's list of items, separators included, and must follow its
// order. Component Name is item 3 and Layer item 8; an item added to only one of the two lists
// would make update_sensitivity() act on the wrong field.
enum Item {
  kNewPartSelection,
  kSeparator1,
  kComponentNameMethod,
  kComponentName,
  kSeparator2,
  kReferenceSet,
  kSeparator3,
  kLayerOptions,
  kLayer,
  kSeparator4,
  kReplaceMethod,
};

// What the name field keeps at most.
constexpr std::size_t kMaxComponentNameBytes = 3469;
constexpr std::string_view kContext = "Routing:ReplacePart";

class OptionsDialog {
 public:
  // The name and layer fields start from the current options but edit copies, so that an entry can
  // be checked before it is taken.
  explicit OptionsDialog(ROUTE_replace_part_opts_s& options)
      : options_{options}, name_{options.component_name}, layer_{options.layer} {}

  Response run() {
    // Sets the fields before the user's first change, in keeping with the options passed in.
    dialog_.on_start = [this] { update_sensitivity(); };
    return mtDialogExtended(dialog_);
  }

 private:
  // The name and the layer can be typed only while their method is As Specified. It runs at the
  // start and whenever either method changes.
  void update_sensitivity() {
    mtChangeItemSensitivity(dialog_, kComponentName,
                            options_.component_name_method == ComponentNameMethod::kAsSpecified);
    mtChangeItemSensitivity(dialog_, kLayer, options_.layer_option == LayerOption::kAsSpecified);
  }

  // A name that fails the check leaves the last accepted one in the options, while the field still
  // holds what was typed. An accepted name is cut to 3469 bytes.
  void take_name() {
    if (ASSY_check_add_comp_input_is_ok(name_)) {
      options_.component_name = truncated(name_, kMaxComponentNameBytes);
    }
  }

  // Works as take_name() does: a refused number stays in the field, and the options keep the
  // previous layer.
  void take_layer() {
    if (ASSY_check_add_comp_input_is_ok(layer_)) options_.layer = layer_;
  }

  static Labels replace_methods() {
    return {Localize("ReplaceOptionChoiceReplacePart", "Routing Replace Part", kContext),
            Localize("ReplaceOptionChoiceAssembliesSubstitueComponent",
                     "Assemblies Substitute Component", kContext),
            Localize("ReplaceOptionChoiceMaintainOriginAndOrientation",
                     "Maintain Origin and Orientation", kContext)};
  }

  // Refers to the caller's options, which the choice items change at once. Nothing here restores
  // them on Cancel, so a caller that wants to drop the changes must keep a copy.
  ROUTE_replace_part_opts_s& options_;
  std::string name_;
  int layer_;
  // Declared after the options, name and layer because its items are tied to them, and members are
  // initialised in the order of their declaration.
  Dialog dialog_{
      .title = "Replace Part",
      .cue = "Choose the replacement options",
      .items = {
          item::choice("New Part Selection", {"Specify Item", "Characteristic Search"},
                       options_.new_part_selection),
          item::separator(),
          item::choice("Component Name Method", {"Maintain", "Routing Default", "As Specified"},
                       options_.component_name_method)
              .on_change([this] { update_sensitivity(); }),
          item::text("Component Name", name_).on_change([this] { take_name(); }),
          item::separator(),
          item::choice("Reference Set", {"Maintain", "Use Entire Part"},
                       options_.reference_set_option),
          item::separator(),
          item::choice("Layer Options", {"Maintain", "##07Work", "##25Original", "As Specified"},
                       options_.layer_option)
              .on_change([this] { update_sensitivity(); }),
          item::integer("Layer", layer_).on_change([this] { take_layer(); }),
          item::separator(),
          item::choice("Replace Method", replace_methods(), options_.replace_method),
      }};
};

}  // namespace

// The dialog object lives until run() has returned, so the fields and callbacks stay valid for as
// long as the dialog is open.
Response route_replace_part_options_dialog(ROUTE_replace_part_opts_s& options) {
  return OptionsDialog{options}.run();
}
