// Loads an application's view, reports what is wrong with it, and chooses its discipline.
#include "framework/shell/application.h"

#include <algorithm>

#include "host/routing/application_view.h"
#include "host/system/clock.h"
#include "host/system/environment.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace {

// Takes the pointer by reference, so the caller's own variable is already null when the view is
// unloaded and cannot be used or unloaded again.
void unload(AppView*& view) {
  if (view) ROUTE_unload_application_view(std::exchange(view, nullptr));
}

// Turns a failure into an error code. If loading throws, the assignment never happens and `view`
// keeps its former value. Progress goes to the status area, which the caller clears afterwards.
ErrorCode load(const std::string& file, AppView*& view) {
  EPLIB_register_status_func(mtStatusAreaImmediate);
  try {
    view = ROUTE_load_application_view(file);
    return ErrorCode::kOk;
  } catch (const std::exception& caught) {
    const auto error = KXS::Error::Severe::Convert(caught);
    // An abort is not a load failure, so it is passed on to the callers instead of being reported
    // as one.
    if (error.askType() == KXS::Error::Exception::Type::kAbort) throw;
    return error.askCode();
  }
}

// A null view counts as having no failed expressions, so this can be called before the result of
// the load is examined.
void report_failed_expressions(const AppView* view) {
  const int count = view ? ROUTE_ask_app_view_failed_expressions(view) : 0;
  if (count <= 0) return;
  mtErrorDialog("##03Routing",
                {formatted("%d expression(s) have failed to parse.", count),
                 "Searches using these expressions will always fail.", "",
                 "Please look at the syslog file for details on the parse failure."});
}

void report_load_failure(const std::string& file, ErrorCode result) {
  std::vector<std::string> lines{"Unable to load application view:", "",
                                 "Please look at the syslog file for details on the failure.", "",
                                 file};
  if (std::string reason = ERROR_decode(result); !reason.empty()) lines.push_back(reason);
  mtErrorDialog("##04Routing", lines);
}

// An empty answer means that there is no preference, either for kNone or because the customer
// default is not set; the caller then leaves the discipline alone.
std::optional<std::string> default_discipline(ApplicationKind kind) {
  switch (kind) {
    case ApplicationKind::kNone:
      return std::nullopt;
    case ApplicationKind::kMechanical:
      return ask_customer_default_text("RTE_PartLibraryDefaultMechDiscipline");
    case ApplicationKind::kElectrical:
      return ask_customer_default_text("RTE_PartLibraryDefaultElecDiscipline");
    case ApplicationKind::kLogical:
      return ask_customer_default_text("RTE_PartLibraryDefaultLgclDiscipline");
  }
  ERROR_assertion_failed("Unknown application type. Do you need to add another case here ?");
  return std::nullopt;
}

// Case is ignored and the first match wins: "tubing" in {"Piping", "Tubing"} gives 1. A name that
// is not in the list gives kNoDiscipline.
int index_of(const std::string& name, const std::vector<std::string>& disciplines) {
  const auto found = std::ranges::find_if(
      disciplines, [&](const std::string& other) { return equals_ignoring_case(name, other); });
  return found != disciplines.end() ? static_cast<int>(found - disciplines.begin()) : kNoDiscipline;
}

}  // namespace

ErrorCode UI_ROUTE_load_application_view(const char* default_file, const char* variable,
                                         AppView*& view) {
  const PerformanceMark timing{"Entering Routing Application View"};
  ERROR_assert(default_file != nullptr, "name != NULL");
  // Where a variable is named, it alone decides: if it has no value, the name is empty and
  // `default_file` is not used in its place.
  const std::string file = variable       ? ENV_translate_variable(variable).value_or("")
                           : default_file ? default_file
                                          : "";

  // A view that is already loaded is not loaded again, but its failed expressions are still
  // reported below.
  const ErrorCode result = !view && !file.empty() ? load(file, view) : ErrorCode::kOk;
  mtClearStatusArea();
  report_failed_expressions(view);

  // An empty name is a failure too, although `result` is still kOk because no load was tried. It
  // returns kOk after the message, so a caller has to test `view` and not the error code.
  if (result != ErrorCode::kOk || file.empty()) {
    report_load_failure(file, result);
    unload(view);
    if (file.empty()) return ErrorCode::kOk;
  }
  return unjournaled<VQOpen::Preferences::RoutingApplicationView>().LoadAppView(file);
}

void UI_ROUTE_set_active_discipline(AppView* view, ApplicationKind kind) {
  const PerformanceMark timing{"Setting Active Discipline"};
  if (!view) return;

  const std::vector<std::string> disciplines = ROUTE_ask_app_view_disciplines(view);
  const int current = ROUTE_ask_app_view_current_discipline(view);
  // A valid index is kept, so a choice made earlier survives another enter. With three disciplines
  // 0 to 2 are kept, while -1 or 3 is replaced. The signed size keeps a negative index from being
  // compared as a huge unsigned number.
  if (current >= 0 && current < std::ssize(disciplines)) return;

  if (disciplines.empty()) {
    ROUTE_set_app_view_current_discipline(view, kNoDiscipline);
  } else if (const auto name = default_discipline(kind)) {
    // A default that names no discipline of this view sets kNoDiscipline, whereas a missing
    // default changes nothing.
    ROUTE_set_app_view_current_discipline(view, index_of(*name, disciplines));
  }
}
