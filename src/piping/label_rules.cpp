// The two rules on the texts of notes and labels: Incorrect Labels mends their references to
// attributes, and Unused Auxiliary Attributes removes the placeholders that nothing references.
#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/geometry/annotation_text.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/segments.h"
#include "piping/label_tokens.h"
#include "piping/piping_rules.h"

namespace {

using KXS::Routing::AttributesManager::SourceCategory;

constexpr char kUnsure = '?';

Tags notes_and_labels() {
  Tags annotations;
  for (const Tag object :
       ES_cycle_entities_by_type(RM_ask_current_part(), EntityType::kDraftingEntity)) {
    if (ANN_is_text_annotation(object)) annotations.push_back(object);
  }
  return annotations;
}

std::string_view without_unsure_mark(std::string_view name) {
  return name.starts_with(kUnsure) ? name.substr(1) : name;
}

bool work_part_has_string_attribute(std::string_view name) {
  const auto attribute = KXS::Attr::GetUserAttribute(RM_ask_current_part(), name);
  return attribute && std::holds_alternative<std::string>(attribute->value);
}

// The token as it is to stay in the line: the same, without its "?", or nothing.
std::string mended(const LabelToken& token, std::string_view text) {
  if (token.object == kNullTag) {
    if (!work_part_has_string_attribute(token.name)) {
      KXS::Routing::AttributesManager::SetAttribute(
          RM_ask_current_part(), token.name,
          placeholder_value(PlaceholderOwner::kWorkPart, token.name), SourceCategory::kRouting,
          true);
    }
    return std::string{text};
  }
  if (!RM_is_entity(token.object)) return {};
  const std::string name{without_unsure_mark(token.name)};
  const CharxMap charx = ROUTE_AskAllCharx(token.object);
  if (!charx.empty() && charx.contains(name)) return std::string{text};
  if (!charx.empty()) {
    KXS::Routing::AttributesManager::SetAttribute(
        token.object, name, placeholder_value(PlaceholderOwner::kObject, name),
        SourceCategory::kRouting, true);
  }
  if (!token.name.starts_with(kUnsure)) return std::string{text};
  std::string without{text};
  without.erase(without.find(kUnsure, 0), 1);
  return without;
}

std::string mend_line(std::string line) {
  for (std::size_t from = 0; auto token = next_label_token(line, from);) {
    const std::string replacement =
        mended(*token, std::string_view{line}.substr(token->begin, token->end - token->begin));
    line.replace(token->begin, token->end - token->begin, replacement);
    from = token->begin + replacement.size();
  }
  return line;
}

// The attributes that the tokens of the notes and labels name: the object, null for the work part
// itself, and the title in capitals, sorted and without repeats. The rule removes only attributes
// that no token names and edits no text, so that what it read before a removal still holds after
// it: it reads them once, into one flat table rather than a node for each reference.
using Reference = std::pair<Tag, std::string>;
using References = std::vector<Reference>;

References references_in_notes_and_labels() {
  References references;
  const Tags annotations = notes_and_labels();
  references.reserve(annotations.size());  // room for one reference in each
  bool in_order = true;
  for (const Tag annotation : annotations) {
    for (const std::string& line : ANN_TEXT_ask_text(annotation)) {
      std::optional<LabelToken> token = next_label_token(line, 0);
      for (; token; token = next_label_token(line, token->end)) {
        const std::string_view name = token->object == kNullTag ? std::string_view{token->name}
                                                                : without_unsure_mark(token->name);
        Reference reference{token->object, to_upper(name)};
        if (!references.empty() && reference <= references.back()) {
          if (reference == references.back()) continue;
          in_order = false;
        }
        references.push_back(std::move(reference));
      }
    }
  }
  // The notes are mostly made in the order of the objects that they name, and the table is then
  // in order already, without repeats.
  if (!in_order) {
    std::ranges::sort(references);
    const auto repeats = std::ranges::unique(references);
    references.erase(repeats.begin(), repeats.end());
  }
  return references;
}

// The references to one object after another. The objects come in the order of their tags, as
// the table is sorted, so that each object's references are found a few places after the last
// one's, and the table is read from front to back; an object out of that order is looked for
// from the front again.
class ReferenceCursor {
 public:
  explicit ReferenceCursor(const References& references) : references_{references} {}

  std::span<const Reference> to(Tag object) {
    const auto by_object = [](const Reference& reference, Tag tag) {
      return reference.first < tag;
    };
    if (next_ > 0 && references_[next_ - 1].first >= object) next_ = 0;
    // Strides that double from the last place bound the search to the nearby entries.
    std::size_t low = next_;
    std::size_t high = next_;
    for (std::size_t stride = 1; high < references_.size() && references_[high].first < object;
         stride *= 2) {
      low = high + 1;
      high = std::min(references_.size(), high + stride);
    }
    const auto first = std::lower_bound(references_.begin() + static_cast<std::ptrdiff_t>(low),
                                        references_.begin() + static_cast<std::ptrdiff_t>(high),
                                        object, by_object);
    auto last = first;
    while (last != references_.end() && last->first == object) ++last;
    next_ = static_cast<std::size_t>(last - references_.begin());
    return {first, last};
  }

 private:
  const References& references_;
  std::size_t next_ = 0;
};

bool is_unreferenced_placeholder(std::span<const Reference> references_to_object, Tag object,
                                 std::string_view title, std::string_view value) {
  const PlaceholderOwner owner =
      object == kNullTag ? PlaceholderOwner::kWorkPart : PlaceholderOwner::kObject;
  if (!is_placeholder_of(owner, title, value)) return false;
  const std::string upper = to_upper(title);
  return std::ranges::none_of(
      references_to_object, [&](const Reference& reference) { return reference.second == upper; });
}

void remove_unused_placeholders_of(ReferenceCursor& references, Tag object) {
  std::span<const Reference> to_object;
  bool looked_up = false;
  for (const auto& [title, value] : ROUTE_AskAllCharx(object)) {
    if (value.GetType() != CharxType::kString) continue;
    if (!looked_up) to_object = references.to(object);
    looked_up = true;
    if (is_unreferenced_placeholder(to_object, object, title, value.GetString())) {
      KXS::Routing::AttributesManager::RemoveAttribute(object, title);
    }
  }
}

}  // namespace

void piping_rule_incorrect_labels() {
  for (const Tag annotation : notes_and_labels()) {
    std::vector<std::string> lines = ANN_TEXT_ask_text(annotation);
    for (std::string& line : lines) line = mend_line(std::move(line));
    ANN_TEXT_replace_text(annotation, lines);
  }
}

void piping_rule_auxiliary_attributes() {
  const Tag part = RM_ask_current_part();
  const References references = references_in_notes_and_labels();
  ReferenceCursor to_components{references};
  for (const Tag component : ES_cycle_entities_by_type(part, EntityType::kComponent)) {
    remove_unused_placeholders_of(to_components, component);
  }
  ReferenceCursor to_segments{references};
  for (const Tag line : ES_cycle_entities_by_type(part, EntityType::kLine)) {
    if (KXS::Routing::IsSegment(line)) remove_unused_placeholders_of(to_segments, line);
  }
  const std::span<const Reference> to_work_part = ReferenceCursor{references}.to(kNullTag);
  for (const auto& attribute : KXS::Attr::GetUserAttributes(part)) {
    const auto* value = std::get_if<std::string>(&attribute.value);
    if (value && is_unreferenced_placeholder(to_work_part, kNullTag, attribute.title, *value)) {
      KXS::Attr::DeleteUserAttribute(part, attribute.title);
    }
  }
}
