// Data that any object may be given, kept beside it so that the many objects without any stay
// small.
#pragma once

#include <string>

#include "host/part/attributes.h"
#include "host/system/objects.h"
#include "system/small_vector.h"

namespace host {

/// Base of such data: struct Name : Attachment<Name> { std::string text; };
template <class Self>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): as open as the Stored it extends.
struct Attachment : om::Stored<Self> {
  Tag object = kNullTag;

  void links(om::Links& links) override { links.needs(object); }

  /// Null when `object` has none. An attachment names only its object, so the first that refers
  /// to the object is the object's.
  static const Self* of(Tag object) { return om::find<Self>(om::first_referrer<Self>(object)); }

  /// Gives `object` one first, if it has none.
  static om::Edit<Self> edit(Tag object) {
    if (const Self* existing = of(object)) return om::edit<Self>(existing->tag());
    Self attachment;
    attachment.object = object;
    return om::edit<Self>(om::create(om::read(object).part(), std::move(attachment)));
  }
};

/// An object's attributes. The first is kept in place, so that an object's one attribute is read
/// without following a pointer to another part of memory.
using AttributeList = SmallVector<KXS::Attr::UserAttribute, 1>;

/// Base of a kind of object that is nearly always named, as a rule's marker is: it keeps its name
/// in place rather than in an attachment beside it, and so is read, deleted and brought back as
/// one object.
struct Named {
  std::string name;
};

/// The same for the attributes of a kind of object that nearly always has some, as a rule's marker.
struct Attributed {
  AttributeList attributes;
};

}  // namespace host
