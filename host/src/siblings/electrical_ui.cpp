// The electrical routing UI library. What it would do on the screen goes to the system log, as the
// mechanical one's does.
#include "host/siblings/electrical_ui.h"

#include "host/system/errors.h"
#include "host/system/modules.h"
#include "host/system/text.h"

namespace {

namespace Ui = KXS::RoutingUI::Electrical;

class UiSession final : public Ui::Session {
  void RegisterButtons() override { log("register buttons"); }
  void Enter() override { log("enter"); }
  void Exit() override { log("exit"); }
  void ShowNextGenUi() override { log("show next-generation UI"); }
  void HideNextGenUi() override { log("hide next-generation UI"); }
  void ShowClassicUi() override { log("show classic UI"); }

  static void log(std::string_view call) {
    ERROR_lprintf(formatted("electrical session: %s", call));
  }
} session;

const KXS::System::LibraryCallbackRegistrant kRegistrant{Ui::Session::kLibrary,
                                                         static_cast<Ui::Session*>(&session)};

}  // namespace
