// Verbs that build the electrical routing model and list it.
#include "console/verbs.h"
#include "host/part/context.h"
#include "host/routing/electrical/callbacks.h"
#include "host/routing/electrical/splices.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "routing/electrical/model.h"

namespace console {
namespace {

namespace electrical = KXS::Routing::Electrical;

void new_splice(Words& words) {
  const std::string name = words.text();
  const Tag object = words.object();
  if (electrical::IsSpliceRelatedObject(object)) {
    throw host::Refusal{om::label(object) + " already marks a splice"};
  }
  words.name_if_asked(electrical::CreateSplicePoint(name, object));
}

void show_splices(Words&) {
  std::vector<std::string> lines;
  for (const Tag tag : om::objects_in<host::electrical::SplicePoint>(CONTEXT_ask_work_part())) {
    const auto& point = om::read<host::electrical::SplicePoint>(tag);
    lines.push_back(point.describe() + " at " +
                    (point.object ? om::label(point.object) : "nothing") +
                    (point.orphan ? ", orphaned" : ""));
  }
  print_all(lines);
}

void show_splices_on(Words& words) {
  std::vector<std::string> lines;
  for (const Tag object : electrical::FindSpliceFrecsOnSegment(words.object())) {
    lines.push_back(om::label(object));
  }
  print_all(lines);
}

// Prints each electrical callback as it fires, until the host ends.
void trace_callbacks(Words&) {
  static bool tracing = false;
  if (std::exchange(tracing, true)) return;
  const auto tell = [](std::string what) {
    return [what](Tag object) { host::notice("| " + what + ": " + om::label(object)); };
  };
  ELEC_update_navigators_reason().add(tell("update navigators")).keep();
  ELEC_single_device_deleted_reason().add(tell("single device deleted")).keep();
  ELEC_vq_created_splice_reason().add(tell("splice created")).keep();
  ELEC_vq_mark_splice_orphan().add(tell("splice orphaned")).keep();
  ELEC_post_import_route_list_reason().add([] { host::notice("| route list imported"); }).keep();
  ELEC_update_single_devices_display_reason()
      .add([] { host::notice("| update single-devices display"); })
      .keep();
}

const Verb kVerbs[] = {
    {"splice", "NAME OBJECT [as NICKNAME]", "make a splice point that marks an object", new_splice},
    {"orphan", "SPLICE", "tell that a splice's wires have left it",
     [](Words& words) { electrical::MarkSpliceOrphan(words.object()); }},
    {"show splices", "", "list the work part's splice points", show_splices},
    {"show splices-on", "SEGMENT", "list the splice objects at a segment's ends", show_splices_on},
    {"trace electrical", "", "print the electrical model's callbacks as they fire",
     trace_callbacks},
};

}  // namespace
}  // namespace console
