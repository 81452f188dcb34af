// The Create and Edit Connection Wizards: six steps over one connection record, from its
// properties through its components and stock to a summary, keeping the cut length in line with
// the stock's multiplier and offset.
#include <cmath>
#include <optional>

#include "electrical/connection_summary.h"
#include "electrical/connection_wizard.h"
#include "electrical/connection_wizard_pages.h"
#include "host/geometry/expressions.h"
#include "host/part/context.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace {

using electrical_type = KXS::Routing::Electrical::ComponentType;

// The order matters outside this enum: pages name a step by its number plus 1. A From page that
// answers its own step sends ComponentPageMode::kFrom + 1 = 2, and run() turns that into 2 - 1 =
// kFromStep; kStockStepNumber, 5, leads to kStockStep, 4, in the same way. Moving or inserting a
// step means changing those numbers and the list in set_up() together.
enum Step { kConnectionStep, kFromStep, kToStep, kIntermediateStep, kStockStep, kSummaryStep };

constexpr int kWindowWidth = 120;  // characters
constexpr int kWindowHeight = 15;  // lines

struct PageText {
  const char* title;
  const char* cue;
};

// For each page: in the Create wizard, and in the Edit wizard.
struct PageTexts {
  PageText create;
  PageText edit;
};

constexpr PageTexts kConnectionTexts{
    {"Create Connection Wizard: Connection Properties", "Specify the connection properties"},
    {"Edit Connection Wizard: Connection Properties", "Edit the connection properties"}};
constexpr PageTexts kFromTexts{
    {"Create Connection Wizard: From Component Properties",
     "Specify the from component properties"},
    {"Edit Connection Wizard: From Component Properties", "Edit the from component properties"}};
constexpr PageTexts kToTexts{
    {"Create Connection Wizard: To Component Properties", "Specify the to component properties"},
    {"Edit Connection Wizard: To Component Properties", "Edit the to component properties"}};
constexpr PageTexts kIntermediateTexts{
    {"Create Connection Wizard: Intermediate Component Properties",
     "Specify the intermediate component properties"},
    {"Edit Connection Wizard: Intermediate Component Properties",
     "Edit the intermediate component properties"}};
constexpr PageTexts kWireTexts{
    {"Create Connection Wizard: Wire Properties", "Specify the wire properties"},
    {"Edit Connection Wizard: Wire Properties", "Edit the wire properties"}};
constexpr PageTexts kCableTexts{
    {"Create Connection Wizard: Cable Properties", "Specify the cable properties"},
    {"Edit Connection Wizard: Cable Properties", "Edit the cable properties"}};
constexpr PageTexts kShieldTexts{
    {"Create Connection Wizard: Shield Properties", "Specify the shield properties"},
    {"Edit Connection Wizard: Shield Properties", "Edit the shield properties"}};
constexpr PageText kSummaryText{"Create Connection Wizard: Summary Report",
                                "Summary of connection properties"};

// A shield has no record of its own: it shares data_.cable with a cable, so the page and the cut
// length both ask here which record counts.
bool is_cable_stock(ConnectionStockType type) {
  return type == ConnectionStockType::kCable || type == ConnectionStockType::kShield;
}

// The value of a multiplier's or offset's text; one that yields nothing counts as 0.
double value_of(std::string_view text) {
  try {
    // Evaluated in the current work part. Only a Severe error is turned into 0; other exceptions
    // pass through.
    return EXP_ask_value_of_exp_str(CONTEXT_ask_work_part(), text);
  } catch (const KXS::Error::Severe&) {
    return 0.0;
  }
}

// Walks one record through the steps. run() shows a page, reads its response and moves on; each
// step method hands its part of the record to a page function and settles what depends on the
// answer. The record belongs to the caller and is edited in place, so changes made before a Cancel
// stay in it, and it must outlive the wizard.
class ConnectionWizard {
 public:
  explicit ConnectionWizard(ROUTE_conn_wiz_data_s& data) : data_{data} {}

  WizardResponse run() {
    set_up();
    int step = kConnectionStep;
    WizardResponse response = WizardResponse::kNext;
    for (;;) {
      // A page can answer with a step to show, counted from 1, while `step` counts from 0: an
      // answer of 6 shows kSummaryStep, 5. Next and Back have already moved `step` at the end of
      // the previous pass.
      if (const auto picked = WIZ_ask_step_of_response(response)) step = *picked - 1;
      WIZ_set_current_step(wizard_, step);
      response = run_step(static_cast<Step>(step));
      // A step response matches none of these branches and goes round to the top of the loop,
      // where it is decoded. Next on the last step ends the run instead of counting past
      // kSummaryStep.
      if (response == WizardResponse::kNext) {
        if (step == kSummaryStep) return response;
        ++step;
      } else if (response == WizardResponse::kBack) {
        if (step == kConnectionStep || step == kSummaryStep) return response;
        --step;
      } else if (response == WizardResponse::kCancel || response == WizardResponse::kFinish) {
        return response;
      }
    }
  }

