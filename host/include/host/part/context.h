// The context of the user's work: the displayed (root) part, the work part, and the occurrence of
// the work part through which it is edited inside an assembly.
#pragma once

#include <string>

#include "host/geometry/math.h"
#include "host/system/guard.h"
#include "host/system/tag.h"

/// The null tag while no part is open.
Tag CONTEXT_ask_root_part();
Tag CONTEXT_ask_work_part();
/// The work part's occurrence in the root part's tree; null while the root part is the work part.
Tag CONTEXT_ask_work_occ();
/// True while there is a work occurrence.
bool CONTEXT_ask_in_context();

/// Displays `part` and makes it the work part; the null tag leaves the session without either.
void CONTEXT_set_root_part(Tag part);
/// The same without telling the listeners. Nothing changes when `part` is the root part already.
void CONTEXT_set_root_part_quiet(Tag part);
/// Makes a component of the root part the work part; the null tag or the root occurrence stands
/// for the root part itself.
void CONTEXT_set_work_occ(Tag part_occ);
/// Works in the first occurrence of `part` in the root part, or displays `part` when it has none.
void CONTEXT_set_work_part(Tag part);

/// Displays a part for a while, unannounced, and then restores root part and work occurrence.
class [[nodiscard]] QuietRootPart : Guard {
 public:
  explicit QuietRootPart(Tag part);
  ~QuietRootPart();

 private:
  Tag root_part_;
  Tag work_occ_;
};

/// The coordinates in which a position is given.
enum class Space {
  kWorkPart = 1,
  kDisplayedPart = 3,
  kPicked = 4,  ///< as a pick hands it over, which is in the work part's coordinates
};

/// Takes the work part's coordinates to the root part's; the identity outside an assembly context.
Transform CONTEXT_ask_work_transform();
Vec3 CONTEXT_adjust_point(const Vec3& point, Space from, Space to);
Vec3 CONTEXT_adjust_vector(const Vec3& vector, Space from, Space to);

namespace KXS::Part::Context {

inline Tag GetActiveRootPart() { return CONTEXT_ask_root_part(); }
inline Tag GetActiveWorkPart() { return CONTEXT_ask_work_part(); }
inline Tag GetCoreRootPartTag() { return CONTEXT_ask_root_part(); }
inline Tag GetCoreWorkPartTag() { return CONTEXT_ask_work_part(); }

struct RootPartContext {
  Tag root_part = kNullTag;
  Tag work_part = kNullTag;
  Tag work_occ = kNullTag;

  friend bool operator==(const RootPartContext&, const RootPartContext&) = default;
};

enum class EventPhase { kPre, kPost };

struct ContextEvent {
  RootPartContext old_context;
  RootPartContext new_context;
  EventPhase phase = EventPhase::kPost;

  /// The change has not been made yet: the old context is still the active one.
  bool IsPreNotificationEvent() const { return phase == EventPhase::kPre; }
};

class IContextEventListener {
 public:
  virtual ~IContextEventListener() = default;
  virtual std::string GetContextEventListenerName() const = 0;
  /// Called before and again after the root part, the work part or the work occurrence changes.
  virtual void OnActiveContextEvent(const ContextEvent& event) = 0;
};

/// Listeners are told in ascending order of level. One that is listening already stays as it is.
void AddContextEventListener(IContextEventListener& listener, int level);
void RemoveContextEventListener(IContextEventListener& listener);
bool IsContextEventListenerRegistered(const IContextEventListener& listener);

}  // namespace KXS::Part::Context
