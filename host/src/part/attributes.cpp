// Object names and user attributes.
#include "host/part/attributes.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "host/part/occurrences.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "part/attachments.h"
#include "part/model.h"
#include "system/small_vector.h"

using KXS::Attr::UserAttribute;

namespace {

constexpr std::size_t kMaxNameBytes = 128;

using host::AttributeList;

// Most objects have neither a name nor attributes, and keep those that they have beside them, each
// in an attachment of its own, so that reading an object's attributes does not read its name. A
// kind of object that nearly always has them keeps them in place instead (host::Named,
// host::Attributed), and a component keeps its name in its instance.
struct Name : host::Attachment<Name> {
  std::string text;
};

struct Attributes : host::Attachment<Attributes> {
  AttributeList list;
};

constexpr std::array<const std::type_info*, 2> kBesideClasses{&typeid(Name), &typeid(Attributes)};

/// What `object` keeps, in place or beside it; null when it has none.
template <class InPlace, class Beside, class Value>
const Value* kept(Tag object, Value InPlace::*in_place, Value Beside::*beside) {
  if (const auto* keeper = om::find<InPlace>(object)) return &(keeper->*in_place);
  const Beside* attachment = Beside::of(object);
  return attachment ? &(attachment->*beside) : nullptr;
}

/// Changes what `object` keeps, through the store's door: in the object itself, or in its
/// attachment, which it is given first if it has none.
template <class InPlace, class Beside, class Value, class Change>
void edit_kept(Tag object, Value InPlace::*in_place, Value Beside::*beside, Change change) {
  if (om::is_a<InPlace>(object)) {
    const auto edited = om::edit<om::Object>(object);
    change(dynamic_cast<InPlace&>(*edited).*in_place);
  } else {
    change((*Beside::edit(object)).*beside);
  }
}

const std::string* name_of(Tag object) { return kept(object, &host::Named::name, &Name::text); }

const AttributeList* list_of(Tag object) {
  return kept(object, &host::Attributed::attributes, &Attributes::list);
}

template <class Change>
void edit_list(Tag object, Change change) {
  edit_kept(object, &host::Attributed::attributes, &Attributes::list, change);
}

bool is_component(Tag object) {
  return OCC_is_instance(object) ||
         (OCC_is_part_occurrence(object) && !OCC_is_root_part_occ(object));
}

/// The object that keeps what is written to `object`.
Tag keeper_of(Tag object) { return is_component(object) ? host::instance_of(object) : object; }

/// Where an object looks for its attributes, the nearest first: the keeper, and the part or the
/// prototype behind it, if that is another object. Kept in place, since every reading asks.
class Sources {
 public:
  explicit Sources(Tag object) {
    const bool component = is_component(object);
    const Tag keeper = component ? host::instance_of(object) : object;
    const Tag behind =
        component ? OCC_ask_child_of_instance(keeper) : OCC_ask_prototype_of_occ(object);
    tags_[0] = keeper;
    tags_[1] = behind;
    count_ = behind == keeper ? 1 : 2;
  }
  const Tag* begin() const { return tags_.data(); }
  const Tag* end() const { return tags_.data() + count_; }

 private:
  std::array<Tag, 2> tags_{};
  std::size_t count_ = 0;
};

auto titled(std::string_view title) {
  return [title](const UserAttribute& other) { return equals_ignoring_case(other.title, title); };
}

const UserAttribute* find_own(Tag keeper, std::string_view title) {
  const AttributeList* list = list_of(keeper);
  if (!list) return nullptr;
  const auto found = std::ranges::find_if(*list, titled(title));
  return found == list->end() ? nullptr : &*found;
}

void refuse_if_locked(const UserAttribute* own) {
  if (own && own->locked) {
    ERROR_raise(ErrorCode::kAttributeLocked, formatted("The attribute %s is locked", own->title));
  }
}

void check_unlocked(Tag keeper, std::string_view title) {
  refuse_if_locked(find_own(keeper, title));
}

}  // namespace