 private:
  void set_up() {
    WIZ_init_dialog(wizard_, "rt_wizard_conn.bmp");
    // One entry for each Step, in the same order, since WIZ_set_current_step is given the Step
    // value.
    WIZ_init_steps(wizard_, {{"Connection", "rt_conn_prop_large.bmp", true},
                             {"From Component", "rt_from_comp_prop_large.bmp", true},
                             {"To Component", "rt_to_comp_prop_large.bmp", true},
                             {"Intermediate Component", "rt_int_comp_prop_large.bmp", true},
                             {"##13Stock", "rt_conductor_prop_large.bmp", true},
                             {"Summary", "summary.bmp", true}});
    WIZ_change_window_size(wizard_, kWindowWidth, kWindowHeight);
    // intermediate_step() indexes the list without a check, so it must hold at least one record.
    // An empty list gets one fresh record here, with edit_intermediates cleared along with it.
    if (data_.intermediates.empty()) {
      data_.connection.edit_intermediates = false;
      data_.intermediates.emplace_back();
    }
    current_intermediate_ = 0;
  }

  void entitle(const PageText& text) {
    wizard_.title = nat110(text.title);
    wizard_.cue = nat110(text.cue);
  }
  void entitle(const PageTexts& texts) { entitle(data_.edit ? texts.edit : texts.create); }

  WizardResponse run_step(Step step) {
    switch (step) {
      case kConnectionStep:
        return connection_step();
      case kFromStep:
        entitle(kFromTexts);
        return component_step(data_.from_comp, ComponentPageMode::kFrom);
      case kToStep:
        entitle(kToTexts);
        return component_step(data_.to_comp, ComponentPageMode::kTo);
      case kIntermediateStep:
        return intermediate_step();
      case kStockStep:
        return stock_step();
      case kSummaryStep:
        entitle(kSummaryText);
        return route_conn_wiz_summary_page(data_, /*stock_only=*/false, wizard_);
    }
    // Every Step returns above; this is reached only when a page picks a step number outside 1 to
    // 6.
    ERROR_internal("The connection wizard has no such step");
  }

  WizardResponse connection_step() {
    entitle(kConnectionTexts);
    // The flag is set only around the page call and dropped right after, so that the later steps
    // are not shown as first pages.
    WIZ_set_first_page(wizard_, !data_.has_previous);
    const WizardResponse response =
        route_conn_wiz_connection_page(data_.connection, wizard_, /*read_only=*/false,
                                       /*stock_type_fixed=*/data_.edit);
    WIZ_set_first_page(wizard_, false);
    offset_stocks_to_cut_length();
    return response;
  }

  // A cut length that the user gave stays what it is, whichever stock the connection takes
  // later: each stock's offset makes it up from that stock's own multiplier.
  void offset_stocks_to_cut_length() {
    const ROUTE_conn_wiz_conn_s& connection = data_.connection;
    // A length within tolerance of zero counts as not given, and the offsets stay as they are.
    if (std::abs(connection.cut_length) <= ROUTE_ask_length_tolerance()) return;
    const auto offset_for = [&](std::string_view multiplier) {
      // For a cut length of 110, a length of 100 and a multiplier of 1.05 the offset becomes 110 -
      // 100 * 1.05 = 5, written as 5.000000; cut_length_from_stock() later gets 1.05 * 100 + 5 =
      // 110 back. With a multiplier that yields nothing, the offset carries the whole length.
      return formatted("%f", connection.cut_length - connection.length * value_of(multiplier));
    };
    data_.wire.offset = offset_for(data_.wire.multiplier);
    data_.cable.offset = offset_for(data_.cable.multiplier);
  }

  // The component's harness is the connection's, so that its connector is looked up there.
  WizardResponse component_step(ROUTE_conn_wiz_comp_s& record, ComponentPageMode mode) {
    // Copied on each visit, because the user may have gone back and changed the harness on the
    // Connection page.
    record.edit = data_.edit;
    record.fabrication = data_.connection.fabrication;
    return route_conn_wiz_comp_page(record, wizard_, mode);
  }

