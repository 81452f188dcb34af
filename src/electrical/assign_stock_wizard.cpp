// The Assign Stock wizard: the connection's properties to read, its stock to change, and a
// summary. The lengths travel through it unchanged.
#include "electrical/connection_summary.h"
#include "electrical/connection_wizard.h"
#include "electrical/connection_wizard_pages.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace {

// These count from 0 while the wizard's own step numbers count from 1, hence the + 1 and - 1 in
// the conversions: kSummaryStep is 2 here and step 3 there.
enum Step { kConnectionStep, kStockStep, kSummaryStep };

constexpr int kWindowWidth = 120;  // characters
constexpr int kWindowHeight = 15;  // lines

class AssignStockWizard {
 public:
  explicit AssignStockWizard(ROUTE_conn_wiz_data_s& data) : data_{data} {}

  WizardResponse run() {
    set_up();
    // With stock to edit, the wizard opens directly on it; the connection page is then reached by
    // Back or by picking its step.
    Step step = has_stock() ? kStockStep : kConnectionStep;
    for (;;) {
      WIZ_set_current_step(wizard_, step);
      const WizardResponse response = run_step(step);
      if (const auto picked = WIZ_ask_step_of_response(response)) {
        // Picking the stock step while on it just shows its page again.
        if (step == kStockStep && *picked == kStockStepNumber) continue;
        // A picked 3 becomes kSummaryStep; a number above 3 is ignored and the current page comes
        // up again.
        if (*picked <= kSummaryStep + 1) step = static_cast<Step>(*picked - 1);
      } else if (response == WizardResponse::kNext) {
        if (step == kSummaryStep) return response;
        // Without stock, Next goes from the connection straight to the summary, as there is no
        // stock page to show.
        step = step == kConnectionStep && !has_stock() ? kSummaryStep : next(step);
      } else if (response == WizardResponse::kBack) {
        // Back leaves the wizard from the summary as well as from the first step; only the stock
        // step goes back to another page.
        if (step == kConnectionStep || step == kSummaryStep) return response;
        step = kConnectionStep;
      } else if (response == WizardResponse::kCancel || response == WizardResponse::kFinish) {
        return response;
      }
    }
  }

 private:
  // Not to be called for the last step, which has no successor; run() returns before that.
  static Step next(Step step) { return static_cast<Step>(step + 1); }

  bool has_stock() const { return data_.connection.stock_type != ConnectionStockType::kNone; }

  void set_up() {
    WIZ_init_dialog(wizard_, "rt_wizard_conn.bmp");
    WIZ_init_steps(wizard_, {{"Connection", "rt_conn_prop_large.bmp", true},
                             {"##14Stock", "rt_conductor_prop_large.bmp", true},
                             {"Summary", "summary.bmp", true}});
    WIZ_change_window_size(wizard_, kWindowWidth, kWindowHeight);
  }

  void entitle(const char* title, const char* cue) {
    wizard_.title = nat110(title);
    wizard_.cue = nat110(cue);
  }

  WizardResponse run_step(Step step) {
    switch (step) {
      case kConnectionStep:
        return connection_step();
      case kStockStep:
        return stock_step();
      case kSummaryStep:
        entitle("Create Connection Wizard: Summary Report", "Summary of connection properties");
        return route_conn_wiz_summary_page(data_, /*stock_only=*/true, wizard_);
    }
    // Reached only for a value outside the enumeration, and ends the run rather than looping on
    // it.
    return WizardResponse::kCancel;
  }

  WizardResponse connection_step() {
    entitle("Edit Connection Wizard: Connection Properties", "Edit the connection properties");
    // All steps share one dialog object, so the first-page flag is set for this page alone and
    // taken back before any other is shown.
    WIZ_set_first_page(wizard_, true);
    const WizardResponse response = route_conn_wiz_connection_page(
        data_.connection, wizard_, /*read_only=*/true, /*stock_type_fixed=*/true);
    WIZ_set_first_page(wizard_, false);
    return response;
  }

  WizardResponse stock_step() {
    switch (data_.connection.stock_type) {
      case ConnectionStockType::kWire:
        entitle("Edit Connection Wizard: Wire Properties", "Edit the wire properties");
        return route_conn_wiz_wire_page(data_.wire, wizard_);
      case ConnectionStockType::kCable:
        entitle("Edit Connection Wizard: Cable Properties", "Edit the cable properties");
        // Cable and shield share one page and the same data; the flag tells the page which of them
        // it shows.
        return route_conn_wiz_cable_page(data_.cable, /*cable=*/true, wizard_);
      case ConnectionStockType::kShield:
        entitle("Edit Connection Wizard: Shield Properties", "Edit the shield properties");
        return route_conn_wiz_cable_page(data_.cable, /*cable=*/false, wizard_);
      case ConnectionStockType::kNone:
        break;
    }
    // The user can pick the stock step although the connection has no stock. The answer is then
    // the same as if step 3 had been picked, so run() moves on to the summary without showing a
    // page.
    return WIZ_step_response(kSummaryStep + 1);
  }

  // Refers to the caller's data, which must outlive the wizard; the pages work on it directly, so
  // nothing is copied back at the end.
  ROUTE_conn_wiz_data_s& data_;
  WizardDialog wizard_;
};

}  // namespace

WizardResult route_assign_stock(ROUTE_conn_wiz_data_s& data) {
  const HelpContext help{"route_assign_stock"};
  // Cleared before and after the run, so that neither an older message shows during the wizard nor
  // one of its own remains.
  mtClearStatusArea();
  const WizardResponse response = AssignStockWizard{data}.run();
  mtClearStatusArea();
  return wizard_result_of(response);
}
