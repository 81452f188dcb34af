// The object store: the one door for changes, and the queries of what it holds.
#include "system/store.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <new>

#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/change_log.h"
#include "system/object_store.h"

namespace KXS::OM {
namespace {

std::string class_name(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
  const std::string_view qualified = name ? name.get() : type.name();
  return std::string{qualified.substr(qualified.rfind(':') + 1)};
}

// A class name as words: "RoutePosition" is "route position".
std::string kind_in_words(const std::type_info& type) {
  std::string words;
  for (const char c : class_name(type)) {
    const bool starts_word = std::isupper(static_cast<unsigned char>(c)) != 0;
    if (starts_word && !words.empty()) words += ' ';
    words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return words;
}

}  // namespace

// These tables are parallel, each indexed by tag, so they must grow together: a table left out
// here would give a later object another's row. The new row has its part and class but no object
// until bring_to_life() sets one.
void Store::add_room(Tag part, host::ClassId class_id) {
  live_.push_back({.class_id = class_id, .part = part});
  owners_.emplace_back();
  histories_.emplace_back();
  filings_.emplace_back();
  filed_types_.push_back(EntityType::kNone);
  stale_marks_.push_back(false);
  links_kept_.push_back(false);
  unmade_.push_back(false);
  gathering_.emplace_back();
}

// Called before a change touches anything, so that an injected fault leaves the objects as they
// were. With 10 changes counted, fail_nth_change(3) sets `failing_change` to 13: changes 11 and 12
// pass and the 13th raises. Inside a WholeOperation the count runs past the mark, and the first
// change after it raises instead. A fault that falls due while another exception unwinds is
// dropped, as raising there could end the program.
void Store::admit_change() {
  if (++changes < failing_change || failing_change == 0 || whole_operations > 0) return;
  failing_change = 0;
  if (std::uncaught_exceptions() == 0) ERROR_raise(ErrorCode::kInjectedFault);
}

host::ClassId Store::class_id_of(const std::type_info& type) {
  // Numbers start at 1, and a class already known keeps its own, since try_emplace() then ignores
  // `next`. The first class gets 1 and the tables grow to two entries, with entry 0 unused.
  const auto next = static_cast<host::ClassId>(class_ids_.size() + 1);
  const host::ClassId id = class_ids_.try_emplace(type, next).first->second;
  if (id >= class_changes_.size()) {
    class_changes_.resize(id + 1, 0);
    class_changes_in_parts_.resize(id + 1, 0);
    class_watchers_.resize(id + 1, 0);
  }
  return id;
}

Tag Store::insert(Tag part, const std::shared_ptr<Object>& object) {
  if (part != kNullTag) read(part);
  admit_change();
  const Tag tag = end_tag();
  // A filed link holds the tag shifted left by `kKindBits` in 32 bits, so a tag of 2^30 or more
  // would lose its top bits there.
  if (tag >= kMostTags) throw std::bad_alloc{};
  object->tag_ = tag;
  object->part_ = part;
  object->class_id_ = class_id_of(*object);
  add_room(part, object->class_id_);
  // With the current epoch noted, edits before the next epoch take no image of the new object:
  // undoing its creation buries it whole.
  histories_.back().epoch = host::change_log::epoch();
  bring_to_life(tag, object);
  // The inverse is recorded before the callbacks run, so the creation can be undone even if one of
  // them throws.
  host::change_log::append([this, tag] { bury(tag); });
  created.fire(tag);
  return tag;
}

// The tag must be that of a live object. While changes are recorded, only the first edit in an
// epoch clones the object; later ones share that image, so undo goes straight back to the state
// before the first. The revision is captured before it is raised: edits from 4 to 5 and 6 in one
// epoch are undone to 4.
void Store::begin_edit(Tag tag) {
  admit_change();
  History& history = histories_[tag];
  if (host::change_log::is_recording() && history.epoch != host::change_log::epoch()) {
    history.epoch = host::change_log::epoch();
    host::change_log::append([this, tag, image = find(tag)->clone(), revision = history.revision] {
      find(tag)->restore(*image);
      histories_[tag].revision = revision;
      note_change(tag);
      mark_stale(tag);
    });
  }
  ++history.revision;
  note_change(tag);
  mark_stale(tag);
  editing_.push_back(tag);
}

void Store::end_edit(Tag tag) {
  // Edits of one object may nest, so the search runs backwards and closes the innermost: with 4,
  // 7, 4 open, ending 4 leaves 4, 7. The base() of a reverse iterator lies one past its element,
  // hence the std::next().
  const auto open = std::ranges::find(editing_.rbegin(), editing_.rend(), tag);
  if (open != editing_.rend()) editing_.erase(std::next(open).base());
  // The object may have been deleted during its own edit. If it lives, it is marked once more,
  // because a query made during the edit may have filed it half changed.
  if (!find(tag)) return;
  note_change(tag);
  mark_stale(tag);
}

Tags Store::objects_in(Tag part, detail::ClassTest test) {
  // No refresh is needed here: bring_to_life() and unlink() update `by_part_` at once, while the
  // type, target and place indexes wait for refresh_indexes().
  return by_part_.members(part, [&](host::ClassId id, Tag tag) { return test(id, tag); });
}

Tags Store::objects_of_type(Tag part, EntityType type) {
  refresh_indexes();
  return by_type_.members_of(part, static_cast<host::ClassId>(type));
}

Tags Store::referrers(Tag target, detail::ClassTest test) {
  refresh_indexes();
  return by_target_.members(target, [&](host::ClassId id, Tag tag) { return test(id, tag); });
}

Tag Store::first_referrer(Tag target, detail::ClassTest test) {
  refresh_indexes();
  return by_target_.first_member(target, [&](host::ClassId id, Tag tag) { return test(id, tag); });
}

Tags Store::objects_near(Tag part, const Position& position, double radius,
                         detail::ClassTest test) {
  refresh_indexes();
  return passing(by_position_.within(part, position, radius), test);
}

Tags Store::objects_crossing(Tag part, const Position& position, double radius,
                             detail::ClassTest test) {
  refresh_indexes();
  return passing(by_extent_.crossing(part, position, radius), test);
}

std::uint64_t Store::changes_to_class(const std::type_info& type) {
  return class_changes_[class_id_of(type)];
}

std::uint64_t Store::changes_in_parts_but_to(std::span<const host::ClassId> left_out) const {
  // Starts from the total and takes away each class left out: with 10 changes in all, 3 to class 2
  // and 4 to class 5, leaving out both gives 3. A number beyond the table has no changes to take
  // away. Each number must be given once, or its changes are subtracted twice.
  std::uint64_t changes = changes_in_parts_;
  for (const host::ClassId id : left_out) {
    if (id < class_changes_in_parts_.size()) changes -= class_changes_in_parts_[id];
  }
  return changes;
}

std::string Object::describe() const { return class_name(typeid(*this)); }

void on_undo(std::function<void()> inverse) { host::change_log::append(std::move(inverse)); }

namespace detail {

const Object* find(Tag tag) { return Store::instance().find(tag); }
Entry find_entry(Tag tag) { return Store::instance().find_entry(tag); }

EntityType entity_type(Tag tag) {
  const Store& store = Store::instance();
  const Object* object = store.find(tag);
  if (!object) raise_unreadable(tag, typeid(Object));
  const EntityType filed = store.filed_type(tag);
  // refile_type() files occurrences as kNone, so kNone does not prove that the object has no type,
  // and the object itself is asked.
  return filed != EntityType::kNone ? filed : object->entity_type();
}

Tag insert(Tag part, std::shared_ptr<Object> object) {
  return Store::instance().insert(part, object);
}

void begin_edit(Tag tag) { Store::instance().begin_edit(tag); }
void end_edit(Tag tag) noexcept { Store::instance().end_edit(tag); }

// Tells three failures apart: a live object means that the caller wanted another class, otherwise
// the tag is dead or null. A dead route position gives "The tag of a route position is dead".
void raise_unreadable(Tag tag, const std::type_info& wanted) {
  if (const Object* object = find(tag)) {
    ERROR_raise(ErrorCode::kWrongObjectClass,
                formatted("The object is a %s, not a %s", kind_in_words(typeid(*object)),
                          kind_in_words(wanted)));
  }
  ERROR_raise(ErrorCode::kInvalidTag,
              formatted("The tag of a %s is %s", kind_in_words(wanted), tag ? "dead" : "null"));
}

Tags objects_in(Tag part, ClassTest test) { return Store::instance().objects_in(part, test); }

Tags objects_of_type(Tag part, EntityType type) {
  return Store::instance().objects_of_type(part, type);
}
Tags referrers(Tag target, ClassTest test) { return Store::instance().referrers(target, test); }
Tag first_referrer(Tag target, ClassTest test) {
  return Store::instance().first_referrer(target, test);
}

Tags objects_near(Tag part, const Position& position, double radius, ClassTest test) {
  return Store::instance().objects_near(part, position, radius, test);
}

Tags objects_crossing(Tag part, const Position& position, double radius, ClassTest test) {
  return Store::instance().objects_crossing(part, position, radius, test);
}

}  // namespace detail
}  // namespace KXS::OM

namespace host {

using om::Store;

CallbackReason<Tag>& object_created() { return Store::instance().created; }
CallbackReason<Tag>& object_deleting() { return Store::instance().deleting; }

Tags linked_objects(Tag object, om::Links::Kind kind) {
  Tags targets = om::targets_of(om::read(object), kind);
  std::erase_if(targets, [](Tag target) { return !om::is_alive(target); });
  return targets;
}

Tags all_objects() {
  Tags objects;
  // Tags are handed out in ascending order and a dead object keeps its row, so the result is in
  // order of creation, with gaps where objects died.
  for (Tag tag = kNullTag; tag < Store::instance().end_tag(); ++tag) {
    if (om::is_alive(tag)) objects.push_back(tag);
  }
  return objects;
}

// A count rather than a flag, so that operations may nest: faults stay held back until the
// outermost one ends.
WholeOperation::WholeOperation() { ++Store::instance().whole_operations; }
WholeOperation::~WholeOperation() { --Store::instance().whole_operations; }

void fail_nth_change(std::size_t n) {
  Store::instance().failing_change = n == 0 ? 0 : count_changes() + n;
}

std::size_t count_changes() { return Store::instance().changes; }

std::uint64_t revision_of(Tag object) { return Store::instance().revision_of(object); }

bool is_filed(Tag object) { return Store::instance().is_filed(object); }
void keep_links_filed(Tag object) { Store::instance().keep_links(object); }

std::uint64_t changes_to_class(const std::type_info& type) {
  return Store::instance().changes_to_class(type);
}

std::uint32_t class_number(const std::type_info& type) {
  return Store::instance().class_number(type);
}

std::uint64_t changes_in_parts_but_to(std::span<const std::uint32_t> left_out) {
  return Store::instance().changes_in_parts_but_to(left_out);
}

}  // namespace host
