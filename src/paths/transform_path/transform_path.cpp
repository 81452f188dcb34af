// Transform Path: the user picks routing objects, defines a rigid motion by dragging the handles or
// in one of the host's transformation dialogs, and moves the objects or copies them, with a preview
// of every copy. Copies that land on existing objects may be given up again.
#include "paths/transform_path/transform_path.h"

#include "framework/services/highlighting.h"
#include "framework/services/host_errors.h"
#include "framework/services/model_update.h"
#include "framework/services/object_selection/select_objects.h"
#include "framework/services/tag_lists.h"
#include "host/display/temporary.h"
#include "host/display/transform_path.h"
#include "host/geometry/update.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/design_rules.h"
#include "host/routing/plugins.h"
#include "host/routing/stock.h"
#include "host/routing/switches.h"
#include "host/routing/transform_path.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/manipulator.h"
#include "host/ui/messages.h"
#include "host/ui/transformation_dialog.h"
#include "paths/transform_path/transform_model.h"
#include "paths/transform_path/transform_preview.h"

namespace {

namespace TPB = KXS::Routing::TransformPathBuilder;
namespace EnvironmentVariable = KXS::Routing::EnvironmentVariable;

// The values serve as indexes into kOptions, so a new option needs its row at the same position.
enum class TransformOption {
  kDynamic,
  kTranslate,
  kRotateAboutPoint,
  kRotateAboutLine,
  kReposition,
  kRotateBetweenAxes,
};

struct OptionRow {
  const char* label;
  const char* help_key;
  TransformationType type;  // of the host's dialog; unused for the handles
};

// In the order of TransformOption. The labels also fill the dialog's choice, whose entries
// therefore follow the same order.
constexpr OptionRow kOptions[] = {
    {"Dynamic Transform", "csys_dynamics", TransformationType::kTranslate},
    {"Translate", "comp_transform", TransformationType::kTranslate},
    {"Rotate About a Point", "rotate_about_point", TransformationType::kRotateAboutPoint},
    {"Rotate About a Line", "rotate_about_line", TransformationType::kRotateAboutLine},
    {"Reposition", "comp_reposition", TransformationType::kReposition},
    {"Rotate Between Axes", "rotate_betweenaxes", TransformationType::kRotateBetweenAxes},
};

struct OperationRow {
  const char* label;
  const char* help_key;
};

// In the order of TransformOperation. The dialog's buttons use the same order, and on_operation()
// turns the number of the pressed button straight into the enumerator.
constexpr OperationRow kOperations[] = {{"Move", "rt_path_move"}, {"Copy", "rt_path_copy"}};

constexpr const char* kTitle = "Transform Path";
constexpr int kMostCopies = 1000;
constexpr const char* kChooseOption = "Choose a Transformation option";
constexpr const char* kChooseOperation = "Choose Move or Copy to transform objects";

const OptionRow& row_of(TransformOption option) { return kOptions[static_cast<int>(option)]; }
const OperationRow& row_of(TransformOperation operation) {
  return kOperations[static_cast<int>(operation)];
}

std::string prompt_with(std::string_view prompt, std::string_view name) {
  return formatted("%s [%s]", nat110(prompt), nat110(name));
}

// Kept until the host ends, and written back when the dialog ends.
struct Settings {
  TransformOption option = TransformOption::kDynamic;
  // In the work part's coordinates, the form in which TransformRequest takes it.
  Transform transform;
  int copies = 1;
  bool check_duplicates = true;
  TransformOperation operation = TransformOperation::kMove;
};

// The dialog works on a copy of this and writes it back in its clean-up, so the settings survive a
// cancelled dialog as well.
Settings remembered;
RouteMethod remembered_method = RouteMethod::kPath;

// Every object that the command has changed, each once.
class ChangedObjects {
 public:
  void add(const Tags& objects) {
    for (const Tag object : objects) {
      // Repeats are let in here and dropped only when tags() is asked for.
      if (object != kNullTag) added_.push_back(object);
    }
  }
  // Each once, in the order in which they were first added.
  Tags tags() const { return first_of_each(added_); }

