// Formboards. A part is one when it has the attribute FORMBOARD; drawing one is only reported. The
// site decides whether a formboard may be made, and whether the formboard commands may run.
#include "host/siblings/formboard.h"

#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "system/modules.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

using KXS::Formboard::IFormboardLibrary;

// Both settings start as true, so formboards may be made and their commands run unless the site
// says otherwise.
host::Setting<bool> may_create{"formboard.may-create", true};
host::Setting<bool> may_run_commands{"formboard.may-run-commands", true};

// The presence of the attribute decides; its value is not read.
bool is_formboard(Tag part) { return KXS::Attr::HasUserAttribute(part, "FORMBOARD"); }

void report(std::string_view work) { host::notice(formatted("formboard library: %s", work)); }

class FormboardLibrary final : public IFormboardLibrary {
  // Refuses when the site forbids it, when there is no work part, or when the work part is already
  // a formboard. The null test stands before the attribute query, so that query does not run on a
  // null tag.
  bool CanCreateFormboard() override {
    const Tag part = CONTEXT_ask_work_part();
    return may_create.value && part != kNullTag && !is_formboard(part);
  }
  void CreateFormboard() override { report("create formboard"); }
  void CreateFormboardDrawing(Tag part, const Tags& harnesses) override {
    std::vector<std::string> names;
    for (const Tag harness : harnesses) names.push_back(om::label(harness));
    report(
        formatted("create formboard drawing of %s for %s", om::label(part), joined(names, ", ")));
  }
  void LayOutFormboard() override { report("lay out formboard"); }
  void CreateCutSheet() override { report("create cut sheet"); }
  void EditObjectAttributes() override { report("edit object attributes"); }
  void CreatePinList() override { report("create pin list"); }
  void ShapeSegment() override { report("shape segment"); }

  // The caller gets the bare answer; the label serves the notice, which appears on refusal alone.
  bool CanRunFormboardCommand(std::string_view label) override {
    if (!may_run_commands.value) report(formatted("%s is not available here", label));
    return may_run_commands.value;
  }
} library;

// The cast hands out the interface rather than the concrete class, which is local to this file.
const host::BuiltInModule kModule{"libtavlacomp", "TAVLACOMP_init_module",
                                  [] { return static_cast<IFormboardLibrary*>(&library); }};

}  // namespace

namespace KXS::Formboard {

const FormboardAPI& FormboardAPI::GetInterface() {
  // Built on the first call and shared by all later ones.
  static const FormboardAPI instance;
  return instance;
}

// Goes from the segment occurrence to its prototype and from there to the part that owns the
// prototype. It is that part which must carry the attribute, not the assembly in which the segment
// is seen.
bool FormboardAPI::IsFormboardSegment(Tag segment) const {
  return is_formboard(PART_ask_part_of_object(OCC_ask_prototype_of_occ(segment)));
}

}  // namespace KXS::Formboard
