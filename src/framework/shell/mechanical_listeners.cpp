// Keeps the mechanical application in step with the work part and with undo.
#include "framework/shell/mechanical_listeners.h"

#include "framework/services/active_run.h"
#include "framework/services/button_ids.h"
#include "framework/services/button_states.h"
#include "framework/services/companions.h"
#include "host/journal/preferences.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/routing/part_library.h"
#include "host/routing/part_manager.h"
#include "host/routing/runs.h"
#include "host/siblings/component_library.h"
#include "host/siblings/mechanical_ui.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "host/ui/selection_session.h"
#include "host/ui/smart_selector.h"
#include "host/undo/undo.h"

namespace {

namespace Context = KXS::Part::Context;
using KXS::System::L10N::Localize;

// Brings the service in line with its own readiness, in both directions. It runs after each change
// to a non-null work part and as the callback for undo marks, so it has to bear being called
// repeatedly in the same state.
void UI_ROUTE_MECH_refresh_service() {
  auto& service = sibling<KXS::RoutingUI::Mechanical::ServiceManager>().GetService();
  if (service.IsReady()) {
    service.Activate();
  } else {
    service.Deactivate();
  }
}

void report_unknown_specification(Tag run) {
  constexpr auto kContext = "RouteContextEventListener::OnActiveContextEvent";
  const std::string fault = Localize("RoutingWorkPartChangedRunSpecBadMessagePart1",
                                     "Run specification not found for run: \"%s\".", kContext);
  const std::string remedy = Localize("RoutingWorkPartChangedRunSpecBadMessagePart2",
                                      "Run has been made inactive.", kContext);
  // The fault text and the remedy are translated separately and joined by a line break into one
  // message. For a run with the id 7 the untranslated text starts with: Run specification not
  // found for run: "7".
  mtErrorDialog(Localize("RoutingWorkPartChangedSpecBadMessageTitle", "Work Part Change", kContext),
                {formatted(fault, KXS::Routing::GetRunId(run)) + '\n' + remedy});
}

// Makes the specification of the work part's active run the current one.
void UI_ROUTE_check_run_specification() {
  const Tag run = active_run_in_work_part();
  if (run == kNullTag) return;

  try {
    // Set through the journaled preferences object. Both the reading of the attribute and the
    // setting are inside the try, so a failure of either reaches the handler below.
    journaled<VQOpen::Preferences::RoutingApplicationView>().SetCurrentSpecification(
        KXS::Attr::GetStringAttribute(run, "SPECIFICATION"));
  } catch (const KXS::Error::Exception& error) {
    // Only a missing specification is dealt with here. Any other error is passed on unchanged,
    // with the run still active.
    if (error.askCode() != ErrorCode::kRouteSpecificationNotFound) throw;
    // The run is made inactive before the dialog opens, so the message that says so is already
    // true when the user reads it.
    ROUTE_run_set_active(run, false);
    report_unknown_specification(run);
  }
}

class RouteContextEventListener final : public Context::IContextEventListener {
 public:
  static constexpr int kLevel = 8;

  std::string GetContextEventListenerName() const override { return "RouteContextEventListener"; }

  void OnActiveContextEvent(const Context::ContextEvent& event) override {
    const Tag work_part = event.new_context.work_part;
    // The host also reports a change before it happens. Acting only on the later event means that
    // the functions below, which ask for the work part themselves, find the new one.
    if (event.IsPreNotificationEvent() || work_part == kNullTag) return;

    // Comes before the part manager test because the service must follow a change to a part
    // without routing data too. The stock button and the run specification matter only where there
    // is a part manager.
    UI_ROUTE_MECH_refresh_service();
    if (KXS::Routing::GetPartManager(work_part) == kNullTag) return;
    UI_ROUTE_set_stock_component_button_availability(buttons::kRenameStock);
    UI_ROUTE_check_run_specification();
  }
};

class ReuseNavUndoEventListener final : public KXS::Undo::IUndoEventListener {
 public:
  void OnPostUndoEvent() override {
    if (KXS::Routing::ReuseLibraryDatabase::Get().ShouldNavigatorUpdateOnUndo()) {
      UI_ROUTE_ask_rovatcomp_functions().RefreshReuseNavigator();
    }
  }

  // Serves as the flag too: add_mechanical_listeners registers only while this is empty, and
  // resetting it ends the registration.
  Registration registered;
};

// The listeners are handed to the host by reference, so they are kept at file scope, where they
// outlive each enter and exit.
RouteContextEventListener context_listener;
ReuseNavUndoEventListener undo_listener;
Registration at_mark_callback;
SessionFilter saved_session_filter = nullptr;

bool UI_ROUTE_session_filter(Tag object) {
  const auto mode = UI_SS_get_handler();
  // Only the work occurrence can be turned down, and only while a selection handler is active in a
  // mode other than kComponents. When components are being picked, the work occurrence is a
  // permitted choice.
  return !mode || mode == SmartSelectorMode::kComponents || object != CONTEXT_ask_work_occ();
}

}  // namespace

// Each of the three is tested by itself, so a call after a partial registration adds just what is
// lacking and nothing is called twice for one event.
void add_mechanical_listeners() {
  if (!Context::IsContextEventListenerRegistered(context_listener)) {
    Context::AddContextEventListener(context_listener, RouteContextEventListener::kLevel);
  }
  if (!undo_listener.registered) {
    undo_listener.registered = KXS::Undo::RegisterUndoEventListener(undo_listener);
  }
  if (!at_mark_callback) {
    at_mark_callback =
        CALLBACK_add_function(UNDO_KX_at_mark_reason(), UI_ROUTE_MECH_refresh_service);
  }
}

void remove_mechanical_listeners() {
  Context::RemoveContextEventListener(context_listener);
  undo_listener.registered.reset();
  at_mark_callback.reset();
}

void UI_ROUTE_set_session_filter() {
  // A second call must not get further: it would save UI_ROUTE_session_filter as the filter to go
  // back to, and the host's own filter would be lost.
  if (saved_session_filter) return;
  saved_session_filter = SEL_ask_session_filter();
  SEL_set_session_filter(UI_ROUTE_session_filter);
}

void UI_ROUTE_restore_session_filter() {
  if (!saved_session_filter) {
    return ERROR_assertion_failed(
        formatted("Always condition false: %s", "session_filter_fn != NULL"));
  }
  // The exchange empties the saved filter while handing it back, so the next enter saves the
  // host's filter afresh.
  SEL_set_session_filter(std::exchange(saved_session_filter, nullptr));
}
