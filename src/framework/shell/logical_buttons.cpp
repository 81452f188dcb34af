// The rows of the logical application's own buttons, in the order of their registration.
#include "framework/services/button_ids.h"
#include "framework/services/companions.h"
#include "framework/shell/button_row.h"
#include "framework/shell/button_table.h"
#include "host/siblings/annotation.h"
#include "paths/flow_arrow/flow_arrow.h"

namespace {

using namespace buttons;
using namespace menus;

void create_tabular_label() { sibling<KXS::Annot::ITabularLable>().CreateTabularLabel(); }

constexpr ButtonRow kLogical[] = {
    button<kTabularLabel, kReasonNoCheck, create_tabular_label>("KX_ROUTE_LGCL_TAB_LABEL", kModel),
    button<kFlowArrow, kReasonNoCheck, route_place_flow_arrows>("KX_ROUTE_LGCL_FLOW_ARROW", kModel),
    button<kAddGap, kReasonNoCheck, opens<"KXS::RoutingUI::GapDisplay">>("KX_ROUTE_LGCL_ADD_GAP",
                                                                         kModelEdit),
    button<kAddFont, kReasonNoCheck, opens<"KXS::RoutingUI::AddFont">>("KX_ROUTE_LGCL_ADD_FONT",
                                                                       kModelEdit),
    button<kDeleteFont, kReasonNoCheck, opens_with_preselection<"KXS::RoutingUI::DeleteFonts">>(
        "KX_ROUTE_LGCL_DELETE_FONT", kModelEdit),
};

}  // namespace

std::span<const ButtonRow> button_rows::logical() { return kLogical; }
