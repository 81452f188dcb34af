// File New: calls a template's invoker on the new part.
#include "host/ui/file_new.h"

#include "host/part/context.h"
#include "host/part/part.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "ui/applications.h"
#include "ui/file_new.h"
#include "ui/interaction.h"

using KXS::Portavo::IFileNewTemplateAppUIInvoker;

namespace {

// Finishes a part made from a template: creates the named invoker class, lets it set the
// application, gives a workset the general subset, and then enters the application last used in
// the part. Subsets are requested as commands named after their class.
constexpr std::string_view kGeneralSubset = "KXS::AssyUI::Subset::GeneralSubset";

// A class may offer the interface in either way.
IFileNewTemplateAppUIInvoker* invoker_of(KXS::OM::NamedClassObject& object) {
  void* found = object.GetInterfaceByName(IFileNewTemplateAppUIInvoker::kInterfaceName);
  if (!found) found = object.GetInterfaceByTypeInfo(typeid(IFileNewTemplateAppUIInvoker));
  // The cast from void* adjusts no address, so both lookups must yield a pointer to the interface
  // itself, not to the object that implements it.
  return static_cast<IFileNewTemplateAppUIInvoker*>(found);
}

}  // namespace

void IFileNewTemplateAppUIInvoker::SetSubset(std::string_view subset_class) {
  UIFW_request_subset(subset_class);
}

void UIFW_request_subset(std::string_view subset_class) { UIFW_create_command(subset_class); }

void host::apply_template(std::string_view invoker_class) {
  const Tag part = CONTEXT_ask_root_part();
  if (part == kNullTag) throw Refusal{"no part is displayed"};
  const auto object = KXS::OM::CreateObject(invoker_class);
  IFileNewTemplateAppUIInvoker* invoker = object ? invoker_of(*object) : nullptr;
  // Covers both a class that cannot be created and one without the interface.
  if (!invoker) throw Mistake{formatted("there is no template invoker %s", invoker_class)};

  invoker->SetApplication();
  if (KXS::PART_part::IsWorkset(part)) invoker->SetSubset(kGeneralSubset);
  // Runs after the invoker's calls, so it sees the last application as they left it. Without a
  // match, no application is entered here.
  for (const KnownApplication& application : known_applications()) {
    if (application.name == PART_ask_last_application(part)) enter_application(application.id);
  }
}
