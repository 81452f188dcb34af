// Characteristics on objects, kept as their user attributes, and the view's rules about titles.
#include "host/routing/characteristics.h"

#include <algorithm>

#include "host/part/attributes.h"
#include "host/part/occurrences.h"
#include "host/routing/stock.h"
#include "host/system/objects.h"
#include "routing/site/application_view.h"

namespace {

// References may lead to references; a longer chain is taken for a circle.
constexpr int kLongestReferenceChain = 16;

// Takes the attribute's value, which the caller no longer needs.
CharxValue value_of(KXS::Attr::UserAttribute& attribute) {
  // The lambda takes the held value by plain reference so that it can move it out; the attribute's
  // title is left intact for the caller.
  CharxValue value =
      std::visit([](auto& held) { return CharxValue{std::move(held)}; }, attribute.value);
  // Storage keeps a reference as text with a flag, and only the flag tells it from a plain string.
  if (attribute.is_reference) return CharxValue::Reference{value.GetString()};
  return value;
}

KXS::Attr::Value attribute_value_of(const CharxValue& value) {
  if (value.GetType() == CharxType::kInteger) return value.GetInteger();
  if (value.GetType() == CharxType::kReal) return value.GetReal();
  // References end here too, as their title. The kind is lost in the text, so SetAttribute must
  // store is_reference beside it.
  return value.GetString();
}

// A stock's body stands for the stock.
Tag subject_of(Tag object) {
  const Tag stock = ROUTE_stock_body_ask_stock(object);
  return stock != kNullTag ? stock : object;
}

std::optional<CharxValue> stored_value(Tag object, std::string_view title) {
  // The attribute as it is stored: no synonym is tried and no reference followed. GetAttribute and
  // ROUTE_FindCharxByTitle add those steps.
  auto attribute = KXS::Attr::GetUserAttribute(subject_of(object), title);
  if (!attribute) return std::nullopt;
  return value_of(*attribute);
}

// Those of the `defined` titles that have one value on all the objects.
CharxMap common_values(std::span<const Tag> objects, const CharxMap& defined) {
  CharxMap common;
  for (const auto& [title, default_value] : defined) {
    // front() needs at least one object, which ROUTE_AskCommonCharx ensures by returning early for
    // none.
    const std::optional<CharxValue> first = ROUTE_FindCharxByTitle(objects.front(), title);
    const auto has_the_same = [&](Tag object) {
      const std::optional<CharxValue> value = ROUTE_FindCharxByTitle(object, title);
      return value && ROUTE_CompareCharx(*value, *first);
    };
    // The test of first must come before all_of, whose lambda dereferences it. For a single object
    // the rest is empty, so all values found on it are common. The key is the defined title, even
    // where a synonym supplied the value.
    if (first && std::ranges::all_of(objects.subspan(1), has_the_same)) common[title] = *first;
  }
  return common;
}

}  // namespace

CharxMap ROUTE_AskAllCharx(Tag object, CharxOption option) {
  CharxMap charx;
  for (KXS::Attr::UserAttribute& attribute : KXS::Attr::GetUserAttributes(subject_of(object))) {
    CharxValue value = value_of(attribute);
    if (option == CharxOption::kResolved && value.GetType() == CharxType::kReference) {
      // A reference that leads nowhere stays in the map as a reference, so the title is not lost.
      value = ROUTE_DereferenceRefCharx(object, value).value_or(value);
    }
    charx.emplace(std::move(attribute.title), std::move(value));
  }
  return charx;
}

std::optional<CharxValue> ROUTE_FindCharxByTitle(Tag object, std::string_view title) {
  using KXS::Routing::AttributesManager::GetAttribute;
  // The title itself goes before its synonyms, which follow in the view's order. GetAttribute
  // returns an unresolvable reference as it is, so such a reference also ends the search.
  if (std::optional<CharxValue> value = GetAttribute(object, title)) return value;
  for (const std::string& other : host::other_titles_for(title)) {
    if (std::optional<CharxValue> value = GetAttribute(object, other)) return value;
  }
  return std::nullopt;
}

std::optional<CharxValue> ROUTE_DereferenceRefCharx(Tag object, const CharxValue& value) {
  std::optional<CharxValue> current = value;
  // Each pass tests the value that the pass before looked up. If A refers to B and B holds 5, a
  // reference to A looks up A, then B, and the third pass returns 5. With 16 passes at most 15
  // lookups can lead to a result; a value that is no reference returns at once.
  for (int step = 0; current && step < kLongestReferenceChain; ++step) {
    if (current->GetType() != CharxType::kReference) return current;
    const std::string title = current->GetString();
    current = stored_value(object, title);
    // A port of a component may refer to a characteristic of the component.
    if (const Tag component = OCC_ask_part_occurrence(object);
        component != kNullTag && (!current || *current == value)) {
      // Asked when the object lacks the title or its attribute is the very reference that was
      // started from, as when a port's A refers to A: the component's A is then meant. If the
      // component has none either, the loop ends.
      current = stored_value(component, title);
    }
  }
  return std::nullopt;
}