std::optional<std::string> NAME_validate_and_uppercase_name(std::string_view name) {
  const auto is_forbidden = [](unsigned char c) {
    return c == '"' || c == '\'' || c == '\\' || std::iscntrl(c);
  };
  if (trimmed(name).empty() || name.size() > kMaxNameBytes ||
      std::ranges::any_of(name, is_forbidden)) {
    return std::nullopt;
  }
  return to_upper(name);
}

bool NAME_validate_title(std::string_view title) {
  return NAME_validate_and_uppercase_name(title).has_value();
}

bool ES_is_entity_named(Tag object) { return !KXS::OM::UserObjectName(object).empty(); }

std::string KXS::OM::UserObjectName(Tag object) {
  if (is_component(object)) return ASSY_ask_name_for_part_occ(object);
  const std::string* name = name_of(OCC_ask_prototype_of_occ(object));
  return name ? *name : std::string{};
}

namespace KXS::Attr {

void UserName::Set(Tag object, std::string_view name) {
  if (!is_component(object)) {
    edit_kept(OCC_ask_prototype_of_occ(object), &host::Named::name, &Name::text,
              [&](std::string& text) { text = name; });
    return;
  }
  const auto instance = om::edit<host::Instance>(keeper_of(object));
  instance->settings.name = name;
  instance->serial = 1;
}

bool HasUserAttribute(Tag object, std::string_view title) {
  return GetUserAttribute(object, title).has_value();
}

std::optional<UserAttribute> GetUserAttribute(Tag object, std::string_view title) {
  for (const Tag source : Sources{object}) {
    if (const UserAttribute* found = find_own(source, title)) return *found;
  }
  return std::nullopt;
}

std::string GetStringAttribute(Tag object, std::string_view title) {
  for (const Tag source : Sources{object}) {
    if (const UserAttribute* found = find_own(source, title)) {
      const auto* text = std::get_if<std::string>(&found->value);
      return text ? *text : std::string{};
    }
  }
  return {};
}

// An object's own list holds each title once, since setting a title replaces it: only a title
// of the source behind that the nearer one has already is passed over.
std::vector<UserAttribute> GetUserAttributes(Tag object) {
  std::vector<UserAttribute> all;
  for (const Tag source : Sources{object}) {
    const AttributeList* list = list_of(source);
    if (!list) continue;
    const auto nearer = static_cast<std::ptrdiff_t>(all.size());
    all.reserve(all.size() + list->size());
    for (const UserAttribute& attribute : *list) {
      const auto first = all.begin();
      if (std::none_of(first, first + nearer, titled(attribute.title))) all.push_back(attribute);
    }
  }
  return all;
}

void SetUserAttribute(Tag object, const UserAttribute& attribute) {
  check_unlocked(keeper_of(object), attribute.title);
  edit_list(keeper_of(object), [&](AttributeList& list) {
    const auto old = std::ranges::find_if(list, titled(attribute.title));
    if (old == list.end()) {
      list.push_back(attribute);
    } else {
      *old = attribute;
    }
  });
  ADD_USER_ATTRIBUTE_REASON().fire(object, attribute.title);
}

void CopyUserAttributes(Tag from, Tag to, bool overwrite) {
  for (const UserAttribute& attribute : GetUserAttributes(from)) {
    if (overwrite || !HasUserAttribute(to, attribute.title)) SetUserAttribute(to, attribute);
  }
}

void DeleteUserAttribute(Tag object, std::string_view title) {
  const Tag keeper = keeper_of(object);
  const UserAttribute* found = find_own(keeper, title);
  if (!found) return;
  refuse_if_locked(found);
  edit_list(keeper, [&](AttributeList& list) {
    list.erase(std::remove_if(list.begin(), list.end(), titled(title)), list.end());
  });
  POST_REMOVE_USER_ATTRIBUTE_REASON().fire(object, std::string{title});
}

CallbackReason<Tag, const std::string&>& ADD_USER_ATTRIBUTE_REASON() {
  static CallbackReason<Tag, const std::string&> reason;
  return reason;
}

CallbackReason<Tag, const std::string&>& POST_REMOVE_USER_ATTRIBUTE_REASON() {
  static CallbackReason<Tag, const std::string&> reason;
  return reason;
}

}  // namespace KXS::Attr

std::span<const std::type_info* const> host::name_and_attribute_classes() { return kBesideClasses; }
