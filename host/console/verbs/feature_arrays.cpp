// Verbs that make feature arrays in the work part and change their copies.
#include "host/part/feature_arrays.h"
#include "console/fixtures.h"
#include "host/geometry/update.h"
#include "host/routing/port_properties.h"
#include "host/routing/terminal_arrays.h"
#include "host/system/text.h"
#include "routing/model/route_object.h"
#include "system/store.h"

namespace console {
namespace {

constexpr host::Spelling<FeatureArrayKind> kKinds[] = {
    {FeatureArrayKind::kLinearSet, "linear"},
    {FeatureArrayKind::kCircularSet, "circular"},
    {FeatureArrayKind::kRectangularPattern, "rectangular-pattern"},
    {FeatureArrayKind::kCircularPattern, "circular-pattern"},
};

FeatureArrayLayout read_layout(Words& words) {
  FeatureArrayLayout layout{.kind = expect(words, host::Spellings<FeatureArrayKind>{kKinds})};
  layout.n = words.count();
  if (is_rectangular(layout.kind)) {
    layout.m = words.count();
    layout.spacing[0] = words.real();
    layout.spacing[1] = words.real();
    if (words.accept("dirs")) {
      layout.directions[0] = vec3(words);
      layout.directions[1] = vec3(words);
    }
  } else {
    layout.angle = words.real();
    layout.centre = vec3(words);
    layout.axis = vec3(words);
  }
  return layout;
}

void make_array(Words& words) {
  const std::string name = words.text();
  const FeatureArrayLayout layout = read_layout(words);
  Tags faces;
  if (words.accept("faces")) {
    while (!words.empty() && words.peek() != "as") faces.push_back(words.object());
  }
  const Tag array = FEAT_create_feature_array(work_part(), name, layout, faces);
  if (!words.accept("as")) return;
  const std::string nickname = words.text();
  host::set_nickname(array, nickname);
  for (int i = 0; i < layout.n; ++i) {
    for (int j = 0; j < layout.m; ++j) {
      host::set_nickname(ISET_ask_ij_frec_of_iset(array, i, j),
                         formatted("%s.%d.%d", nickname, i, j));
    }
  }
}

void suppress(Words& words) {
  const Tag instance = words.object();
  SUP_set_feature_suppressed(instance, words.empty() || words.on_or_off());
  UPDATE_do_update();
}

void clock_instance(Words& words) {
  const Tag instance = words.object();
  InstanceClocking clocking;
  if (words.accept("angle")) {
    clocking.angle = words.real();
    clocking.radial = words.real();
  } else {
    clocking.offsets[0] = words.real();
    clocking.offsets[1] = words.real();
  }
  ISET_set_clock_of_instance(instance, clocking);
  UPDATE_do_update();
}

void show_terminal_arrays(Words&) {
  std::vector<std::string> lines;
  for (const Tag array_object : ROUTE_ask_term_port_arrays(work_part())) {
    const ROUTE_term_port_array_info_t info = KXS::ROUTE_term_port_array::GetInfo(array_object);
    std::vector<std::string> arrays;
    for (std::size_t k = 0; k < info.arrays.size(); ++k) {
      arrays.push_back(formatted("%s from %s start %d", FREC_ask_displayed_name(info.arrays[k]),
                                 om::label(info.initial_positions[k]), info.start_instances[k]));
    }
    lines.push_back(formatted("%s: %s", om::label(array_object), joined(arrays, ", ")));
    for (const Tag terminal : KXS::ROUTE_term_port_array::GetTerminals(array_object)) {
      lines.push_back("  " + om::read(terminal).describe() + " " +
                      ROUTE_ask_terminal_name(terminal));
    }
  }
  print_all(lines);
}

const Verb kVerbs[] = {
    {"array",
     "NAME linear|rectangular-pattern N M SPACING1 SPACING2 [dirs DX DY DZ DX DY DZ] | "
     "NAME circular|circular-pattern N ANGLE CX CY CZ AX AY AZ  [faces FACE...] [as NICKNAME]",
     "make a feature array; NICKNAME.I.J are its copies", make_array},
    {"suppress", "INSTANCE [on|off]", "suppress a copy of a feature array, and update", suppress},
    {"clock-instance", "INSTANCE OFFSET1 OFFSET2 | INSTANCE angle DEGREES RADIAL",
     "move a copy of a feature array off its place, and update", clock_instance},
    {"show terminal-arrays", "", "list the work part's port terminal arrays and their terminals",
     show_terminal_arrays},
};

}  // namespace
}  // namespace console
