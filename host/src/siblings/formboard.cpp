// Formboards. A part is one when it has the attribute FORMBOARD; drawing one is only reported.
#include "host/siblings/formboard.h"

#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "system/modules.h"
#include "system/observation.h"

namespace {

using KXS::Formboard::IFormboardLibrary;

bool is_formboard(Tag part) { return KXS::Attr::HasUserAttribute(part, "FORMBOARD"); }

class FormboardLibrary final : public IFormboardLibrary {
  bool CanCreateFormboard() override {
    const Tag part = CONTEXT_ask_work_part();
    return part != kNullTag && !is_formboard(part);
  }
  void CreateFormboard() override { host::notice("formboard library: create formboard"); }
} library;

const host::BuiltInModule kModule{"libtavlacomp", "TAVLACOMP_init_module",
                                  [] { return static_cast<IFormboardLibrary*>(&library); }};

}  // namespace

namespace KXS::Formboard {

const FormboardAPI& FormboardAPI::GetInterface() {
  static const FormboardAPI instance;
  return instance;
}

bool FormboardAPI::IsFormboardSegment(Tag segment) const {
  return is_formboard(PART_ask_part_of_object(OCC_ask_prototype_of_occ(segment)));
}

}  // namespace KXS::Formboard
