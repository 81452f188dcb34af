// The application view: a site's configuration of one routing application, read from an XML file.
//
// The host owns the views. Every reader accepts a null view and then answers the default.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/routing/characteristic_map.h"
#include "host/system/callbacks.h"

struct ROUTE_application_view_s;
using AppView = ROUTE_application_view_s;

// Loading

// Where the loader's progress messages go.
void EPLIB_register_status_func(std::function<void(const std::string&)> show_status);
// Raises an error that names the file and the fault, and then leaves nothing behind.
AppView* ROUTE_load_application_view(const std::string& file);
void ROUTE_unload_application_view(AppView* view);
// How many filter expressions of the view's specifications could not be parsed.
int ROUTE_ask_app_view_failed_expressions(const AppView* view);

AppView* ROUTE_ask_current_app_view();
void ROUTE_set_current_app_view(AppView* view);

// The host fires the first when another view, or none, becomes the current one. Whoever changes
// the discipline fires the second.
CallbackReason<>& ROUTE_app_view_changed_reason();
CallbackReason<AppView*>& ROUTE_disc_changed_reason();

// Disciplines

inline constexpr int kNoDiscipline = -1;

std::vector<std::string> ROUTE_ask_app_view_disciplines(const AppView* view);
std::string ROUTE_ask_app_view_discipline(const AppView* view, int index);
int ROUTE_ask_app_view_current_discipline(const AppView* view);
void ROUTE_set_app_view_current_discipline(AppView* view, int index);

// Paths

// The bits of a curve mask.
enum AllowedCurves { kAllowLines = 1, kAllowArcs = 2, kAllowSplines = 4 };

enum class ChainingMethod {
  kNoBranch,
  kContinuous,
  kFollowTangent,
  kCycleAllChains,
  kMinimumPathLength,
  kMaximumPathLength,
};

struct ROUTE_chain_input_s {
  ChainingMethod method = ChainingMethod::kNoBranch;
  bool allow_lines = true;
  bool allow_arcs = true;
  bool allow_splines = true;
  bool allow_component_curves = false;
};

// The two dimensions of a flow arrow; zero when the view gives none.
struct FlowArrowSizes {
  double a = 0.0;
  double b = 0.0;
};

int ROUTE_ask_app_view_curves(const AppView* view);
// The view's own record, which the caller may change.
ROUTE_chain_input_s& ROUTE_ask_app_view_chain_data(AppView* view);
bool ROUTE_ask_app_view_add_points_to_spline_on_subdivide(const AppView* view);
bool ROUTE_ask_app_view_confirm_branch_sel(const AppView* view);
bool ROUTE_ask_app_view_create_smart_rcps(const AppView* view);
bool ROUTE_ask_app_view_create_tangency_between_splines(const AppView* view);
bool ROUTE_ask_app_view_merge_dup_rcps(const AppView* view);
FlowArrowSizes ROUTE_ask_app_view_flow_arrow_prefs(const AppView* view);

// Stock

std::string ROUTE_ask_app_view_default_stock_offset_exp(const AppView* view);
bool ROUTE_ask_app_view_simplify_deletes_overstock(const AppView* view);
// Of space reservation stock, 0 to 100.
int ROUTE_ask_app_view_sr_stock_translucency(const AppView* view);

// Parts

// The two part layers that are no layer number.
inline constexpr int kPartLayerOriginal = -1;
inline constexpr int kPartLayerWork = 0;

// Which port of a part is offered first when the part is placed.
struct PreferredPortPlacement {
  enum class Method { kAttribute, kName };

  bool enabled = false;
  Method method = Method::kAttribute;
  std::string attribute;
  std::string value;
};

int ROUTE_ask_app_view_part_layer(const AppView* view);
void ROUTE_set_app_view_part_layer(AppView* view, int layer);
PreferredPortPlacement ROUTE_ask_app_view_solver_pref(const AppView* view);
// The part library's identifier of the default elbow; empty when there is none.
std::string ROUTE_ask_app_view_default_elbow_node_identifier(const AppView* view);
CharxMap ROUTE_AskDefaultElbowPartDescriptor(const AppView* view);
void ROUTE_SetDefaultElbowPartDescriptor(AppView* view, const CharxMap& elbow);

// Characteristics

// Each title with its default value.
CharxMap ROUTE_AskAppViewPartRequiredCharx(const AppView* view);
CharxMap ROUTE_AskAppViewPartOptionalCharx(const AppView* view);
// Pairs of a title and its synonym.
std::vector<std::pair<std::string, std::string>> ROUTE_ask_app_view_synonyms(const AppView* view);

// The rest

std::string ROUTE_ask_app_view_name(const AppView* view);
// Empty when the view names none.
std::string ROUTE_ask_app_view_bom_format_part(const AppView* view);
std::string ROUTE_ask_app_view_invalid_sequence_chars(const AppView* view);
bool ROUTE_ask_app_view_report_errors(const AppView* view);
