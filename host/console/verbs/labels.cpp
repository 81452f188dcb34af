// Verbs that make drafting annotations.
#include "console/fixtures.h"
#include "console/verbs.h"
#include "host/geometry/annotation.h"

namespace console {
namespace {

Tag make_label(Tag part, Words& words) {
  const std::string text = words.text();
  const int context_type = words.accept("context") ? words.integer() : 0;
  return KXS::Annot::LabelObject::Create(part, text, context_type);
}

const Verb kVerbs[] = {
    {"label", "TEXT [context TYPE] [as NICKNAME]",
     "make a label; formboard drawings annotate path lengths with labels of context 4",
     maker(make_label)},
};

}  // namespace
}  // namespace console
