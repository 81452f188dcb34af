// Verbs that build parts and assemblies, choose the work part, and list what a part holds.
#include <algorithm>

#include "console/fixtures.h"
#include "console/verbs.h"
#include "host/display/redraw.h"
#include "host/geometry/update.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/files.h"
#include "host/part/layers.h"
#include "host/system/environment.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "part/model.h"

namespace console {
namespace {

using host::Mistake;

// In the order of the enumerators.
const std::vector<std::string> kLoadStates{"unloaded", "minimal", "partial", "full"};

// The lookup is exact, so "Work" with a capital is not a state.
const std::map<std::string, LayerState> kLayerStates{{"work", LayerState::kWork},
                                                     {"selectable", LayerState::kSelectable},
                                                     {"visible", LayerState::kVisibleOnly},
                                                     {"invisible", LayerState::kInvisible}};

/// [at X Y Z] [z X Y Z] [x X Y Z]
Transform placement_of(Words& words) {
  // The three clauses are optional but their order is fixed: after "x" has been read, a "z" is no
  // longer looked for. With none of them the result is the origin with the standard axes.
  const Vec3 origin = words.accept("at") ? vec3(words) : Vec3{};
  const Vec3 z = words.accept("z") ? vec3(words) : kZAxis;
  const Vec3 x = words.accept("x") ? vec3(words) : kXAxis;
  // A zero vector has no direction, so it is refused before a matrix is built from it.
  if (is_zero(z) || is_zero(x)) throw Mistake{"an axis must not be zero"};
  return {origin, Matrix3::from_zx(z, x)};
}

/// A part, or the part of a component.
Tag part_of(Words& words) {
  // The prototype is asked for whether the object is a part or a component, and only the answer is
  // tested, so an object of another kind is turned away by the check below.
  const Tag part = OCC_ask_prototype_of_occ(words.object());
  if (!PART_is_part(part)) throw Mistake{om::label(part) + " is no part"};
  return part;
}

void new_part(Words& words) {
  const std::string name = words.text();
  // Millimetres apply unless the word "inch" follows the name.
  const PartUnits units = words.accept("inch") ? PartUnits::kInches : PartUnits::kMillimetres;
  CONTEXT_set_root_part(PART_new(name, units));
}

void set_work_part(Words& words) {
  const Tag object = words.object();
  // A component is tested for first and becomes the work occurrence, which keeps its place in the
  // assembly; a bare part is set as the work part without one. part_line shows the difference as
  // "work as" against "work".
  if (OCC_is_part_occurrence(object)) return CONTEXT_set_work_occ(object);
  if (!PART_is_part(object)) throw Mistake{om::label(object) + " is no part or component"};
  CONTEXT_set_work_part(object);
}

// A part file that is not found says where it was looked for.
Tag load_part(const std::string& file) {
  try {
    return PART_load(file);
  } catch (const KXS::Error::Severe& error) {
    // Only a missing file gets the longer message; any other error passes on unchanged.
    if (error.askCode() != ErrorCode::kFileNotFound) throw;
    // When the variable is not set, the message names the working folder, ".".
    const std::string folder = ENV_translate_variable(kPartSearchPathVariable).value_or(".");
    // The same code is raised again, so a caller that tests the code sees no difference, only a
    // fuller text.
    ERROR_raise(error.askCode(),
                formatted("%s; a part is looked for as named, then in the part folder %s (%s)",
                          error.what(), folder, kPartSearchPathVariable));
  }
}

// The clauses are read in the order that the help text gives, and a zero axis is refused before
// the part is loaded.
void add_component(Words& words) {
  const std::string file = words.text();
  const Transform placement = placement_of(words);
  // Without a "name" clause the component's name is left empty.
  ComponentSettings settings{words.accept("name") ? words.text() : ""};
  if (words.accept("reference-set")) settings.reference_set = words.text();
  // The component is made first and its nickname is read afterwards, as name_if_asked needs the
  // new tag.
  words.name_if_asked(ASSY_add_component(work_part(), load_part(file), placement, settings));
}

void move_component(Words& words) {
  const Tag component = words.object();
  // The placement is not relative to the old one. Clauses left out fall back to the defaults of
  // placement_of, so giving only "z 0 0 1" also sends the component to the origin.
  ASSY_set_transform_of_instance(component, placement_of(words));
  // The update follows the change of the assembly, here and in remove_component, so that what
  // depends on it is brought up to date before the next command.
  UPDATE_do_update();
}

void remove_component(Words& words) {
  ASSY_remove_component(words.object());
  UPDATE_do_update();
}

void set_mode(Words& words) {
  const Tag part = part_of(words);
  // The mode is a pointer to a member of the part's modes, and null for an unknown name. It must
  // be tested before it is used below, since going through a null one is undefined.
  const auto mode = host::find_part_mode(words.text());
  if (!mode) throw Mistake{"the modes are " + joined(host::part_mode_names(), ", ")};
  // The switch is read before the part is opened for editing, so a wrong word there leaves the
  // part untouched.
  const bool on = words.on_or_off();
  (*om::edit<host::Part>(part)).modes.*mode = on;
}

void set_load_state(Words& words) {
  const Tag part = part_of(words);
  const auto state = std::ranges::find(kLoadStates, words.text());
  if (state == kLoadStates.end()) throw Mistake{"the states are " + joined(kLoadStates, ", ")};
  // The position in the list is the enumerator's value: "partial" is at index 2 and gives the
  // LoadState of value 2. A new state must therefore go to the same place in both.
  om::edit<host::Part>(part)->load_state = static_cast<LoadState>(state - kLoadStates.begin());
}

void set_layer_state(Words& words) {
  const int layer = words.integer();
  const auto state = kLayerStates.find(words.text());
  if (state == kLayerStates.end()) throw Mistake{"there is no such state of a layer"};
  base_Layer_SetState(layer, state->second);
}

// The flag is fixed at compile time, which gives the verb table two plain functions, blank and
// unblank, from one body.
template <bool kBlanked>
void set_blanked(Words& words) {
  for (const Tag object : words.objects()) kBlanked ? gt314(object) : gt315s(object);
}

// The order of the attempts decides the type: "12" becomes an integer, not the real 12.0, "1.5" a
// real, and "M8" stays text. A text that looks like a number cannot be stored as text this way.
KXS::Attr::Value value_of(const std::string& text) {
  if (const auto integer = parse_int(text)) return *integer;
  if (const auto real = parse_real(text)) return *real;
  return text;
}

void set_attribute(Words& words) {
  const Tag object = words.object();
  const std::string title = words.text();
  // A title without a value deletes the attribute. The word straight after the title is taken as
  // the value, even if it is "locked".
  if (words.empty()) return KXS::Attr::DeleteUserAttribute(object, title);
  const KXS::Attr::Value value = value_of(words.text());
  KXS::Attr::SetUserAttribute(object, {title, value, words.accept("locked")});
}

std::string text_of(const KXS::Attr::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return host::in_quotes(*text);
  if (const auto* integer = std::get_if<int>(&value)) return std::to_string(*integer);
  // A value holds a text, an integer or a real, so the real is what remains here. A further type
  // in the variant would make std::get throw until it gets a case above.
  return host::text_of(std::get<double>(value));
}

void show_attributes(Words& words) {
  std::vector<std::string> lines;
  for (const auto& attribute : KXS::Attr::GetUserAttributes(words.object())) {
    lines.push_back(attribute.title + " = " + text_of(attribute.value) +
                    (attribute.locked ? " locked" : ""));
  }
  print_all(lines);
}

// Only what departs from the usual is told: an object on the first layer that is not blanked adds
// nothing to its line.
std::string display_text(Tag object) {
  const DisplayData data = RM_ask_display_data(object);
  return (data.layer == kFirstLayer ? "" : formatted(" on layer %d", data.layer)) +
         (data.blanked ? " blanked" : "");
}

std::string component_line(Tag part_occ) {
  const Transform placement = OCC_ask_transform_of_part_occ(part_occ);
  std::string line =
      formatted("%s: component %s at %s", om::label(part_occ),
                om::label(OCC_ask_prototype_of_occ(part_occ)), host::text_of(placement.origin));
  // The origin is left out of the comparison so that only the rotation counts. A component that
  // was merely moved to 10 0 0 is listed without its axes, while a turned one shows z and x, in
  // the form that placement_of reads.
  if (!coincide(Transform{{}, placement.axes}, {})) {
    line +=
        formatted(" z %s x %s", host::text_of(placement.axes.z), host::text_of(placement.axes.x));
  }
  return line + display_text(part_occ);
}

std::string entity_line(Tag entity) {
  const std::string description = om::read(entity).describe();
  const std::string label = om::label(entity);
  const std::string name = KXS::OM::UserObjectName(entity);
  // An entity whose label equals its description is printed once, not as the same text on both
  // sides of a colon.
  return (label == description ? "" : label + ": ") + description +
         (name.empty() ? "" : " named " + host::in_quotes(name)) + display_text(entity);
}

// Condemned entities are left out, and of the solid type only the bodies are listed.
bool is_listed(Tag entity) {
  const auto [type, subtype] = RM_ask_entity_type_and_subtype(entity);
  return !RM_ask_condemned_state(entity) && (type != EntityType::kSolid || subtype == kBodySubtype);
}

std::vector<std::string> component_lines(Tag part) {
  std::vector<std::string> lines;
  for (const Tag part_occ : RM_start_type_cycle_in_part(part, EntityType::kComponent)) {
    lines.push_back(component_line(part_occ));
  }
  return lines;
}

void show_components(Words& words) {
  print_all(component_lines(words.empty() ? work_part() : part_of(words)));
}

void show_model(Words& words) {
  // The "of" clause must come first, because the words that remain after it are the texts to
  // filter by.
  const Tag part = words.accept("of") ? part_of(words) : work_part();
  std::vector<std::string> lines = component_lines(part);
  for (const Tag entity : host::own_entities(part)) {
    if (is_listed(entity)) lines.push_back(entity_line(entity));
  }
  print_matching(std::move(lines), words);
}

std::string part_line(const host::Part& part) {
  // The unit always comes first, so the list of facts is never empty and the line never ends in a
  // bare colon.
  std::vector<std::string> facts{part.units == PartUnits::kInches ? "inch" : "mm"};
  if (part.tag() == CONTEXT_ask_root_part()) facts.emplace_back("displayed");
  if (part.tag() == CONTEXT_ask_work_part()) {
    const Tag work_occ = CONTEXT_ask_work_occ();
    facts.push_back(work_occ == kNullTag ? "work" : "work as " + om::label(work_occ));
  }
  if (part.load_state != LoadState::kFull) {
    // The reverse of set_load_state: the enumerator's value is the index of its word. A fully
    // loaded part says nothing.
    facts.push_back(kLoadStates[static_cast<std::size_t>(part.load_state)]);
  }
  for (const std::string& mode : host::part_mode_names()) {
    // The names come from part_mode_names itself, so the pointer to the member is used without the
    // test that set_mode needs for typed names.
    if (part.modes.*host::find_part_mode(mode)) facts.push_back(mode);
  }
  if (!part.last_application.empty()) facts.push_back("opens in " + part.last_application);
  return part.describe() + ": " + joined(facts, ", ");
}

void show_parts(Words&) {
  std::vector<std::string> lines;
  for (const Tag part : om::objects_in<host::Part>(kNullTag)) {
    lines.push_back(part_line(om::read<host::Part>(part)));
  }
  print_all(lines);
}

// The workset is the assembly of the subset's component.
void set_subset_behavior(Words& words) {
  // Both components are reduced to their instances, the first as the subset and the second, after
  // the word "names", as the one it names.
  const Tag subset = host::instance_of(words.object());
  if (!words.accept("names")) throw host::Mistake{"names expected"};
  const Tag named = host::instance_of(words.object());
  host::SubsetBehavior behavior;
  behavior.subset_instance = subset;
  behavior.named_instance = named;
  // The behavior is created in the part that holds the subset's instance, whichever part is the
  // work part at the time.
  om::create(om::read(subset).part(), behavior);
}

// Each entry gives the words of the verb, its arguments, its help text and the function that reads
// those arguments, so a change to what a function reads must be made in the help as well.
const Verb kVerbs[] = {
    {"new part", "NAME [inch]", "make an empty part and display it", new_part},
    {"open", "FILE", "load a part, unless it is open already, and display it",
     [](Words& words) { CONTEXT_set_root_part(load_part(words.text())); }},
    {"close part", "", "leave the session without a displayed part or a work part",
     [](Words&) { CONTEXT_set_root_part(kNullTag); }},
    {"unload", "PART", "take a part that is neither displayed nor a component out of the session",
     [](Words& words) { PART_unload(part_of(words)); }},
    {"work", "COMPONENT|PART", "change the work part", set_work_part},
    {"component",
     "FILE [at X Y Z] [z X Y Z] [x X Y Z] [name NAME] [reference-set NAME] [as NICKNAME]",
     "add a part to the work part; its objects are then NICKNAME/ID", add_component},
    {"move component", "COMPONENT [at X Y Z] [z X Y Z] [x X Y Z]",
     "put a component elsewhere in its assembly", move_component},
    {"remove component", "COMPONENT", "take a component out of its assembly", remove_component},
    {"part-mode", "PART MODE on|off", "switch a mode such as history-free, workset or flexible",
     set_mode},
    {"subset-behavior", "COMPONENT names COMPONENT",
     "have the user work in the second component of a workset for the subset of the first",
     set_subset_behavior},
    {"load-state", "PART unloaded|minimal|partial|full", "say how much of a part is loaded",
     set_load_state},
    {"attribute", "OBJECT TITLE [VALUE [locked]]", "set or delete a user attribute", set_attribute},
    {"rename", "OBJECT NAME", "give an object its name in the model",
     [](Words& words) {
       const Tag object = words.object();
       KXS::Attr::UserName::Set(object, words.text());
     }},
    {"layer", "OBJECT NUMBER", "put an object on a layer",
     [](Words& words) {
       const Tag object = words.object();
       RM_set_layer(object, words.integer());
     }},
    {"layer-state", "NUMBER work|selectable|visible|invisible", "set the state of a layer",
     set_layer_state},
    {"blank", "OBJECT...", "hide objects", set_blanked<true>},
    {"unblank", "OBJECT...", "show objects again", set_blanked<false>},
    {"show model", "[of PART] [TEXT...]",
     "list the work part's components and entities, or those that hold a TEXT", show_model},
    {"show components", "[PART]", "list the components at every level", show_components},
    {"show parts", "", "list the parts of the session", show_parts},
    {"show attributes", "OBJECT", "list an object's user attributes", show_attributes},
};

}  // namespace
}  // namespace console