 private:
  Tags added_;
};

// The legacy options stay switched on while the dialog is open.
class LegacyOptionsScope : Guard {
 public:
  LegacyOptionsScope() { EnvironmentVariable::SetEnableTransformLegacyOptions(true); }
  ~LegacyOptionsScope() { EnvironmentVariable::SetEnableTransformLegacyOptions(saved_); }

 private:
  // This initializer runs before the constructor's body, so it reads the switch as it was before
  // the body turns it on.
  bool saved_ = EnvironmentVariable::GetEnableTransformLegacyOptions();
};

// Frames of the handles are in the displayed part's coordinates, motions in the work part's.
Transform into_work(const Transform& displayed) {
  return CONTEXT_ask_work_transform().inverse() * displayed;
}
Transform into_displayed(const Transform& work) { return CONTEXT_ask_work_transform() * work; }

// The objects that were given up as duplicates drop out of what the next step transforms. When
// all of them went, the step starts again from what it started from.
Tags surviving(Tags newest, const Tags& before) {
  std::erase_if(newest, [](Tag object) { return !RM_ask_alive_state(object); });
  if (!newest.empty()) return newest;
  // The assignment yields newest itself, which is then filtered in place. The result is empty when
  // nothing of the earlier objects is alive either.
  std::erase_if(newest = before, [](Tag object) { return !RM_ask_alive_state(object); });
  return newest;
}

// One run of the dialog on one set of objects. The items write into settings_, and their handlers
// redraw the preview from it. Pressing Move or Copy, or OK while a step is pending, goes through
// apply(), which changes the model and replaces objects_ by what the next step starts from. The
// dialog can thus apply several steps before it closes, and the caller reads objects() afterwards
// to carry on with the result.
class TransformDialog {
  // Positions in the item list of dialog_, which must keep the same order: the row of operation
  // buttons is the sixth item and kOperation is 5. The selection item at the end has no name here.
  enum Item {
    kTransformation,
    kSeparator,
    kMoveHandlesOnly,
    kCheckDuplicates,
    kCopies,
    kOperation
  };

 public:
  TransformDialog(Tags objects, const ROUTE_sel_opt_s& options, ChangedObjects& changed)
      : objects_{std::move(objects)}, options_{options}, changed_{changed} {}

  // A foreign error leaves it as a host error, once the dialog has cleaned up after itself.
  Response run() {
    return with_host_errors([this] { return show(); });
  }

  const Tags& objects() const { return objects_; }

 private:
  Response show() {
    // Declared before the clean-up below and so destroyed after it: the handles and the preview
    // are gone before the legacy options are switched back.
    const LegacyOptionsScope legacy;
    settings_ = remembered;
    // Set to the remembered option so that the first change of option is compared with what is
    // really on display.
    shown_option_ = settings_.option;
    pending_ = true;
    manipulator_.dialog = &dialog_;
    manipulator_.on_change = [this](ManipulatorReason) { on_drag(); };
    // Runs on each way out, an exception included, so neither handles nor preview images are left
    // on the screen.
    const ScopeExit clean_up{[this] {
      remembered = settings_;
      MANIP_destroy_anim_object(manipulator_);
      preview_.erase();
    }};
    // A motion remembered from an earlier run can be applied again at once, so the prompt names
    // the option it came from.
    mtPromptArea(is_identity(settings_.transform)
                     ? std::string{nat110(kChooseOption)}
                     : prompt_with(kChooseOption, row_of(settings_.option).label));
    return mtDialogExtended(dialog_);
  }

  void on_created() {
    manipulator_.frame = into_displayed(TPB::AskDefaultOrientation(objects_));
    // Drags are measured from this frame, so it has to equal the handles' frame at the start.
    reference_ = manipulator_.frame;
    if (settings_.option == TransformOption::kDynamic) show_handles();
    dialog_.default_action = kOperation;
  }

  bool on_ok() {
    // When a button has already applied the step, OK only closes the dialog and does not transform
    // the objects a second time. A refused step makes this return false.
    if (pending_ && !apply()) return false;
    mtClearStatusArea();
    return true;
  }

