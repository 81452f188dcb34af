// Data that any object may be given, kept beside it so that the many objects without any stay
// small.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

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
  /// to the object is the object's. The one found is remembered in a table by the object's tag, so
  /// that a walk over many objects reads one flat list in the order of their tags rather than the
  /// store's index of who refers to whom; it is taken while it lives and still names the object,
  /// which it does whatever undo has done since, as an object has one at most and tags are never
  /// used twice.
  static const Self* of(Tag object) {
    const Self* known = om::find<Self>(remembered(object));
    if (known && known->object == object) return known;
    const Self* found = om::find<Self>(om::first_referrer<Self>(object));
    if (found) remember(object, found->tag());
    return found;
  }

  /// Gives `object` one first, if it has none.
  static om::Edit<Self> edit(Tag object) {
    if (const Self* existing = of(object)) return om::edit<Self>(existing->tag());
    Self attachment;
    attachment.object = object;
    const Tag made = om::create(om::read(object).part(), std::move(attachment));
    remember(object, made);
    return om::edit<Self>(made);
  }

 private:
  static std::vector<Tag>& found_by_object() {
    static std::vector<Tag> found;
    return found;
  }
  static Tag remembered(Tag object) {
    const std::vector<Tag>& found = found_by_object();
    return object < found.size() ? found[object] : kNullTag;
  }
  static void remember(Tag object, Tag attachment) {
    std::vector<Tag>& found = found_by_object();
    if (object >= found.size()) found.resize(std::max<std::size_t>(object + 1, 2 * found.size()));
    found[object] = attachment;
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

/// The classes of the attachments that keep objects' names and attributes beside them.
std::span<const std::type_info* const> name_and_attribute_classes();

}  // namespace host
