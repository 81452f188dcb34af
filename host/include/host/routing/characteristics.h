// The characteristics of objects, their synonyms, and routing levels.
//
// Characteristics are an object's user attributes as routing sees them, so any object can have
// them. An occurrence also has those of its prototype, and a component those of its part.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/routing/characteristic_map.h"
#include "host/system/error_codes.h"
#include "host/system/tag.h"

enum class CharxOption {
  kResolved = 6,         // a reference gives the value that it stands for, when there is one
  kKeepReferences = 10,  // a reference stays a reference
};

CharxMap ROUTE_AskAllCharx(Tag object, CharxOption option = CharxOption::kResolved);
// By the title or, failing that, by a synonym of it.
std::optional<CharxValue> ROUTE_FindCharxByTitle(Tag object, std::string_view title);
// What a reference stands for on this object; any other value stands for itself.
std::optional<CharxValue> ROUTE_DereferenceRefCharx(Tag object, const CharxValue& value);

// Refuses a malformed title, and another type than the current application view defines for it.
ErrorCode ROUTE_ValidateCharx(std::string_view title, const CharxValue& value);

// The other title that the current application view accepts for this one; empty when there is
// none. One way only: the synonym itself has no synonym.
std::string ROUTE_AskCharxSynonym(std::string_view title);
// Whether the titles are the same, or one is the synonym of the other.
bool ROUTE_SynonymMatchCharxTitle(std::string_view first, std::string_view second);

// The characteristics that the current application view defines for parts or for stock (going by
// the first object) and that have the same value on all the objects.
struct CommonCharx {
  CharxMap required;
  CharxMap optional;
  // kRouteNoRequiredCharx when the view requires some and none of them is common.
  ErrorCode error = ErrorCode::kOk;
};
CommonCharx ROUTE_AskCommonCharx(std::span<const Tag> objects);

// The routing level ("tile") of an object, empty when it has none, and the one for new objects.
std::string ROUTE_ask_object_tile(Tag object);
void ROUTE_set_object_tile(Tag object, const std::string& level);
std::string ROUTE_ask_current_tile();

namespace KXS::Routing {
// The title under which an attribute of routing's own is stored: with the site's prefix, if any.
std::string GetFullAttributeName(std::string_view name);
}  // namespace KXS::Routing

namespace KXS::Routing::AttributesManager {

// Where a value came from.
enum class SourceCategory { kNone = 0, kPartLibrary = 1, kUserChoice = 2, kRouting = 3 };

// The object that holds this one's own characteristics: the instance of a component, the stock
// of a stock's body, else itself.
Tag GetStorageTarget(Tag object);

std::optional<CharxValue> GetAttribute(Tag object, std::string_view title);
// Without `overwrite`, a title that the object has already keeps its value.
void SetAttribute(Tag object, const std::string& title, const CharxValue& value,
                  SourceCategory source = SourceCategory::kRouting, bool overwrite = true);
void SetAttribute(Tag object, const CharxMap& charx,
                  SourceCategory source = SourceCategory::kRouting, bool overwrite = true);
void SetAttributesSkipMaterial(Tag object, const CharxMap& charx, SourceCategory source,
                               bool overwrite);
void RemoveAttribute(Tag object, std::string_view title);

}  // namespace KXS::Routing::AttributesManager