  void show_handles() {
    MANIP_init_selection(manipulator_, selection_);
    MANIP_create_anim_object(manipulator_);
  }

  void on_transformation_changed() {
    // The item has already overwritten settings_.option when this handler runs, so the previous
    // option is known only from shown_option_.
    const TransformOption old = std::exchange(shown_option_, settings_.option);
    std::optional<Transform> defined;
    if (settings_.option == TransformOption::kDynamic) {
      // Choosing Dynamic again while the handles are up must not create them a second time.
      if (old != TransformOption::kDynamic) show_handles();
      // The handles start from no motion. What another option defined before is dropped.
      defined = Transform{};
    } else {
      if (old == TransformOption::kDynamic) MANIP_destroy_anim_object(manipulator_);
      const auto answer = ask_transformation();
      // Cancel in the host's transformation dialog ends this dialog too, whereas Back returns to
      // it.
      if (answer.response == TransformationResponse::kCancel) {
        return mtEndDialog(dialog_, Response::kCancel);
      }
      defined = answer.motion;
    }
    pending_ = true;
    // Without a motion the former one stays in the settings, and the user is asked for an option
    // again.
    if (!defined) return mtPromptArea(nat110(kChooseOption));
    settings_.transform = *defined;
    refresh_preview();
    mtPromptArea(prompt_with(kChooseOperation, row_of(settings_.operation).label));
  }

  struct Answer {
    TransformationResponse response;
    std::optional<Transform> motion;  // on OK
  };

  Answer ask_transformation() const {
    const TransformationType type = row_of(settings_.option).type;
    TransformationValues values;
    const TransformationResponse response =
        uc_transformation_dialog(type, settings_.transform, values);
    switch (response) {
      case TransformationResponse::kCancel:
        return {response, std::nullopt};
      case TransformationResponse::kOk:
      case TransformationResponse::kDefaultOk:
        // The values that the dialog collects for two axes are built as a rotation about a line,
        // told apart by the subtype.
        if (type == TransformationType::kRotateBetweenAxes) {
          return {response, uc_build_transformation(TransformationType::kRotateAboutLine,
                                                    kBetweenAxesSubtype, values)};
        }
        return {response, uc_build_transformation(type, 0, values)};
      default:
        // Every other response counts as Back and carries no motion, so the caller has only three
        // cases to tell apart.
        return {TransformationResponse::kBack, std::nullopt};
    }
  }

  Transform dynamic_transform() const {
    return into_work(TPB::DetermineDynamicTransform(reference_, manipulator_.frame));
  }

  void on_drag() {
    settings_.transform = dynamic_transform();
    refresh_preview();
  }

  void on_move_handles_only() {
    // While only the handles are being placed, neither the operation buttons nor OK may apply
    // anything.
    mtChangeItemSensitivity(dialog_, kOperation, !move_handles_only_);
    mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, !move_handles_only_);
    if (move_handles_only_) return preview_.erase();
    // On switching the toggle off, the place where the handles now stand becomes the start of the
    // next drag, so placing them does not count as part of it.
    reference_ = manipulator_.frame;
  }

  void on_copies_changed() {
    if (settings_.copies < 1) {
      // Puts back the last accepted count. After 5, typing 0 shows the error and leaves 5 in the
      // field, and the preview stays as it was.
      settings_.copies = copies_shown_;
      mtErrorDialog("Number of Copies", "Enter a value greater than zero.");
      return;
    }
    // Each copy is previewed and made at once, so a count beyond reason would hang the host.
    if (settings_.copies > kMostCopies) {
      settings_.copies = copies_shown_;
      mtErrorDialog("Number of Copies",
                    formatted(nat110("Enter a value of at most %d."), kMostCopies));
      return;
    }
    copies_shown_ = settings_.copies;
    refresh_preview();
  }

  void on_operation(int entry) {
    // Also reached through the item's change handler, which passes the operation already set.
    settings_.operation = TransformOperation{entry};
    // With no motion defined, the press merely selects the operation. A refused step returns early
    // and so leaves the step pending.
    if (!is_identity(settings_.transform) && !apply()) return;
    pending_ = false;
    mtClearStatusArea();
    mtPromptArea(prompt_with(kChooseOperation, row_of(settings_.operation).label));
  }

