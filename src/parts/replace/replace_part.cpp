// Replace Part: the user picks parts, answers the options and chooses the new part once; then each
// picked part is replaced in turn, under one undo mark.
#include "parts/replace/replace_part.h"

#include "framework/services/characteristic_lists.h"
#include "framework/services/companions.h"
#include "framework/services/picking.h"
#include "framework/services/undo_marks.h"
#include "host/display/highlight.h"
#include "host/display/redraw.h"
#include "host/journal/characteristics.h"
#include "host/journal/design_rules.h"
#include "host/journal/parts.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/part_library.h"
#include "host/routing/performance.h"
#include "host/system/guard.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "host/ui/selection_dialogs.h"
#include "parts/replace/replacement_charx.h"
#include "parts/replace/replacement_checks.h"

namespace {

using KXS::System::L10N::Localize;
using VQOpen::Routing::RouteManager;

// The longest component or reference-set name that one replacement takes.
constexpr std::size_t kMaxNameBytes = 384;

// Each entry point hands its own set to ReplacementRun by reference, so what the dialog changes
// during a run is where the next run of that same entry point starts.
ROUTE_replace_part_opts_s command_options;
ROUTE_replace_part_opts_s navigator_options;

// How a component of the new part is made.
enum class Variant {
  kCommand,    // by the routing component library's replacement
  kNavigator,  // by its placement, with the navigator's flag
};

// What one replacement gives the new component.
struct PartSettings {
  // Cut to kMaxNameBytes by settings_for, whichever method supplied it.
  std::string name;
  // Empty stands for the entire part; component_settings turns the empty name into
  // kEntirePartReferenceSet for the substitutions.
  std::string reference_set;
  int layer = kWorkLayer;
};

// One run: the options, the chosen part and what has been made so far.
class ReplacementRun {
 public:
  // Keeps a reference to the options, which must outlive the run. The chosen part, the results and
  // the skip count build up in the object and are not reset by run, so a new object is needed for
  // every run, as both entry points do.
  ReplacementRun(ROUTE_replace_part_opts_s& options, Variant variant, int flag)
      : options_{options}, variant_{variant}, flag_{flag} {}

  // Asks everything first and changes the model afterwards: options, then the new part, then the
  // undo mark and the loop over the instances. Leaving before the mark therefore needs no
  // clean-up. A replacement that answers something other than kOk ends the loop but not the
  // result: with three instances and a failure at the second, the first stays replaced, the third
  // is untouched and the answer is still kReplaceDone.
  int run(std::span<const Tag> instances, const CharxMap& preset, Tags* replaced) {
    if (replaced) replaced->clear();
    // The method comes from the routing preference on every run, so the one remembered in the
    // options gives way to it before the dialog opens.
    options_.replace_method = ROUTE_prefs_ask_replaceOption();
    if (route_replace_part_options_dialog(options_) == Response::kCancel) {
      return kReplaceOptionsCancelled;
    }

    // The first instance alone supplies the old values that the choice of the new part starts
    // from; the other instances have theirs read later, in replace_in_routing.
    const CharxMap old_part =
        instances.empty() ? CharxMap{} : route_replace_part_ask_view_charx(instances.front());
    const int chosen = route_replace_part_choose_part(instances, options_.new_part_selection,
                                                      preset, old_part, new_part_);
    // An abandoned choice in the part library comes back as kReplaceDone and leaves here too,
    // without a mark and with `replaced` empty.
    if (chosen != static_cast<int>(Response::kOk)) return chosen;

    const auto session = journaled<VQOpen::Session>();
    const MarkId mark = session.SetUndoMark(MarkVisibility::kVisible, "Replace Part");
    // Written back only now, so that a cancelled dialog or choice leaves the preference alone. It
    // must precede the loop, because replace reads the method from the preference again.
    ROUTE_prefs_set_replaceOption(options_.replace_method);

    Response last = Response::kOk;
    for (std::size_t at = 0; at < instances.size() && last == Response::kOk; ++at) {
      last = replace(instances[at]);
    }
    // The results are a set, so a component that was reported twice appears once, and the order is
    // that of the set and not that of the instances.
    if (replaced) *replaced = {results_.begin(), results_.end()};

    // When the user skipped every part, nothing was replaced and the mark would be an empty step
    // of undo. Three skipped out of three removes it; two skipped and one replaced keeps it. An
    // empty list also counts as all skipped, 0 of 0.
    if (skipped_ == std::ssize(instances) && UNDO_KX_ask_mark_exist(mark)) {
      session.UndoToMark(mark);
      session.DeleteUndoMark(mark);
    }
    return kReplaceDone;
  }

