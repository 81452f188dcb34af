// Notes and labels with lines of text, which the piping tools read and write.
#include "host/geometry/annotation_text.h"

#include "geometry/facets.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "system/observation.h"

namespace {

// The kind also serves as the subtype, so notes and labels can be told apart without reading the
// stored type.
struct TextAnnotation : om::Stored<TextAnnotation>, host::Located {
  EntityType entity_type() const override { return EntityType::kDraftingEntity; }
  int subtype() const override { return static_cast<int>(kind); }
  // The origin is held as plain coordinates, so there is no other object to link to or follow.
  void links(om::Links&) override {}
  Vec3 location() const override { return origin; }
  std::string describe() const override {
    // The slash is only for the description: the lines A and B read as A/B there, but remain two
    // entries in the stored list.
    return (kind == AnnotationKind::kNote ? "note " : "label ") +
           host::in_quotes(joined(lines, "/"));
  }

  AnnotationKind kind = AnnotationKind::kNote;
  Vec3 origin;
  std::vector<std::string> lines;
};

}  // namespace

Tag ANN_create_text_annotation(Tag part, AnnotationKind kind, const Vec3& origin,
                               const std::vector<std::string>& lines) {
  TextAnnotation annotation;
  annotation.kind = kind;
  annotation.origin = origin;
  annotation.lines = lines;
  return om::create(part, std::move(annotation));
}

bool ANN_is_text_annotation(Tag object) { return om::is_a<TextAnnotation>(object); }

// Returns a copy, so changing the result leaves the annotation as it was; new text goes through
// ANN_TEXT_replace_text.
std::vector<std::string> ANN_TEXT_ask_text(Tag annotation) {
  return om::read<TextAnnotation>(annotation).lines;
}

// Replaces the whole list rather than merging line by line; the kind and the origin stay.
void ANN_TEXT_replace_text(Tag annotation, const std::vector<std::string>& lines) {
  om::edit<TextAnnotation>(annotation)->lines = lines;
}