  WizardResponse intermediate_step() {
    entitle(kIntermediateTexts);
    // The move that a page action asked for takes effect here, at the next showing, and is used up
    // by the exchange; without one the same record is shown again.
    if (pending_intermediate_) current_intermediate_ = *std::exchange(pending_intermediate_, {});
    std::vector<ROUTE_conn_wiz_comp_s>& list = data_.intermediates;
    ROUTE_conn_wiz_comp_s& record = list[current_intermediate_];
    record.has_next_intermediate = current_intermediate_ + 1 < list.size();
    record.has_previous_intermediate = current_intermediate_ > 0;
    if (!data_.edit) record.comp_type = electrical_type::kSplice;
    const WizardResponse response = component_step(record, ComponentPageMode::kIntermediate);
    // The action is reset before it is carried out, so that coming back to this record does not
    // repeat it. `record` must not be used after this call: an insert or erase can move the list's
    // elements.
    act_on_intermediates(
        std::exchange(list[current_intermediate_].page_action, ComponentPageAction::kNone));
    return response;
  }

  void act_on_intermediates(ComponentPageAction action) {
    std::vector<ROUTE_conn_wiz_comp_s>& list = data_.intermediates;
    const std::size_t current = current_intermediate_;
    switch (action) {
      case ComponentPageAction::kAdd:
        // The fresh record goes right behind the current one: adding at index 0 of two records
        // puts it at 1 and pushes the old second record to 2.
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(current) + 1,
                    ROUTE_conn_wiz_comp_s{});
        pending_intermediate_ = current + 1;
        return;
      case ComponentPageAction::kDelete:
        // The last remaining record is cleared rather than erased, which keeps the list from
        // becoming empty.
        if (list.size() < 2) {
          ROUTE_conn_wiz_comp_init(list.front());
          return;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
        // The record that followed takes the place of the erased one; if the last one went, the
        // new last is shown. Deleting index 2 of 3 leaves two records and gives min(2, 1) = 1.
        pending_intermediate_ = std::min(current, list.size() - 1);
        return;
      case ComponentPageAction::kPrevious:
        if (current > 0) pending_intermediate_ = current - 1;
        return;
      case ComponentPageAction::kNext:
        if (current + 1 < list.size()) pending_intermediate_ = current + 1;
        return;
      case ComponentPageAction::kNone:
        return;
    }
  }

  WizardResponse stock_step() {
    const ConnectionStockType type = data_.connection.stock_type;
    // Holds for a connection without stock: no page is shown and the wizard goes straight to the
    // summary, step 6 counted from 1. The branches below overwrite it.
    WizardResponse response = WIZ_step_response(kSummaryStep + 1);
    if (type != ConnectionStockType::kNone && data_.wire.display_color == 0) {
      data_.wire.display_color = kDefaultDisplayColor;
    }
    if (type == ConnectionStockType::kWire) {
      entitle(kWireTexts);
      response = route_conn_wiz_wire_page(data_.wire, wizard_);
    } else if (is_cable_stock(type)) {
      const bool cable = type == ConnectionStockType::kCable;
      entitle(cable ? kCableTexts : kShieldTexts);
      response = route_conn_wiz_cable_page(data_.cable, cable, wizard_);
    }
    cut_length_from_stock();
    return response;
  }

  void cut_length_from_stock() {
    const bool cable = is_cable_stock(data_.connection.stock_type);
    const std::string& multiplier = cable ? data_.cable.multiplier : data_.wire.multiplier;
    const std::string& offset = cable ? data_.cable.offset : data_.wire.offset;
    ROUTE_conn_wiz_conn_s& connection = data_.connection;
    connection.cut_length = value_of(multiplier) * connection.length + value_of(offset);
  }

  ROUTE_conn_wiz_data_s& data_;
  WizardDialog wizard_;
  std::size_t current_intermediate_ = 0;
  std::optional<std::size_t> pending_intermediate_;
};

WizardResult run_connection_wizard(ROUTE_conn_wiz_data_s& data, std::string_view help_context) {
  const HelpContext help{help_context};
  mtClearStatusArea();
  const WizardResponse response = ConnectionWizard{data}.run();
  // The component pages collect names over a whole run, so these are let go only once the loop has
  // ended.
  route_conn_wiz_free_name_lists();
  mtClearStatusArea();
  return wizard_result_of(response);
}

}  // namespace

WizardResult wizard_result_of(WizardResponse response) {
  switch (response) {
    case WizardResponse::kFinish:
      return WizardResult::kFinish;
    case WizardResponse::kCancel:
      return WizardResult::kCancel;
    case WizardResponse::kNext:
      return WizardResult::kNext;
    case WizardResponse::kBack:
      return WizardResult::kBack;
    default:
      return WizardResult::kOther;
  }
}

WizardResult route_create_wizard(const std::string& harness_name, ConnectionWizardHandle& handle) {
  handle = ROUTE_conn_wiz_data_alloc();
  handle->edit = false;
  handle->connection.fabrication = harness_name;
  return run_connection_wizard(*handle, "route_create_wizard");
}

WizardResult route_edit_wizard(ROUTE_conn_wiz_data_s& data) {
  data.edit = true;
  return run_connection_wizard(data, "route_edit_wizard");
}
