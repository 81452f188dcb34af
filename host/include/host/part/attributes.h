// What users attach to an object: a name, and attributes with a title and a value. An occurrence
// shows those of its prototype; a part occurrence those of its instance, then those of its part.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/system/callbacks.h"
#include "host/system/tag.h"

/// `name` in upper case; nothing when it is empty, too long, or holds a quote, a backslash or a
/// control character.
std::optional<std::string> NAME_validate_and_uppercase_name(std::string_view name);
/// Whether an attribute may bear the title: by the same rules as a name.
bool NAME_validate_title(std::string_view title);

bool ES_is_entity_named(Tag object);

namespace KXS::OM {
/// Empty for an object without a name.
std::string UserObjectName(Tag object);
}  // namespace KXS::OM

namespace KXS::Attr {

namespace UserName {
/// The empty name takes the name away.
void Set(Tag object, std::string_view name);
}  // namespace UserName

using Value = std::variant<int, double, std::string>;

struct UserAttribute {
  std::string title;
  Value value;
  bool locked = false;
  bool is_reference = false;  ///< the text is the title of another attribute
  int source_category = 0;    ///< where routing says that the value came from
};

// Titles are compared without regard to case.
bool HasUserAttribute(Tag object, std::string_view title);
std::optional<UserAttribute> GetUserAttribute(Tag object, std::string_view title);
/// Empty when there is no such attribute or it holds no text.
std::string GetStringAttribute(Tag object, std::string_view title);
/// In the order in which they were first set.
std::vector<UserAttribute> GetUserAttributes(Tag object);
/// Raises when the attribute is locked.
void SetUserAttribute(Tag object, const UserAttribute& attribute);
void DeleteUserAttribute(Tag object, std::string_view title);
/// Sets each of `from`'s attributes on `to`; without `overwrite`, a title that `to` has already
/// keeps its value.
void CopyUserAttributes(Tag from, Tag to, bool overwrite);

/// Fired with the object and the title after an attribute is set on it, and after one is removed;
/// never by an undo.
CallbackReason<Tag, const std::string&>& ADD_USER_ATTRIBUTE_REASON();
CallbackReason<Tag, const std::string&>& POST_REMOVE_USER_ATTRIBUTE_REASON();

}  // namespace KXS::Attr