 private:
  // Takes one of three ways: the assemblies' substitution for a part that is not loaded, the route
  // manager's substitution within a part family, or the routing component library for the rest.
  // Only the last can answer something other than kOk and so stop the loop.
  Response replace(Tag instance) {
    const Tag old_occ = OCC_ask_part_occ_of_instance(instance);
    const PartSettings settings = settings_for(instance, old_occ);
    // The null tag stands for a part that is not loaded, which makes the warning below ask the
    // user.
    const Tag old_part =
        OCC_is_part_of_part_occ_loaded(old_occ) ? OCC_ask_part_of_part_occ(old_occ) : kNullTag;

    switch (route_replace_part_unloaded_warning(old_part)) {
      case UnloadedPart::kSkip:
        // A skipped part counts as handled: kOk lets the loop go on, and the count decides at the
        // end whether the undo mark is kept.
        ++skipped_;
        return Response::kOk;
      case UnloadedPart::kReplace:
        replace_unloaded(old_occ, settings);
        return Response::kOk;
      case UnloadedPart::kLoaded:
        break;
    }
    // Both conditions are needed: members of one family still go through the routing library when
    // another method is preferred, and so do parts of different families under
    // kAssembliesSubstitute.
    if (ROUTE_are_parts_from_same_fam(old_part, new_part_.part) &&
        ROUTE_prefs_ask_replaceOption() == ReplaceMethod::kAssembliesSubstitute) {
      substitute(old_occ, settings);
      return Response::kOk;
    }
    return replace_in_routing(instance, old_occ, settings);
  }

  // Works out name, reference set and layer while the old component is still there to be asked. It
  // must run before replace_in_routing copies new_part_.charx, since a specified name may be added
  // to that map here.
  PartSettings settings_for(Tag instance, Tag old_occ) {
    PartSettings settings;
    switch (options_.component_name_method) {
      case ComponentNameMethod::kMaintain:
        settings.name = ASSY_ask_name_for_part_occ(old_occ);
        break;
      case ComponentNameMethod::kRoutingDefault:
        settings.name = ROUTE_SetCompNameFromPart(new_part_.charx, new_part_.part);
        break;
      case ComponentNameMethod::kAsSpecified:
        settings.name = truncated(options_.component_name, kMaxNameBytes);
        // A name that the chosen part brings stays; the typed one still names the component.
        new_part_.charx.emplace(charx_title::kComponentName, settings.name);
        break;
    }
    // Covers the maintained and the default name; for a specified name, which was cut above, it
    // changes nothing.
    settings.name = truncated(settings.name, kMaxNameBytes);

    // For kEntirePart the name stays empty, which component_settings reads as the entire part.
    if (options_.reference_set_option == ReferenceSetOption::kMaintain) {
      settings.reference_set = truncated(OCC_ask_instance_ref_set_name(instance), kMaxNameBytes);
    }

    switch (options_.layer_option) {
      case LayerOption::kMaintain: {
        const int layer = OCC_ask_part_occ_layer_mode(old_occ);
        // A maintained mode of kWorkLayer becomes kOriginalLayers, while any other value passes
        // unchanged: a mode of 25 stays 25.
        settings.layer = layer == kWorkLayer ? kOriginalLayers : layer;
        break;
      }
      case LayerOption::kWork:
        settings.layer = kWorkLayer;
        break;
      case LayerOption::kOriginal:
        settings.layer = kOriginalLayers;
        break;
      case LayerOption::kAsSpecified:
        settings.layer = options_.layer;
        break;
    }
    return settings;
  }

