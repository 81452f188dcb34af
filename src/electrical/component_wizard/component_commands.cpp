// Create Components and Edit Components: the component wizard over new records, or over records
// filled from the connector devices selected in the component navigator, each applied to the
// model when the wizard finishes or goes on to the next.
#include "electrical/component_wizard/component_commands.h"

#include "electrical/component_assignment.h"
#include "electrical/connector_renaming.h"
#include "enav/enav.h"
#include "framework/services/model_update.h"
#include "framework/services/undo_marks.h"
#include "host/journal/electrical.h"
#include "host/journal/electrical_connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/splices.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ComponentType;
using electrical::DeviceClass;
using VQOpen::Routing::Electrical::ConnectorDevice;

constexpr std::string_view kCreateMark = "Create Components";
constexpr std::string_view kEditMark = "Edit Components";

// The Create and Edit commands do not test the marks they set.
MarkId set_mark(std::string_view name) {
  return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, name);
}

void update_to(MarkId mark) { journaled<VQOpen::Update>().DoUpdate(mark); }

// The record keeps its component only when the user lets the component be reused.
void confirm_component(ROUTE_conn_wiz_comp_s& record) {
  if (!record.comp_tag) return;
  if (UI_ELEC_ask_reuse_component(record.comp_tag) != ReuseAnswer::kCancel) return;
  record.comp_tag = kNullTag;
  record.comp_name.clear();
  record.part_name.clear();
}

bool create_component(ROUTE_conn_wiz_comp_s& record, MarkId mark) {
  confirm_component(record);
  UI_ELEC_create_connector_from_record(record, true);
  update_to(mark);
  return true;
}

// A connector or splice joins the harness that the record names, made when there is none.
void move_to_harness(Tag device, const ROUTE_conn_wiz_comp_s& record) {
  const Tag harness = UI_ELEC_ask_harness_of(device);
  if (record.fabrication == (harness ? ELEC_ask_device_name(harness) : "")) return;
  const Tag named = UI_ELEC_find_or_create_harness(record.fabrication);
  if (!named) return;
  if (record.comp_type != ComponentType::kConnector && record.comp_type != ComponentType::kSplice) {
    return;
  }
  journaled<VQOpen::Routing::AssemblyDefinition>().AddMember(ELEC_ask_item_definition(named),
                                                             device);
}

void set_type(Tag device, ComponentType type) {
  if (const auto journaled_type =
          JAUTL_ROUTE_ELEC_CD_ja_component_type_from_vq_component_type(type)) {
    journaled<ConnectorDevice>().SetComponentType(device, *journaled_type);
  }
}

void reassign(Tag device, ROUTE_conn_wiz_comp_s& record) {
  if (!record.comp_tag) return;
  journaled<ConnectorDevice>().Unassign(device);
  confirm_component(record);
  if (record.comp_tag) journaled<ConnectorDevice>().AssignComponent(device, record.comp_tag);
}

void apply_record(Tag device, ROUTE_conn_wiz_comp_s& record) {
  const CompConnName current = ELEC_ask_comp_conn_name(device);
  move_to_harness(device, record);
  if (record.unique_id == current.device_id && record.connector_id == current.connector_id) {
    set_type(device, record.comp_type);
  } else {
    UI_ENAV_rename_component_connector(device, {current.device_id, current.connector_id},
                                       {record.unique_id, record.connector_id});
  }
  journaled<VQOpen::Routing::SingleDevice>().SetPartName(device, record.part_name);
  journaled<ConnectorDevice>().SetComponentName(device, record.comp_name);
  reassign(device, record);
}

// A connector placed at a splice point.
bool is_splice_device(Tag device) {
  const Tag object = ELEC_ask_display_tag(device);
  return object && electrical::IsSpliceRelatedObject(object);
}

void warn_of_splice() {
  mtWarningDialog(
      KXS::System::L10N::Localize("errTitleId", "Splice Object", "componentNavigatorObjectAction"),
      {ERROR_decode(ErrorCode::kRouteElecSpliceObject)});
}

// Whether the wizard runs on the device; a splice is passed over aloud, a harness silently.
bool is_editable(Tag device) {
  if (!device || electrical::IsDeviceOfClass(device, DeviceClass::kHarness)) return false;
  if (!is_splice_device(device)) return true;
  warn_of_splice();
  return false;
}

class ComponentWalk {
 public:
  explicit ComponentWalk(Tags devices) : devices_{std::move(devices)} {}

  // Each device that the user finishes, or leaves with Next, is an undo step from `mark` on.
  void run(MarkId mark) {
    for (std::ptrdiff_t index = 0; index >= 0 && index < std::ssize(devices_);) {
      const Tag device = devices_[static_cast<std::size_t>(index)];
      if (!is_editable(device)) {
        index += step_;
        continue;
      }
      const WizardResult result = edit(device, index);
      if (result == WizardResult::kFinish || result == WizardResult::kNext) update_to(mark);
      switch (result) {
        case WizardResult::kFinish:
          return;
        case WizardResult::kNext:
          mark = set_mark(kEditMark);
          break;
        case WizardResult::kCancel:
          return give_up(mark);
        default:
          break;
      }
      step_ = result == WizardResult::kBack ? -1 : 1;
      index += step_;
    }
  }

 private:
  WizardResult edit(Tag device, std::ptrdiff_t index) {
    ROUTE_conn_wiz_comp_s record;
    ROUTE_conn_wiz_comp_init(record);
    UI_ELEC_fill_component_record(device, record);
    record.has_previous = index > 0;
    record.has_next = index + 1 < std::ssize(devices_);
    const WizardResult result = route_edit_comp_wizard(record);
    if (result == WizardResult::kFinish || result == WizardResult::kNext) {
      apply_record(device, record);
    }
    return result;
  }

  static void give_up(MarkId mark) {
    const auto session = journaled<VQOpen::Session>();
    session.UndoToMark(mark);
    session.DeleteUndoMark(mark);
  }

  Tags devices_;
  int step_ = 1;  // the way the walk goes: passed-over devices are passed in that direction
};

}  // namespace

void UI_ENAV_create_components() {
  MarkId mark = set_mark(kCreateMark);
  bool created = false;
  for (;;) {
    ROUTE_conn_wiz_comp_s record;
    ROUTE_conn_wiz_comp_init(record);
    const WizardResult result = route_create_comp_wizard(record);
    if (result == WizardResult::kBack) continue;
    if (result != WizardResult::kFinish && result != WizardResult::kNext) break;
    created = create_component(record, mark);
    if (result == WizardResult::kFinish) break;
    mark = set_mark(kCreateMark);
  }
  // Nothing was made, so the mark is still the first.
  if (!created) UI_ENAV_ja_set_undo_mark_visibility(mark, MarkVisibility::kHidden);
}

void UI_ENAV_edit_components() {
  const KXS::ENAV_component_nav* navigator = ENAV_ask_component_navigator();
  const MarkId mark = set_mark(kEditMark);
  if (!navigator) return;
  const Tags devices = navigator->GetSelectedSingleDevices();
  navigator->HandleObjectHighlighting();
  if (devices.empty()) return;
  ComponentWalk{devices}.run(mark);
}
