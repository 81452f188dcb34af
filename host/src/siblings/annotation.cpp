// The annotation UI library. Its command is only reported.
#include "host/siblings/annotation.h"

#include "host/system/modules.h"
#include "system/observation.h"
#include "system/settings.h"

namespace host {
namespace {

using KXS::Annot::ITabularLable;

class TabularLabels final : public ITabularLable {
  void CreateTabularLabel() override {
    notice("annotation library: create tabular label");
    fault_point("libnotaint");
  }
} labels;

const KXS::System::LibraryCallbackRegistrant kRegistrant{ITabularLable::kLibrary,
                                                         static_cast<ITabularLable*>(&labels)};

}  // namespace
}  // namespace host