  void refresh_preview() {
    // Erased before the test below, so that images of an earlier motion also vanish when there is
    // nothing new to draw.
    preview_.erase();
    if (is_identity(settings_.transform) || move_handles_only_) return;
    // Opens the temporary display group into which the images are then drawn.
    preview_.restart();
    draw_transform_preview(objects_, settings_.transform, settings_.copies);
  }

  // Applies one step, and the order matters. The handles come first because they may replace the
  // motion in the settings. Highlighting and preview are taken off while objects_ still names the
  // old objects. Duplicates are logged for deletion before log_changes(), which leaves them out
  // and updates the model, and only then can surviving() tell which objects are alive. Returns
  // false when the motion is the identity.
  bool apply() {
    mtClearStatusArea();
    const bool is_copy = settings_.operation == TransformOperation::kCopy;
    // Zero for a Move, which keeps the handles from being carried any further than they were
    // dragged.
    const int copies = is_copy ? settings_.copies : 0;
    mtStatusArea(is_copy ? "Applying Copy transformation..." : "Applying Move transformation...");
    const bool is_dynamic = settings_.option == TransformOption::kDynamic;
    if (is_dynamic) put_handles_after(copies);

    unhighlight_as_shown(objects_);
    preview_.erase();
    // The name of the undo step joins operation and option, such as "Copy - Translate".
    const std::string mark_name = formatted("%s - %s", nat110(row_of(settings_.operation).label),
                                            nat110(row_of(settings_.option).label));
    const std::optional<TransformResult> result = transform_objects(
        objects_, {settings_.transform, settings_.operation, settings_.copies, mark_name},
        options_);
    if (!result) return refuse_identity(is_dynamic);

    mtClearStatusArea();
    const Tags removed =
        settings_.check_duplicates ? duplicates_to_remove(*result, settings_.operation) : Tags{};
    remove_objects(removed);
    log_changes(*result);
    objects_ = surviving(result->newest, result->before);
    highlight_as_shown(objects_);
    if (is_dynamic) show_handles();
    return true;
  }

  // The handles move on with the objects: after n copies they stand where the last copy went.
  void put_handles_after(int copies) {
    const Transform motion = dynamic_transform();
    // When the handles have not been moved since the last step, the motion in the settings stays,
    // so pressing the button again repeats it.
    if (is_identity(motion)) return;
    settings_.transform = motion;
    Transform frame = into_work(manipulator_.frame);
    // The handles were dragged to where the first copy goes, so one motion fewer than there are
    // copies remains. With three copies the loop runs twice; with one copy, or for a Move, it does
    // not run.
    for (int step = 1; step < copies; ++step) frame = motion * frame;
    // Both frames are set together, so the next drag starts from no motion at the new place.
    manipulator_.frame = reference_ = into_displayed(frame);
    // Taken down here and shown again by apply() or refuse_identity(), which brings the handles up
    // at the new frame.
    MANIP_destroy_anim_object(manipulator_);
  }

  bool refuse_identity(bool is_dynamic) {
    // Restores the highlighting that apply() took off before it knew that the motion would be
    // refused.
    highlight_as_shown(objects_);
    mtErrorDialog(kTitle, "The specified transformation is not valid.");
    mtClearStatusArea();
    if (is_dynamic) show_handles();
    return false;
  }

  void log_changes(const TransformResult& result) {
    changed_.add(result.before);
    for (const Tags& copy : result.copies) {
      Tags kept = copy;
      // A copy given up as a duplicate is about to vanish and must not be reported as changed.
      std::erase_if(kept, UPDATE_is_logged_for_delete);
      changed_.add(kept);
    }
    // Has to come before apply() calls surviving(), which asks which objects are still alive.
    update_to_newest_mark();
  }

  Labels option_labels() const {
    Labels labels;
    for (const OptionRow& row : kOptions) labels.emplace_back(row.label);
    return labels;
  }

