// The inside of the object store: what undo, update and the console need beyond the seam.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "host/system/callbacks.h"
#include "host/system/guard.h"
#include "host/system/objects.h"

namespace host {

// Neither is fired by an undo.
CallbackReason<Tag>& object_created();
CallbackReason<Tag>& object_deleting();  // while it, and all that dies with it, is still alive

// Calls `revived` with each object of a class that passes `test` as an undo of its deletion brings
// it back; the test is asked once for each class, so that an undo of many objects that no watch
// covers costs nothing more. For lookups that forget the dead.
void watch_revivals(om::detail::ClassTest test, std::function<void(Tag)> revived);
// Whether an undo may yet bring a dead object back: not once its making has been undone.
bool may_come_back(Tag object);

// The live targets of an object's links of one kind.
Tags linked_objects(Tag object, om::Links::Kind kind);

Tags all_objects();
// Raised by each edit of the object, and set back by the undo of that edit: equal revisions mean
// an equal object, even where its description hides the difference.
std::uint64_t revision_of(Tag object);
// Whether the indexes hold the object as it is: it has not changed since they were last asked.
bool is_filed(Tag object);
// For an object that was filed before its edits, none of which changed what it refers to: the
// indexes file its place and type again, but not its links, unless it changes once more.
void keep_links_filed(Tag object);
// Raised by each creation, edit and deletion of an object whose own class is `type`, and by the
// undo of each; never lowered. While it stays the same, no such object has changed, come or gone.
std::uint64_t changes_to_class(const std::type_info& type);
template <class T>
std::uint64_t changes_to_class() {
  return changes_to_class(typeid(T));
}
// The store's number of a class, which stays the class's for the session.
std::uint32_t class_number(const std::type_info& type);
// Raised as those are, by each change to an object that belongs to a part and whose own class's
// number is none of `left_out`. While it stays the same, no such object has changed, come or gone.
std::uint64_t changes_in_parts_but_to(std::span<const std::uint32_t> left_out);
// A line for each link to a dead object; only changed objects are looked at again.
std::vector<std::string> find_dangling_references();
// Frees the deleted objects that no mark can bring back. No callback may be running.
void collect_garbage();

// The names by which the console's user knows objects. A name follows its latest object.
void set_nickname(Tag object, std::string_view nickname);
Tag find_nicknamed(std::string_view nickname);  // null when there is none, or it is dead
// Every name and the object that it names now, dead or alive; by name.
const std::map<std::string, Tag, std::less<>>& all_nicknames();
// Adds what om::label() gives to `text`, without a copy of a name that is kept.
void append_label(std::string& text, Tag object);

// Makes the `n`th change from now raise ErrorCode::kInjectedFault; 0 calls that off.
void fail_nth_change(std::size_t n);
std::size_t count_changes();

// A host operation whose changes make sense only together, as relinking a tree's rows: no injected
// fault splits it, and one that falls inside it comes with the first change after it.
class [[nodiscard]] WholeOperation : Guard {
 public:
  WholeOperation();
  ~WholeOperation();
};

}  // namespace host
