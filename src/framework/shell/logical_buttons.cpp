// The rows of the logical application's own buttons, in the order of their registration.
#include "framework/services/button_ids.h"
#include "framework/services/companions.h"
#include "framework/shell/button_row.h"
#include "framework/shell/button_table.h"
#include "host/siblings/annotation.h"
#include "paths/flow_arrow/flow_arrow.h"
#include "piping/piping_offences.h"
#include "piping/piping_report.h"
#include "piping/piping_rules.h"
#include "piping/piping_tools.h"

namespace {

using namespace buttons;
using namespace menus;

void create_tabular_label() { sibling<KXS::Annot::ITabularLable>().CreateTabularLabel(); }

void piping_rule_offences() { route_piping_rule_offences(); }
void piping_create_label() { route_piping_create_label(); }

constexpr ButtonRow kLogical[] = {
    button<kTabularLabel, kReasonNoCheck, create_tabular_label>("KX_ROUTE_LGCL_TAB_LABEL", kModel),
    button<kFlowArrow, kReasonNoCheck, route_place_flow_arrows>("KX_ROUTE_LGCL_FLOW_ARROW", kModel),
    button<kPipingCounter, kReasonNoCheck, piping_counter_option>("KX_ROUTE_LGCL_COUNTER", kModel),
    button<kPipingLabel, kReasonNoCheck, piping_create_label>("KX_ROUTE_LGCL_LABEL", kModel),
    button<kPipingReport, kReasonNoCheck, route_piping_report>("KX_ROUTE_LGCL_REPORT", kModel),
    button<kPipingPass, kReasonNoCheck, route_piping_pass_attributes>("KX_ROUTE_LGCL_PASS", kModel),
    button<kPipingRules, kReasonNoCheck, route_piping_execute_rules>("KX_ROUTE_LGCL_RULES", kModel),
    button<kPipingRuleOffences, kReasonNoCheck, piping_rule_offences>("KX_ROUTE_LGCL_RULES_INFO",
                                                                      kModel),
    button<kAddGap, kReasonNoCheck, opens<"KXS::RoutingUI::GapDisplay">>("KX_ROUTE_LGCL_ADD_GAP",
                                                                         kModelEdit),
    button<kAddFont, kReasonNoCheck, opens<"KXS::RoutingUI::AddFont">>("KX_ROUTE_LGCL_ADD_FONT",
                                                                       kModelEdit),
    button<kDeleteFont, kReasonNoCheck, opens_with_preselection<"KXS::RoutingUI::DeleteFonts">>(
        "KX_ROUTE_LGCL_DELETE_FONT", kModelEdit),
};

}  // namespace

std::span<const ButtonRow> button_rows::logical() { return kLogical; }