  // What the next step transforms. After a Copy these are the objects of the last copy, so a
  // second Copy continues the row instead of starting from the originals again.
  Tags objects_;
  // This and the record of changes belong to the caller and must outlive the dialog.
  const ROUTE_sel_opt_s& options_;
  ChangedObjects& changed_;
  Settings settings_;
  TransformOption shown_option_ = TransformOption::kDynamic;
  // The last count that passed the checks, to which a rejected entry falls back.
  int copies_shown_ = remembered.copies;
  bool move_handles_only_ = false;
  bool pending_ = true;
  // The frame from which a drag is measured, in the displayed part's coordinates like the handles'
  // own frame.
  Transform reference_;
  Manipulator manipulator_;
  GraphicsSelection selection_;
  TemporaryDisplay preview_;
  // Declared last because its items are built from the settings, the toggle and the selection
  // above, and members are initialized in the order of their declaration.
  Dialog dialog_{
      .title = kTitle,
      .items =
          {
              item::choice("Transformation", option_labels(), settings_.option).on_change([this] {
                on_transformation_changed();
              }),
              item::separator(),
              item::toggle("Move Handles Only", move_handles_only_).on_change([this] {
                on_move_handles_only();
              }),
              item::toggle("Check for Duplicates", settings_.check_duplicates),
              item::integer("Number of Copies", settings_.copies).on_change([this] {
                on_copies_changed();
              }),
              item::button_row({kOperations[0].label, kOperations[1].label},
                               [this](int entry) { on_operation(entry); })
                  .on_change([this] { on_operation(static_cast<int>(settings_.operation)); }),
              item::selection(selection_),
          },
      .on_start = [this] { on_created(); },
      .on_ok = [this] { return on_ok(); },
  };
};

// Instances stand for their components, and what belongs to a stock for the stock.
Tags as_transformed(Tags objects) {
  for (Tag& object : objects) {
    // Comes first so that the occurrence found for an instance also goes through the stock lookup
    // below.
    if (RM_ask_entity_type(object) == EntityType::kInstance) {
      object = ROUTE_ask_part_occ_of_instance(object);
    }
    if (!OCC_is_part_occurrence(object)) continue;
    if (const Tag stock = ROUTE_ask_object_stock(object)) {
      // The occurrence is about to leave the list, so its highlighting is taken off while its tag
      // is still at hand.
      UI_ROUTE_selobj_unhilite_tag(object);
      // Several components of one stock each become that stock, so it can appear more than once in
      // the result.
      object = stock;
    }
  }
  return objects;
}

constexpr RouteKinds kTransformable = RouteKinds::kControlPoints | RouteKinds::kSegments |
                                      RouteKinds::kStock | RouteKinds::kComponents;

}  // namespace

void route_transform_path(const Tags& preselected) {
  ChangedObjects changed;
  const HelpContext help{"route_transform_path"};
  ROUTE_sel_opt_s options;
  Tags objects = preselected;
  Tags ended_with;
  for (;;) {
    // Back in the transformation dialog returns to this selection with the objects of the last
    // step preselected. Any other answer there ends the loop, as does a selection that is empty or
    // not confirmed.
    const Response selected =
        UI_ROUTE_select_objects({kTitle, "Select routing object or path to be transformed",
                                 kTransformable, Scope::kWorkPart},
                                remembered_method, objects, options);
    objects = as_transformed(std::move(objects));
    if (objects.empty() || selected != Response::kOk) break;
    TransformDialog dialog{objects, options, changed};
    const Response response = dialog.run();
    // Read after every run, whatever the response, because the steps applied inside may have
    // replaced the objects.
    ended_with = dialog.objects();
    if (response != Response::kBack) break;
    objects = ended_with;
  }
  // Every way out of the loop leads here, Cancel included. The steps already applied are then
  // reported, each object once; if there were none, the callbacks receive an empty list.
  unhighlight_as_shown(ended_with);
  const Tags changed_objects = changed.tags();
  for (const Tag object : changed_objects) {
    KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(object);
  }
  ROUTE_execute_callbacks(RoutingCallbackReason::kTransformPath, changed_objects);
}