  // Used by the two substitutions, which take all settings in one call; the routing library's way
  // passes the name itself and leaves the rest to finish.
  ComponentSettings component_settings(const PartSettings& settings) const {
    return {.name = settings.name,
            .reference_set =
                settings.reference_set.empty() ? kEntirePartReferenceSet : settings.reference_set,
            .layer = settings.layer};
  }

  // What it becomes is not collected: the assemblies made it, not routing.
  void replace_unloaded(Tag old_occ, const PartSettings& settings) {
    journaled<VQOpen::Assemblies::ComponentAssembly>().SubstituteComponent(
        PART_ask_occ_part_of_part(CONTEXT_ask_work_part()), old_occ, new_part_.part,
        component_settings(settings));
  }

  // The new component receives the chosen part's characteristics alone; nothing is carried over
  // from the old part as in replace_in_routing. They are set before the update and the design rule
  // log, so that both meet the component with its new values.
  void substitute(Tag old_occ, const PartSettings& settings) {
    const Tag work = CONTEXT_ask_work_part();
    const Tag added = journaled<RouteManager>().SubstituteComponent(work, old_occ, new_part_.part,
                                                                    component_settings(settings));
    results_.insert(added);
    journaled<VQOpen::Routing::ICharacteristic>().SetCharacteristics(
        added, characteristic_list(new_part_.charx));
    journaled<RouteManager>().UpdateComponent(work, added);
    journaled<VQOpen::Routing::DesignRuleManager>().LogObject(added);
  }

  // Each part starts from the chosen part's characteristics and its own, never from those of
  // the parts before it.
  Response replace_in_routing(Tag instance, Tag old_occ, const PartSettings& settings) {
    const auto session = journaled<VQOpen::Session>();
    // Remembered to tell whether the library sets a mark of its own. Without the comparison, a
    // call that sets none would lead to hiding an older mark, such as the visible one of this run.
    const MarkId newest = session.GetNewestUndoMark();
    // Read before the library is called, while the old component is still in place.
    const CharxMap own = ROUTE_AskAllCharx(old_occ, CharxOption::kResolved);
    const CharxMap old_part = route_replace_part_ask_view_charx(instance);
    // A copy, so that what is carried over from this part does not reach the next one.
    CharxMap charx = new_part_.charx;
    route_replace_part_carry_charx(own, charx);

    TagSet created;
    bool routing_placement =
        options_.replace_method != ReplaceMethod::kMaintainOriginAndOrientation;
    auto& library = UI_ROUTE_ask_rovatcomp_functions();
    const Response response =
        variant_ == Variant::kCommand
            ? library.ReplacePart(LibraryKind::kReplacementPart, charx, old_occ, {}, old_part,
                                  settings.name, 0, routing_placement, created, new_part_.origin)
            : library.PlacePart(LibraryKind::kReplacementPart, charx, old_occ, {}, old_part,
                                settings.name, flag_ != 0, created, new_part_.origin);
    // The library's own mark would be a step of undo inside this one.
    if (const MarkId latest = session.GetNewestUndoMark(); latest != newest) {
      UI_ENAV_ja_set_undo_mark_visibility(latest, MarkVisibility::kHidden);
    }
    // Comes after the hiding, so that a mark left by a failed call is hidden as well. Components
    // of a failed call are not added to the results.
    if (response != Response::kOk) return response;

    // Finishing pairs one old component with one new one. When the library made none or several,
    // there is no such pair and the step is passed over, but whatever was made is still collected
    // and updated below.
    if (created.size() == 1) finish(old_occ, *created.begin(), settings, !routing_placement);
    const Tag work = CONTEXT_ask_work_part();
    for (const Tag added : created) {
      results_.insert(added);
      journaled<RouteManager>().UpdateComponent(work, added);
    }
    return response;
  }

