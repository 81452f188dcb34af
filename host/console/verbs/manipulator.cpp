// Verbs that work the manipulator, which the console calls the handle.
#include "ui/manipulator.h"

#include "console/fixtures.h"
#include "host/system/text.h"

namespace console {
namespace {

using host::reachable_manipulator;

int take_axis(Words& words) {
  int axis = 0;
  for (const char* name : {"XC", "YC", "ZC"}) {
    if (words.accept(name)) return axis;
    ++axis;
  }
  throw host::Mistake{"XC, YC or ZC expected"};
}

void slide(Words& words) {
  const int axis = take_axis(words);
  host::slide_manipulator(reachable_manipulator(), axis, words.real());
}

void turn(Words& words) {
  Manipulator& handle = reachable_manipulator();
  const int axis = take_axis(words);
  host::turn_manipulator(handle, axis, words.empty() ? handle.angles.step : words.real());
}

void set_angles(Words& words) {
  const double step = words.real();
  reachable_manipulator().angles = {step, words.real()};
}

void ask_for_vector(Words& words) {
  Manipulator& handle = reachable_manipulator();
  handle.active = host::handle_for(ManipulatorHandle::kAlongX, take_axis(words));
  mtEndDialog(*handle.dialog, Response::kVectorDialog);
}

void show_handle(Words&) {
  const Manipulator* handle = host::shown_manipulator();
  if (!handle) return print_all({});
  const auto& [origin, axes] = handle->frame;
  host::notice(formatted("handle at %s, x %s, y %s", host::text_of(origin), host::text_of(axes.x),
                         host::text_of(axes.y)));
}

const Verb kVerbs[] = {
    {"handle drag", "XC|YC|ZC DISTANCE", "drag the handle along one of its axes", slide},
    {"handle turn", "XC|YC|ZC [DEGREES]", "turn the handle about one of its axes", turn},
    {"handle place", "X Y Z", "put the handle at a position",
     [](Words& words) { host::place_manipulator(reachable_manipulator(), vec3(words)); }},
    {"handle angles", "STEP SNAP", "set the handle's usual turn and what turns are rounded to",
     set_angles},
    {"handle vector", "XC|YC|ZC", "ask to lay an axis of the handle along a vector",
     ask_for_vector},
    {"handle point", "", "ask to put the handle on a constructed point",
     [](Words&) { mtEndDialog(*reachable_manipulator().dialog, Response::kPointConstructor); }},
    {"show handle", "", "tell where the handle is", show_handle},
};

}  // namespace
}  // namespace console
