// The mechanical routing library and its UI library. What the UI library would do on the screen
// goes to the system log, since it happens behind the user's back at every enter and undo mark.
#include "host/part/attributes.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/siblings/mechanical_services.h"
#include "host/siblings/mechanical_ui.h"
#include "host/system/errors.h"
#include "host/system/modules.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"

namespace host {
namespace {

namespace Model = KXS::Routing::Mechanical;
namespace Ui = KXS::RoutingUI::Mechanical;
using KXS::System::LibraryCallbackRegistrant;

// IsReady reads this afresh on each call. Activate and Deactivate just log and leave it alone, so
// activating the service does not make it ready.
Setting<bool> service_ready{"mechanical-service-ready", false};

// The overrides are private here, so callers reach them through the Ui::Session interface that is
// registered below.
class UiSession final : public Ui::Session {
  void RegisterButtons() override { log("register buttons"); }
  void Enter() override { log("enter"); }
  void Exit() override { log("exit"); }
  void ShowNextGenUi() override { log("show next-generation UI"); }
  void HideNextGenUi() override { log("hide next-generation UI"); }
  void ShowClassicUi() override { log("show classic UI"); }
  // Unlike the other calls, this one is reported as a notice, together with the labels of the
  // objects concerned.
  void Notify(std::string_view message, const Tags& objects) override {
    notice(formatted("mechanical session: %s %s", message, labels_of(objects)));
  }

  static void log(std::string_view call) {
    ERROR_lprintf(formatted("mechanical session: %s", call));
  }
} session;

// One object plays both manager and service. Ui::Service is a private base, so code outside the
// class cannot convert to it and has to go through GetService.
class UiService final : public Ui::ServiceManager, Ui::Service {
  Ui::Service& GetService() override { return *this; }

  bool IsReady() const override { return service_ready.value; }
  void Activate() override { ERROR_lprintf("mechanical service: activate"); }
  void Deactivate() override { ERROR_lprintf("mechanical service: deactivate"); }
} service;

// The factory is also each of the three services it gives out. These are private bases, so the
// getters are the way to them, and the references stay valid as long as the one static object
// does.
class ModelServices final : public Model::ServiceFactory,
                            Model::SubsetService,
                            Model::DesignElementService,
                            Model::AdoptionService {
  const SubsetService& GetSubsetService() const override { return *this; }
  const DesignElementService& GetDesignElementService() const override { return *this; }
  const AdoptionService& GetAdoptionService() const override { return *this; }

  // Turns the instance into its part occurrence and returns the children of that. An instance
  // without an occurrence gives an empty list, and the children are not asked for.
  Tags GetMembers(Tag subset_instance) const override {
    const Tag subset = OCC_ask_part_occ_of_instance(subset_instance);
    return subset == kNullTag ? Tags{} : OCC_ask_children_of_part_occ(subset);
  }
  bool IsRoutingDesignElement(Tag part_occ) const override {
    return KXS::Attr::HasUserAttribute(part_occ, "ROUTING_DESIGN_ELEMENT");
  }
  // A part in any other load state, a partly loaded one included, is turned down.
  bool CanAdopt(Tag part) const override { return PART_ask_load_state(part) == LoadState::kFull; }
} services;

// Stands after the three objects because statics in one source file are initialized in order of
// definition, so each object is constructed before it is registered. Each cast picks the interface
// that belongs to the library name beside it; name and cast must be changed together.
const LibraryCallbackRegistrant kRegistrants[] = {
    {Ui::Session::kLibrary, static_cast<Ui::Session*>(&session)},
    {Ui::ServiceManager::kLibrary, static_cast<Ui::ServiceManager*>(&service)},
    {Model::ServiceFactory::kLibrary, static_cast<Model::ServiceFactory*>(&services)},
};

}  // namespace
}  // namespace host
