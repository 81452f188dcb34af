/*
 * Spells characteristic values and lists as text, and carries out the journaled operations on an
 * object's characteristics. Reading goes straight to the routing functions without a note. Setting
 * and deleting first note the call, using those spellings, and then change the object through
 * AttributesManager. A list holds its own map of characteristics and notes its disposal when it is
 * destroyed while still marked as owned.
 */
#include "host/journal/characteristics.h"

#include "host/routing/characteristics.h"
#include "host/system/objects.h"
#include "journal/call_text.h"
#include "journal/characteristics.h"
#include "system/observation.h"

namespace host {

// The quotes keep the string "5" apart from the number 5, and the arrow keeps a reference apart
// from both.
std::string text_of(const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kString:
      return in_quotes(value.GetString());
    case CharxType::kReference:
      return "-> " + value.GetString();
    default:
      return value.GetString();
  }
}

std::string text_of(const VQOpen::Routing::CharacteristicList& list) {
  const CharxMap& charx = list.GetCharacteristics();
  // The part number stands for the whole list, so other titles beside it do not show in the text.
  if (charx.contains(charx_title::kPartNumber))
    return '{' + ROUTE_FindPartNumberInCharx(charx) + '}';
  std::vector<std::string> pairs;
  for (const auto& [title, value] : charx) pairs.push_back(title + '=' + text_of(value));
  return '{' + joined(pairs, ", ") + '}';
}

}  // namespace host

namespace VQOpen::Routing {

namespace AttributesManager = KXS::Routing::AttributesManager;

CharacteristicList::CharacteristicList(CharxMap characteristics)
    : Interface{kClassName, true}, characteristics_{std::move(characteristics)} {}

// `other` is an lvalue here, so the base is copied. Clearing the other's owned_ mark leaves one
// list to note Dispose(), however often the list is moved.
CharacteristicList::CharacteristicList(CharacteristicList&& other) noexcept
    : Interface{other},
      characteristics_{std::move(other.characteristics_)},
      owned_{std::exchange(other.owned_, false)} {}

CharacteristicList::~CharacteristicList() {
  if (owned_) note("Dispose()");
}

std::optional<int> ICharacteristic::GetIntegerCharacteristic(Tag object,
                                                             std::string_view title) const {
  const std::optional<CharxValue> value = ROUTE_FindCharxByTitle(object, title);
  // An absent title gives an empty optional, which the caller can tell from a stored 0.
  if (!value) return std::nullopt;
  return value->GetInteger();
}

CharacteristicList ICharacteristic::GetCharacteristics(Tag object) const {
  return CharacteristicList{ROUTE_AskAllCharx(object)};
}

void ICharacteristic::SetCharacteristic(Tag object, const std::string& title,
                                        const CharxValue& value) const {
  // The note precedes the change, so the journal also holds a call whose change then raises.
  note(host::spelt_call("SetCharacteristic", [&] {
    return formatted("SetCharacteristic(%s, %s, %s)", om::label(object), title,
                     host::text_of(value));
  }));
  AttributesManager::SetAttribute(object, title, value);
}

void ICharacteristic::SetCharacteristics(Tag object, const CharacteristicList& list) const {
  note(host::spelt_call("SetCharacteristics", [&] {
    return formatted("SetCharacteristics(%s, %s)", om::label(object), host::text_of(list));
  }));
  // The whole map goes over in one call, unlike the deletion below, which goes title by title.
  AttributesManager::SetAttribute(object, list.GetCharacteristics());
}

void ICharacteristic::DeleteCharacteristics(Tag object, const CharacteristicList& list) const {
  note(host::spelt_call("DeleteCharacteristics", [&] {
    return formatted("DeleteCharacteristics(%s, %s)", om::label(object), host::text_of(list));
  }));
  // Only the titles count: a characteristic is removed even when its value differs from the one in
  // the list. If one removal raises, the titles after it are not reached.
  for (const auto& [title, value] : list.GetCharacteristics()) {
    AttributesManager::RemoveAttribute(object, title);
  }
}

}  // namespace VQOpen::Routing
