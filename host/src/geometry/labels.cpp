// Labels, which routing's formboard drawings annotate with path lengths.
#include "host/geometry/annotation.h"
#include "host/system/objects.h"
#include "system/observation.h"

namespace {

struct Label : om::Stored<Label> {
  EntityType entity_type() const override { return EntityType::kDraftingEntity; }
  // A label holds a text and a number but no tags, so it has no links to declare.
  void links(om::Links&) override {}
  std::string describe() const override { return "label " + host::in_quotes(text); }

  std::string text;
  int context_type = 0;
};

}  // namespace

namespace KXS::Annot {

Tag LabelObject::Create(Tag part, const std::string& text, int context_type) {
  Label label;
  label.text = text;
  label.context_type = context_type;
  return om::create(part, std::move(label));
}

// Goes by the stored class and not by the entity type, which names drafting entities in general.
bool LabelObject::IsLabel(Tag object) { return om::is_a<Label>(object); }

// The number comes back just as Create() was given it; nothing here interprets or checks it.
int LabelObject::AskContextType(Tag label) { return om::read<Label>(label).context_type; }

}  // namespace KXS::Annot