  // Gives the new component the reference set and the layer, which the library call did not
  // receive. The command also says whether origin and orientation were kept; the navigator's way
  // does not, and writes the characteristics once more at the end.
  void finish(Tag old_occ, Tag added, const PartSettings& settings, bool kept_origin) {
    const Tag work = CONTEXT_ask_work_part();
    const Tag instance = OCC_ask_instance_of_part_occ(added);
    if (variant_ == Variant::kCommand) {
      journaled<RouteManager>().FinishReplacement(work, old_occ, added, settings.reference_set,
                                                  kept_origin);
      ASSY_set_component_layer(instance, settings.layer);
      OCC_redraw_instance(instance);
      return;
    }
    journaled<RouteManager>().FinishReplacement(work, old_occ, added, settings.reference_set);
    // Read after the replacement is finished but before the layer changes, and set again after the
    // redraw, so the component ends with the values that it had at this point.
    const CharxMap made = ROUTE_AskAllCharx(added, CharxOption::kResolved);
    ASSY_set_component_layer(instance, settings.layer);
    OCC_redraw_instance(instance);
    journaled<VQOpen::Routing::ICharacteristic>().SetCharacteristics(added,
                                                                     characteristic_list(made));
  }

  ROUTE_replace_part_opts_s& options_;
  Variant variant_;
  int flag_;
  NewPart new_part_;
  TagSet results_;
  int skipped_ = 0;
};

// The picked components; nothing when the user ends the command.
std::optional<Tags> pick_parts() {
  // A preselection takes the place of the dialog. An OK with nothing selected ends the command
  // just as a cancel does.
  if (Tags preselected = UI_ROUTE_ask_preselected_components(); !preselected.empty()) {
    return preselected;
  }
  const ComponentSelection selection = MENU_select_components("Select parts to replace");
  if (selection.response != ComponentSelectionResponse::kOk || selection.instances.empty()) {
    return std::nullopt;
  }
  return selection.instances;
}

void refuse_modeled_terminals() {
  constexpr std::string_view kContext = "Routing:ReplacePart";
  mtWarningDialog(Localize("ReplacePartTitle", "Replace Part", kContext),
                  Localize("ReplacePartMsg",
                           "Modeled Terminals exist on the part to be replaced. Please delete "
                           "them before performing Replace Part.",
                           kContext));
}

}  // namespace

void route_replace_part() {
  const KXS::Routing::AutoPerformanceMonitor monitor{
      KXS::Routing::PerformanceMarkType::kReplacePart, "Replacing Part"};
  const HelpContext help{"route_replace_part"};
  // A round ends the command when nothing is picked, when modeled terminals are found, or when the
  // run answers anything but kReplaceDone. Abandoning the choice of the new part answers
  // kReplaceDone, so the user is asked for parts again.
  while (const std::optional<Tags> instances = pick_parts()) {
    // One part with modeled terminals refuses the whole pick. The check comes before the
    // highlighting, so that nothing has to be undone on this way out.
    if (route_replace_part_has_modeled_terminals(*instances)) return refuse_modeled_terminals();
    for (const Tag instance : *instances) OCC_highlight_component(instance, true);
    // What was not replaced is not left highlighted, also when the replacement fails.
    const ScopeExit unhighlight{[&instances] {
      for (const Tag instance : *instances) {
        // A replaced instance may no longer exist, and the display is asked only about those still
        // alive.
        if (RM_ask_alive_state(instance)) OCC_highlight_component(instance, false);
      }
    }};
    if (route_replace_parts(*instances, {}) != kReplaceDone) return;
  }
}

int route_replace_parts(std::span<const Tag> instances, const CharxMap& preset, Tags* replaced) {
  return ReplacementRun{command_options, Variant::kCommand, 0}.run(instances, preset, replaced);
}

int route_replace_parts_from_navigator(std::span<const Tag> instances,
                                       std::span<const UF_EPLIB_charx_s> preset, int flag,
                                       Tags* replaced) {
  // The library's replacement takes no flag, so this is the one entry point where the value has an
  // effect. The legacy array is turned into a map first, as both entry points share one run.
  return ReplacementRun{navigator_options, Variant::kNavigator, flag}.run(
      instances, KXS::Routing::Routing_CopyLegacyCharxToCharxMap(preset), replaced);
}