ErrorCode ROUTE_ValidateCharx(std::string_view title, const CharxValue& value) {
  if (!NAME_validate_and_uppercase_name(title)) return ErrorCode::kRouteInvalidCharxTitle;
  // A reference carries only a title, so the type of the value it leads to cannot be checked here.
  if (value.GetType() == CharxType::kReference) return ErrorCode::kOk;
  const AppView& view = host::current_view();
  // A title defined in several of these maps must match the type in each one. Types must be the
  // same, so an integer is refused where the default is a real; a title that the view does not
  // define passes with any type.
  for (const CharxMap* defined : {&view.part_titles.required, &view.part_titles.optional,
                                  &view.stock_titles.required, &view.stock_titles.optional}) {
    const CharxValue* example = ROUTE_FindByTitleInCharx(*defined, title);
    if (example && example->GetType() != value.GetType()) return ErrorCode::kRouteWrongCharxType;
  }
  return ErrorCode::kOk;
}

std::string ROUTE_AskCharxSynonym(std::string_view title) {
  // Looks one way only, from the first of a pair to its synonym, and returns the first match;
  // host::other_titles_for looks both ways.
  for (const auto& [first, synonym] : host::current_view().synonyms) {
    if (equals_ignoring_case(first, title)) return synonym;
  }
  return "";
}

bool ROUTE_SynonymMatchCharxTitle(std::string_view first, std::string_view second) {
  const auto is_second = [&](std::string_view title) {
    return equals_ignoring_case(title, second);
  };
  // Titles equal but for case match without any pair. Otherwise the two must be paired directly:
  // A-B and B-C do not make A match C.
  return is_second(first) || std::ranges::any_of(host::other_titles_for(first), is_second);
}

CommonCharx ROUTE_AskCommonCharx(std::span<const Tag> objects) {
  if (objects.empty()) return {};
  // The first object alone chooses between part and stock titles, so a mixed selection is judged
  // by the titles of its first object.
  const bool of_parts = om::read(objects.front()).entity_type() == EntityType::kComponent;
  const AppView& view = host::current_view();
  const host::DefinedTitles& defined = of_parts ? view.part_titles : view.stock_titles;

  CommonCharx common{.required = common_values(objects, defined.required),
                     .optional = common_values(objects, defined.optional)};
  // Set only when not one required title is common to the objects; if one of three is common,
  // there is no error. The optional values are returned either way.
  if (common.required.empty() && !defined.required.empty()) {
    common.error = ErrorCode::kRouteNoRequiredCharx;
  }
  return common;
}

std::string ROUTE_ask_object_tile(Tag object) {
  return KXS::Attr::GetStringAttribute(subject_of(object), charx_title::kRoutingLevel);
}

void ROUTE_set_object_tile(Tag object, const std::string& level) {
  using namespace KXS::Routing::AttributesManager;
  // An empty level deletes the attribute instead of storing an empty text.
  if (level.empty()) {
    RemoveAttribute(object, charx_title::kRoutingLevel);
  } else {
    SetAttribute(object, charx_title::kRoutingLevel, level);
  }
}

namespace KXS::Routing::AttributesManager {

Tag GetStorageTarget(Tag object) {
  // The instance is asked for only when the object is a part occurrence. Any other object, or an
  // occurrence without an instance, falls back to subject_of, which turns a stock's body into its
  // stock.
  const Tag instance =
      OCC_is_part_occurrence(object) ? OCC_ask_instance_of_part_occ(object) : kNullTag;
  return instance != kNullTag ? instance : subject_of(object);
}

std::optional<CharxValue> GetAttribute(Tag object, std::string_view title) {
  const std::optional<CharxValue> value = stored_value(object, title);
  if (!value) return std::nullopt;
  // Falls back to the stored reference, so an empty result means that the attribute is missing,
  // not that its reference failed.
  return ROUTE_DereferenceRefCharx(object, *value).value_or(*value);
}

void SetAttribute(Tag object, const std::string& title, const CharxValue& value,
                  SourceCategory source, bool overwrite) {
  // Looks at the stored attribute under this exact title, so a reference that leads nowhere still
  // counts as present and is kept.
  if (!overwrite && stored_value(object, title)) return;
  Attr::SetUserAttribute(GetStorageTarget(object),
                         {.title = title,
                          .value = attribute_value_of(value),
                          .is_reference = value.GetType() == CharxType::kReference,
                          .source_category = static_cast<int>(source)});
}

void SetAttribute(Tag object, const CharxMap& charx, SourceCategory source, bool overwrite) {
  // Overwriting is decided title by title: without it, titles already present keep their values
  // and the others are added.
  for (const auto& [title, value] : charx) SetAttribute(object, title, value, source, overwrite);
}

void SetAttributesSkipMaterial(Tag object, const CharxMap& charx, SourceCategory source,
                               bool overwrite) {
  // The caller's map is const, so the material is taken out of a copy. A material already on the
  // object stays as it is.
  CharxMap without_material = charx;
  without_material.erase(charx_title::kMaterial);
  SetAttribute(object, without_material, source, overwrite);
}

void RemoveAttribute(Tag object, std::string_view title) {
  // Uses the same target as SetAttribute, so that it removes what that one stored.
  Attr::DeleteUserAttribute(GetStorageTarget(object), title);
}

}  // namespace KXS::Routing::AttributesManager
