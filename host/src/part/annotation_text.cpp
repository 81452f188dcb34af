// Notes and labels with lines of text, which the piping tools read and write.
#include "host/geometry/annotation_text.h"

#include <span>
#include <string>
#include <vector>

#include "geometry/facets.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "part/attachments.h"
#include "system/observation.h"
#include "system/small_vector.h"

namespace {

// A note's or label's text: its kind and its lines. The first two lines are kept in place, so that
// a short note is read without following a pointer to another part of memory.
struct Text {
  AnnotationKind kind = AnnotationKind::kNote;
  host::SmallVector<std::string, 2> lines;
};

// Notes and labels keep their names and attributes in place, since the piping rules name each
// marker that they leave and write its message into its attributes. The name, the kind and the
// first lines, which Rule offences reads of one marker after another, lie side by side, before
// the attributes.
struct TextAnnotation : om::Stored<TextAnnotation>,
                        host::Located,
                        host::Named,
                        Text,
                        host::Attributed {
  EntityType entity_type() const override { return EntityType::kDraftingEntity; }
  int subtype() const override { return static_cast<int>(kind); }
  void links(om::Links&) override {}
  Vec3 location() const override { return origin; }
  std::string describe() const override {
    return (kind == AnnotationKind::kNote ? "note " : "label ") +
           host::in_quotes(joined(std::span<const std::string>{lines.begin(), lines.size()}, "/"));
  }

  Vec3 origin;
};

host::SmallVector<std::string, 2> lines_of(const std::vector<std::string>& lines) {
  host::SmallVector<std::string, 2> kept;
  for (const std::string& line : lines) kept.push_back(line);
  return kept;
}

}  // namespace

Tag ANN_create_text_annotation(Tag part, AnnotationKind kind, const Vec3& origin,
                               const std::vector<std::string>& lines) {
  TextAnnotation annotation;
  annotation.kind = kind;
  annotation.origin = origin;
  annotation.lines = lines_of(lines);
  return om::create(part, std::move(annotation));
}

bool ANN_is_text_annotation(Tag object) { return om::is_a<TextAnnotation>(object); }

std::vector<std::string> ANN_TEXT_ask_text(Tag annotation) {
  const auto& lines = om::read<TextAnnotation>(annotation).lines;
  return {lines.begin(), lines.end()};
}

void ANN_TEXT_replace_text(Tag annotation, const std::vector<std::string>& lines) {
  om::edit<TextAnnotation>(annotation)->lines = lines_of(lines);
}
