// The application framework: runs an application's operations as the user enters and leaves it.
#include "ui/applications.h"

#include <algorithm>
#include <map>

#include "host/part/context.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/text.h"
#include "system/modules.h"
#include "system/settings.h"
#include "ui/interaction.h"

namespace host {
namespace {

using KXS::Portavo::App::IApplication;
namespace Context = KXS::Part::Context;

// Each ApplicationId that reaches known_application must have a row here, since the lookup there
// does not check for a miss. An empty initializer means that nothing is asked of the library.
constexpr KnownApplication kKnownApplications[] = {
    {ApplicationId::kBase, "base", "KX_APP_PORTAVO", ""},
    {ApplicationId::kDrafting, "drafting", "KX_APP_DRAFTING", ""},
    {ApplicationId::kMechanicalRouting, "mechanical", "KX_APP_ROUTE_MECH",
     "UI_ROUTE_init_application"},
    {ApplicationId::kElectricalRouting, "electrical", "KX_APP_ROUTE_ELEC",
     "UI_ROUTE_ELEC_init_application"},
    {ApplicationId::kLogicalRouting, "logical", "KX_APP_ROUTE_LGCL",
     "UI_ROUTE_LGCL_init_application"},
};

// When not 0, the number of the application that commands are told is the current one.
Setting<int> reported_application{"reported-application", 0};

// A map keeps its elements in place as others are added, which matters because
// ApplicationOfCallbacks holds a reference to its record. Looking up an application that was never
// initialized adds an empty record, with a null implementation.
std::map<ApplicationId, APP_application_record_t> records;
ApplicationId current = ApplicationId::kBase;
// True only while run_enter is inside Enter. A request to return that comes in that time is put
// down in return_requested and carried out by enter_application.
bool is_entering = false;
bool return_requested = false;

// Null for the host's own applications.
IApplication* current_implementation() { return records[current].application.get(); }

class PartChangeListener final : public Context::IContextEventListener {
 public:
  // After the applications' own listeners, since OnPartChange may change the work part again.
  static constexpr int kLevel = 100;

  std::string GetContextEventListenerName() const override { return "Applications"; }
  void OnActiveContextEvent(const Context::ContextEvent& event) override {
    if (event.IsPreNotificationEvent()) return;
    // Only a change of root part is passed on; making another component of the same assembly the
    // work part is not.
    if (event.new_context.root_part == event.old_context.root_part) return;
    if (IApplication* application = current_implementation()) application->OnPartChange();
  }
} part_change_listener;

// An application that its record offers by callbacks.
class ApplicationOfCallbacks final : public IApplication {
 public:
  explicit ApplicationOfCallbacks(const APP_application_record_t& record) : record_{record} {}

  void Initialize() override { call(record_.register_buttons); }
  bool Enter() override {
    call(record_.enter);
    // The callback reports no result, so entering by callbacks counts as a success unless it
    // throws.
    return true;
  }
  void Exit() override { call(record_.exit); }
  void ShowApplicationUi() override { call(record_.show_application_ui); }
  void HideApplicationUi() override { call(record_.hide_application_ui); }
  void OnPartChange() override {}
  bool AskApplicationFlag() const override { return false; }
  bool CanEnter() override { return true; }

 private:
  // A record may leave callbacks out; those are passed over.
  static void call(ApplicationCallback callback) {
    if (callback) callback();
  }

  const APP_application_record_t& record_;  // refilled by each initialization
};

// Looks up the library's entry point, lets it fill in the record and runs Initialize. This happens
// on each entry, also for an application that was entered before.
IApplication& initialize(const KnownApplication& known) {
  void* symbol = library_symbol(std::string{known.initializer});
  if (!symbol) throw Refusal{formatted("the library offers no %s application", known.word)};

  APP_application_record_t& record = records[known.id];
  reinterpret_cast<ApplicationInitializer*>(symbol)(nullptr, nullptr, &record);
  // An initializer either sets the application object itself or fills in callbacks. An enter
  // callback marks the second form, which is wrapped so that the rest of the code sees one
  // interface.
  if (record.enter) {
    if (record.number != known.id) {
      ERROR_internal(formatted("%s fills in application %d", known.initializer, record.number));
    }
    record.application = std::make_shared<ApplicationOfCallbacks>(record);
  }
  record.application->Initialize();
  return *record.application;
}

// Makes the application current, and takes that back unless its Enter succeeds.
bool run_enter(ApplicationId id, IApplication& application) {
  // Current already during Enter, so that code called from there which asks for the current
  // application gets the new one.
  const ApplicationId previous = std::exchange(current, id);
  bool entered = false;
  is_entering = true;
  return_requested = false;
  // Settled by a guard, so an Enter that throws also takes the change back. Moving from mechanical
  // to drafting with a failed Enter ends in base, because mechanical was left before.
  const ScopeExit settle{[&] {
    is_entering = false;
    if (!entered) current = previous;
  }};
  // The assignment takes place before the guard runs, which reads entered to decide.
  return entered = application.Enter();
}

}  // namespace

std::span<const KnownApplication> known_applications() { return kKnownApplications; }

const KnownApplication& known_application(ApplicationId id) {
  // The id must be in the table: a miss would dereference the end.
  return *std::ranges::find(kKnownApplications, id, &KnownApplication::id);
}

ApplicationId current_application() { return current; }

void enter_application(ApplicationId id) {
  const KnownApplication& known = known_application(id);
  // Initialized before the present application is left, so a Refusal from here, or a CanEnter that
  // says no, leaves the user where they were.
  IApplication* application = known.initializer.empty() ? nullptr : &initialize(known);
  if (application && !application->CanEnter()) return;

  // Entering the current application again skips its Exit.
  if (current != id) exit_application();
  if (!application) {
    current = id;
    return;
  }
  if (!run_enter(id, *application)) return;
  // Enter asked to return. Leaving had to wait until it was done, and the application's UI is not
  // shown in between.
  if (return_requested) return exit_application();

  application->ShowApplicationUi();
  Context::AddContextEventListener(part_change_listener, PartChangeListener::kLevel);
}

bool delete_through_application(std::span<const Tag> objects) {
  const APP_application_record_t& record = records[current];
  // The hook must be both announced and given; otherwise the caller learns by false that the
  // objects are still to be deleted.
  if (!record.has_delete_hook || !record.delete_objects) return false;
  record.delete_objects(objects, kNoMark);
  return true;
}

void exit_application() {
  // The application stays current while its own Exit runs. The guard makes base current
  // afterwards, even if Exit throws.
  const ScopeExit settle{[] { current = ApplicationId::kBase; }};
  if (IApplication* application = current_implementation()) {
    // Removed first, so that a part change during the exit no longer reaches the application.
    Context::RemoveContextEventListener(part_change_listener);
    application->HideApplicationUi();
    application->Exit();
  }
}

}  // namespace host

bool APP_is_current_application(ApplicationId application) {
  const int reported = host::reported_application.value;
  // A reported number other than 0 wins over the real state, for this question only;
  // current_application still gives the real one.
  return application == (reported != 0 ? ApplicationId{reported} : host::current);
}

void UI_APP_return_to_portavo() {
  // In the midst of Enter the application cannot be left yet, so the request is only noted.
  if (host::is_entering) {
    host::return_requested = true;
  } else {
    host::exit_application();
  }
}
