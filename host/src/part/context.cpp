// The root part and the work occurrence, and who is told when they change.
#include "host/part/context.h"

#include <algorithm>
#include <vector>

#include "host/part/occurrences.h"
#include "host/system/errors.h"
#include "part/context_listeners.h"
#include "part/model.h"
#include "system/observation.h"

using KXS::Part::Context::IContextEventListener;
using KXS::Part::Context::RootPartContext;

namespace {

// Kept outside the store, so that a guard can restore it without a change that might fail.
struct Displayed {
  Tag root_part = kNullTag;
  Tag work_occ = kNullTag;
} displayed;

struct Listening {
  IContextEventListener* listener;
  int level;
};
std::vector<Listening> listeners;  // by level
const host::Registrations kListeners{"context listeners",
                                     [] { return static_cast<int>(listeners.size()); }};

Tag if_alive(Tag object) { return om::is_alive(object) ? object : kNullTag; }

RootPartContext current_context() {
  return {CONTEXT_ask_root_part(), CONTEXT_ask_work_part(), CONTEXT_ask_work_occ()};
}

void display_quietly(Displayed next) {
  om::on_undo([before = displayed] { displayed = before; });
  displayed = next;
}

RootPartContext context_of(Displayed shown) {
  const Tag work_occ = if_alive(shown.work_occ);
  const Tag work_part = work_occ != kNullTag ? OCC_ask_prototype_of_occ(work_occ) : shown.root_part;
  return {if_alive(shown.root_part), if_alive(work_part), work_occ};
}

void tell_listeners(const KXS::Part::Context::ContextEvent& event) {
  for (const auto& [listener, level] : std::vector{listeners}) {
    if (KXS::Part::Context::IsContextEventListenerRegistered(*listener)) {
      listener->OnActiveContextEvent(event);
    }
  }
}

// Listeners hear of a change twice: before it, and after.
void display(Displayed next) {
  const RootPartContext before = current_context();
  if (context_of(next) == before) return display_quietly(next);
  tell_listeners({before, context_of(next), KXS::Part::Context::EventPhase::kPre});
  display_quietly(next);
  tell_listeners({before, current_context(), KXS::Part::Context::EventPhase::kPost});
}

Transform adjustment(Space from, Space to) {
  if ((from == Space::kDisplayedPart) == (to == Space::kDisplayedPart)) return {};
  const Transform to_root = CONTEXT_ask_work_transform();
  return to == Space::kDisplayedPart ? to_root : to_root.inverse();
}

}  // namespace

Tag CONTEXT_ask_root_part() { return if_alive(displayed.root_part); }
Tag CONTEXT_ask_work_occ() { return if_alive(displayed.work_occ); }
bool CONTEXT_ask_in_context() { return CONTEXT_ask_work_occ() != kNullTag; }

Tag CONTEXT_ask_work_part() {
  return CONTEXT_ask_in_context() ? OCC_ask_prototype_of_occ(displayed.work_occ)
                                  : CONTEXT_ask_root_part();
}

void CONTEXT_set_root_part(Tag part) {
  if (part != kNullTag) PART_ensure_parts_fully_loaded(part);
  display({part, kNullTag});
}

void CONTEXT_set_root_part_quiet(Tag part) {
  if (part != CONTEXT_ask_root_part()) display_quietly({part, kNullTag});
}

void CONTEXT_set_work_occ(Tag part_occ) {
  const Tag root_part = CONTEXT_ask_root_part();
  if (part_occ == kNullTag || OCC_is_root_part_occ(part_occ)) return display({root_part, kNullTag});

  if (om::read<host::PartOccurrence>(part_occ).part() != root_part) {
    ERROR_raise(ErrorCode::kNotInAssembly);
  }
  PART_ensure_parts_fully_loaded(OCC_ask_prototype_of_occ(part_occ));
  display({root_part, part_occ});
}

void CONTEXT_set_work_part(Tag part) {
  if (part == CONTEXT_ask_work_part()) return;
  if (const Tag occurrence = host::first_occurrence_in_tree(part, CONTEXT_ask_root_part())) {
    return CONTEXT_set_work_occ(occurrence);
  }
  CONTEXT_set_root_part(part);
}

QuietRootPart::QuietRootPart(Tag part)
    : root_part_{displayed.root_part}, work_occ_{displayed.work_occ} {
  CONTEXT_set_root_part_quiet(part);
}

QuietRootPart::~QuietRootPart() { display_quietly({root_part_, work_occ_}); }

Transform CONTEXT_ask_work_transform() { return OCC_ask_transform_of_occ(CONTEXT_ask_work_occ()); }

Vec3 CONTEXT_adjust_point(const Vec3& point, Space from, Space to) {
  return adjustment(from, to).point(point);
}

Vec3 CONTEXT_adjust_vector(const Vec3& vector, Space from, Space to) {
  return adjustment(from, to).vector(vector);
}

namespace host {

Tags listening_objects() {
  Tags objects;
  for (const Listening& entry : listeners) {
    if (const auto* object = dynamic_cast<const om::Object*>(entry.listener)) {
      objects.push_back(object->tag());
    }
  }
  return objects;
}

}  // namespace host

namespace KXS::Part::Context {

void AddContextEventListener(IContextEventListener& listener, int level) {
  if (IsContextEventListenerRegistered(listener)) return;
  listeners.insert(std::ranges::upper_bound(listeners, level, {}, &Listening::level),
                   {&listener, level});
}

void RemoveContextEventListener(IContextEventListener& listener) {
  std::erase_if(listeners, [&](const Listening& entry) { return entry.listener == &listener; });
}

bool IsContextEventListenerRegistered(const IContextEventListener& listener) {
  return std::ranges::count(listeners, &listener, &Listening::listener) > 0;
}

}  // namespace KXS::Part::Context
