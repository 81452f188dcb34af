// The status report of a routing run.
#include "electrical/route_status_report.h"

#include <algorithm>
#include <string>

#include "host/routing/application_view.h"
#include "host/routing/electrical/devices.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "rlist/reports.h"

namespace {

namespace electrical = KXS::Routing::Electrical;

// The success text is shown as it stands; the failures text is a format that must hold exactly one
// %d, filled with an int.
struct MethodTexts {
  std::string_view method;
  const char* success;
  const char* failures;
};

constexpr MethodTexts kMethodTexts[] = {
    {kAutoRouteMethod, "Auto route completed successfully", "%d error(s) in auto route"},
    {kManualRouteMethod, "Manual route completed successfully", "%d error(s) in manual route"},
    {kPartialRouteMethod, "Partial route completed successfully", "%d error(s) in partial route"},
};

// The pointer leads into the constant table and stays valid. A method without a row gives null,
// and the report then leaves the status line alone.
const MethodTexts* texts_of(std::string_view method) {
  const auto found = std::ranges::find(kMethodTexts, method, &MethodTexts::method);
  return found == std::end(kMethodTexts) ? nullptr : found;
}

std::string outcome_of(ErrorCode code) {
  return code == ErrorCode::kOk ? "Routed successfully" : ERROR_decode(code);
}

// Any method but the automatic one, a partial route included, gets the manual header.
void list_outcomes(const electrical::RouteErrors& errors, std::string_view method) {
  UI_RLIST_open_listing();
  UI_RLIST_list_report_header(method == kAutoRouteMethod ? "Auto Route Status Report"
                                                         : "Manual Route Status Report");
  for (const auto& [object, code] : errors) {
    // Objects that are no electrical stock are left out here but do count as failures on the
    // status line, so that number can exceed the failed lines listed. Stock that routed well is
    // listed too.
    if (!electrical::IsDeviceOfClass(object, electrical::DeviceClass::kElectricalStock)) continue;
    listUIaddLine(ELEC_ask_device_name(object) + " -> " + outcome_of(code));
  }
  listUIaddLine(kDashedLine);
}

}  // namespace

void UI_RLIST_route_status_report(const electrical::RouteErrors& errors, std::string_view method) {
  // With five entries of which two hold a code other than kOk, this gives 2, and an automatic run
  // reports "2 error(s) in auto route".
  const auto failures = std::ranges::count_if(
      errors, [](const electrical::RouteError& error) { return error.code != ErrorCode::kOk; });
  const MethodTexts* texts = texts_of(method);
  // An empty error list counts as success as well. The listing window is left closed, whatever the
  // view asks for.
  if (failures == 0) {
    if (texts) mtStatusArea(texts->success);
    return;
  }
  // The cast is needed because the count has a wider type than the int that %d reads.
  if (texts) mtStatusArea(formatted(texts->failures, static_cast<int>(failures)));
  if (ROUTE_ask_app_view_report_errors(ROUTE_ask_current_app_view())) {
    list_outcomes(errors, method);
  }
}
