// The component page of the wizards: one electrical component of a harness, typed or picked from
// the names of the work part, picked in the graphics window, found by its ids among the connector
// devices, or placed as a new part. It changes the model only through Place Part; the rest goes
// into the record, which the commands commit.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

#include "electrical/component_assignment.h"
#include "electrical/component_wizard/component_names.h"
#include "electrical/component_wizard/component_types.h"
#include "electrical/connection_wizard.h"
#include "electrical/connection_wizard_pages.h"
#include "enav/enav.h"
#include "framework/services/highlighting.h"
#include "host/part/assembly.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/system/guard.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"
#include "host/ui/selection.h"
#include "host/ui/selection_scope.h"
#include "parts/place/place_part.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ComponentType;
using electrical::ListType;

// Runs one wizard page over a component record. The page edits its own copies of the names, which
// finish() writes back, while the component, type and connector change in the record at once.
// Typed ids and navigator rows lead to an existing device through fill_from_connector, and ids
// that match none lead to forget_connector. Picks and placements can set a component without a
// device; component_was_picked remembers that, even from one page to the next, so that a later id
// lookup does not drop it.
enum Item {
  // The values are positions in page_.items, so their order must match the list in build(). Items
  // hidden in some modes still take a place: kPin is 13 on every page.
  kSelection,
  kGroup,
  kComponentNameLabel,
  kComponentName,
  kPartNameLabel,
  kPartName,
  kTypeLabel,
  kType,
  kDeviceIdLabel,
  kDeviceId,
  kConnectorIdLabel,
  kConnectorId,
  kPinLabel,
  kPin,
  kGroupEnd,
  kPlacePart,
  kPreviousIntermediate,
  kNextIntermediate,
  kAddIntermediate,
  kDeleteIntermediate,
};

bool is_connection_mode(ComponentPageMode mode) { return mode != ComponentPageMode::kComponent; }

// The field of the list's display format whose column title stands for each label.
struct LabelField {
  Item label;
  std::string_view text;
  std::string_view from;
  std::string_view to;
  std::string_view component;
};
constexpr LabelField kLabelFields[] = {
    {kComponentNameLabel, "Component Name", "comp_name", "comp_name", "comp_name"},
    {kPartNameLabel, "Part Name", "part_name", "part_name", "part_name"},
    {kTypeLabel, "Component Type", "comp_type", "comp_type", "comp_type"},
    {kDeviceIdLabel, "Device ID", "from_comp", "to_comp", "unique_id"},
    {kConnectorIdLabel, "Connector ID", "from_conn", "to_conn", "connector_id"},
    {kPinLabel, "Pin Name", "from_port", "to_port", ""},
};

// The intermediate page has no fields of its own and gets an empty name, which makes label_text
// use the built-in text.
std::string_view field_for(const LabelField& field, ComponentPageMode mode) {
  switch (mode) {
    case ComponentPageMode::kFrom:
      return field.from;
    case ComponentPageMode::kTo:
      return field.to;
    case ComponentPageMode::kComponent:
      return field.component;
    default:
      return {};
  }
}

// Takes the title of the matching list column, or the built-in text where there is none. Device ID
// on the From page looks for "from_comp" among the connection columns, on the component page for
// "unique_id" among the component columns.
std::string label_text(const LabelField& field, ComponentPageMode mode) {
  const ListType list =
      mode == ComponentPageMode::kComponent ? ListType::kComponents : ListType::kConnections;
  const std::string_view name = field_for(field, mode);
  if (!name.empty()) {
    for (const RLIST_fmt_fld& column : ELEC_get_list_display_orders(list)) {
      if (column.name == name) return column.title;
    }
  }
  return std::string{field.text};
}

// Only the space counts as invisible; a tab would make the text visible.
bool has_visible_character(const std::string& text) {
  return std::ranges::any_of(text, [](char c) { return c != ' '; });
}

// A linked port is of the component whose port it follows.
Tag component_of_port(Tag port) {
  if (const Tag component = OCC_ask_part_occurrence(port)) return component;
  return OCC_ask_part_occurrence(ROUTE_ask_zola_port_source(port));
}

// A port group stands for the part occurrence of its first port that has one.
Tag object_standing_for(Tag object) {
  if (RM_ask_entity_type(object) != EntityType::kGroup) return object;
  for (const Tag port : ROUTE_ask_object_ports(object)) {
    if (const Tag component = component_of_port(port)) return component;
  }
  // A group whose ports lead to no part occurrence stands for itself.
  return object;
}

// A component outside the work part stands for the group of its ports linked into the work part.
Tag linked_ports_group(Tag component) {
  if (const Tag group = ROUTE_get_group_of_zola_ports_in_work(component)) return group;
  return ROUTE_group_zola_ports_in_work(component);
}

// The answer is null only for a null pick: an object in the work part is preferred, then a group
// of linked ports, then the pick itself.
Tag object_of_pick(Tag picked) {
  if (const Tag in_work = ROUTE_ask_object_in_work(picked)) return in_work;
  const Tag group = linked_ports_group(picked);
  return group ? group : picked;
}

struct ObjectNames {
  std::string component_name;
  std::string part_name;
  std::string device_id;
  std::string connector_id;
  ComponentType type = ComponentType::kConnector;
  Tag connector = kNullTag;
};

// The names come from the part occurrence that stands for the object, but the connector devices
// are looked up for the object itself. Without a device the ids stay empty and the type stays
// kConnector.
ObjectNames names_of(Tag object, bool with_connector_ids) {
  ObjectNames names;
  const Tag shown = object_standing_for(object);
  if (OCC_is_part_occurrence(shown)) {
    names.component_name = within_field(ASSY_ask_name_for_part_occ(shown));
    names.part_name = PART_ask_name_of_occ_part(OCC_ask_prototype_of_occ(shown));
  }
  if (!with_connector_ids) return names;
  const Tags connectors = ELEC_get_component_connector_devices(object);
  if (connectors.empty()) return names;
  // Where a component has several connector devices, the first one speaks for it.
  names.connector = connectors.front();
  const CompConnName ids = ELEC_ask_comp_conn_name(names.connector);
  names.device_id = ids.device_id;
  names.connector_id = ids.connector_id;
  names.type = electrical::AskComponentType(names.connector);
  return names;
}

// The items moved into place, where a list in braces alone would copy each, with all its
// suggestions.
template <std::size_t N>
std::vector<DialogItem> moved_in_order(DialogItem (&&items)[N]) {
  return {std::make_move_iterator(std::begin(items)), std::make_move_iterator(std::end(items))};
}

// A null tag is passed over, so callers can hand in the record's component untested.
void highlight(Tag object) {
  if (object) highlight_as_shown(std::span{&object, 1});
}
void unhighlight(Tag object) {
  if (object) unhighlight_as_shown(std::span{&object, 1});
}

// The window's own codes for a navigator's tree that a page borrows, and gives back.
constexpr unsigned kLentStateMask = 256;
constexpr unsigned kLentToPage = 0;
constexpr unsigned kGivenBack = 2;

void set_tree_state(const KXS::ENAV_base* navigator, unsigned state) {
  const KXS::TL_tree_list* tree = navigator ? navigator->GetTreeList() : nullptr;
  if (tree) tree->SetState(kLentStateMask, state);
}

class ComponentPage;
// Set by run() and cleared by finish(); it leads a row selected in a navigator to the page on
// show.
ComponentPage* open_page = nullptr;
// Whether the record's component came from a pick or a placement rather than from a connector.
bool component_was_picked = false;

class ComponentPage {
 public:
  ComponentPage(ROUTE_conn_wiz_comp_s& record, WizardDialog& wizard, ComponentPageMode mode)
      : record_{record},
        wizard_{wizard},
        mode_{mode},
        types_{component_types_for(mode, record)},
        comp_name_{within_field(record.comp_name)},
        part_name_{within_field(record.part_name)},
        unique_id_{within_field(record.unique_id)},
        connector_id_{within_field(record.connector_id)},
        pin_name_{within_field(record.pin_name)} {
    // The type index and the pins must be ready before build(), which hands both to the dialog
    // items.
    type_index_ = types_.index_of(record.comp_type);
    pins_ = route_conn_wiz_pin_names(record.comp_tag);
    build();
  }

  WizardResponse run() {
    const SelectionScope scope{Scope::kAnyInAssembly};
    // Lives as long as run(), so the trees and the callback are given back however run() is left.
    const NavigatorHold hold{*this};
    highlight(record_.comp_tag);
    open_page = this;
    const WizardResponse response = tidy_afterwards(
        [this] {
          // start() works on the wizard's buttons and may fill the page, so it is handed over to
          // run after construction instead of being called here.
          WIZ_add_post_constructor(wizard_, [this] { start(); });
          return WIZ_dialog(wizard_, page_);
        },
        [this] { finish(); });
    // A response that carries an item, or a page button that ended the page, leads back to this
    // page's own step, which is the mode's value plus one: mode 2 gives step 3.
    if (WIZ_ask_item_of_response(response) || ended_in_page_) {
      return WIZ_step_response(static_cast<int>(mode_) + 1);
    }
    return response;
  }

  void fill_from_connector(Tag device) {
    const KXS::ENAV_component_nav* navigator = ENAV_ask_component_navigator();
    // The component page keeps its fields: at most the device's row is selected, and only when the
    // record already has a connector.
    if (!is_connection_mode(mode_)) {
      if (navigator && record_.connector) navigator->SelectSingleDeviceNodes({device}, true);
      return;
    }
    if (navigator) {
      navigator->SelectAllNodes(false);
      navigator->SelectSingleDeviceNodes({device}, true);
    }
    const Tag component = ELEC_ask_display_tag(device);
    // A device without a component does not displace one that the user picked. The picked
    // component stays in the record beside the device; in every other case the device's own
    // component, or null, replaces the old one.
    if (component || !component_was_picked) {
      PSCM_remove_all_objects();
      unhighlight(record_.comp_tag);
      highlight(component);
      record_.comp_tag = component;
      component_was_picked = false;
    }
    const CompConnName ids = ELEC_ask_comp_conn_name(device);
    unique_id_ = ids.device_id;
    connector_id_ = ids.connector_id;
    const DeviceNames names = UI_ELEC_ask_device_names(device);
    part_name_ = names.part_name;
    comp_name_ = names.component_name;
    show_type(electrical::AskComponentType(device));
    record_.connector = device;
    // The pins follow the record's component, not the device's, because a picked component may
    // have been kept above.
    reload_pins(record_.comp_tag);
    lock_names(true);
  }

 private:
  // The navigators lend the page their connector rows and their trees while it is open.
  class NavigatorHold {
   public:
    explicit NavigatorHold(ComponentPage& page) {
      if (is_connection_mode(page.mode_)) {
        // The callback goes through the free function and open_page, so it holds no pointer to
        // this page.
        KXS::ENAV_node::RegisterSelectedConnectorCb(
            [](Tag connector) { route_conn_wiz_connector_selected(connector); });
      }
      set_tree_state(ENAV_ask_connection_navigator(), kLentToPage);
      // The connection navigator's tree is borrowed in every mode, the component navigator's only
      // for the component page.
      if (!is_connection_mode(page.mode_)) {
        set_tree_state(ENAV_ask_component_navigator(), kLentToPage);
      }
    }
    // Clears the callback and gives back both trees whatever the mode, so the destructor need not
    // remember what was borrowed.
    ~NavigatorHold() {
      KXS::ENAV_node::RegisterSelectedConnectorCb({});
      set_tree_state(ENAV_ask_connection_navigator(), kGivenBack);
      set_tree_state(ENAV_ask_component_navigator(), kGivenBack);
    }
    NavigatorHold(const NavigatorHold&) = delete;
    NavigatorHold& operator=(const NavigatorHold&) = delete;
  };

  void build() {
    UI_ELEC_select_component_in_work(selection_,
                                     [this](const SelectionEvent& event) { on_pick(event); });
    const ComponentNameLists& names = route_conn_wiz_name_lists();
    const bool editing_component = !is_connection_mode(mode_) && record_.edit;
    // References, since a choice between a list and an empty one would copy the list.
    static const Labels kNoSuggestions;
    // Device ids are suggested except while a component is being edited; connector ids are
    // suggested on the connection pages only.
    const Labels& device_ids = editing_component ? kNoSuggestions : names.device_ids;
    const Labels& connector_ids = is_connection_mode(mode_) ? names.connector_ids : kNoSuggestions;
    // The order is that of Item. Connector ID starts locked only when a component of type kDevice
    // is edited; after that on_type_changed decides. The pin items show on the connection pages
    // only.
    page_.items = moved_in_order({
        item::selection(selection_),
        item::group("", 2),
        item::label(label_for(kComponentNameLabel)),
        item::text("", comp_name_, names.component_names),
        item::label(label_for(kPartNameLabel)),
        item::text("", part_name_, names.part_names),
        item::label(label_for(kTypeLabel)),
        item::choice("", types_.labels(), type_index_).on_change([this] { on_type_changed(); }),
        item::label(label_for(kDeviceIdLabel)),
        item::text("", unique_id_, device_ids).on_change([this] { on_ids_changed(); }),
        item::label(label_for(kConnectorIdLabel)),
        item::text("", connector_id_, connector_ids)
            .on_change([this] { on_ids_changed(); })
            .sensitive_if(!(editing_component && record_.comp_type == ComponentType::kDevice)),
        item::label(label_for(kPinLabel)).visible_if(is_connection_mode(mode_)),
        item::text("", pin_name_, pins_).visible_if(is_connection_mode(mode_)),
        item::group_end(),
        item::button("Place Part", [this] { place_part(); }).with_icons({"rt_part_new_lc.bmp"}),
        intermediate_button("Previous Intermediate Component", "arrowleft_lc.bmp",
                            ComponentPageAction::kPrevious)
            .sensitive_if(record_.has_previous_intermediate),
        intermediate_button("Next Intermediate Component", "arrowright_lc.bmp",
                            ComponentPageAction::kNext)
            .sensitive_if(record_.has_next_intermediate),
        intermediate_button("Add Intermediate Component", "filenew_lc.bmp",
                            ComponentPageAction::kAdd),
        intermediate_button("Delete Intermediate Component", "delete_lc.bmp",
                            ComponentPageAction::kDelete),
    });
  }

  std::string label_for(Item label) const {
    // The label must have a row in kLabelFields, since the search result is used without a test.
    const auto found = std::ranges::find(kLabelFields, label, &LabelField::label);
    return label_text(*found, mode_);
  }

  DialogItem intermediate_button(std::string label, std::string icon, ComponentPageAction action) {
    return item::button(std::move(label),
                        [this, action] {
                          // The action has to be in the record before the page ends, as it is all
                          // that tells which button was pressed.
                          record_.page_action = action;
                          end_in_page();
                        })
        .with_icons({std::move(icon)})
        .visible_if(mode_ == ComponentPageMode::kIntermediate);
  }

  void start() {
    if (!is_connection_mode(mode_)) {
      WIZ_change_button_sensitivity(wizard_, WizardButton::kBack, record_.has_previous);
      WIZ_change_button_sensitivity(wizard_, WizardButton::kNext, record_.has_next);
    }
    // Called once by hand so that the buttons, the locks and the connector agree with the ids that
    // the record brought along.
    on_ids_changed();
  }

  // Device ID and Connector ID name the component: in the component wizard they are all it
  // needs, in the connection wizards they may name a connector device that exists.
  void on_ids_changed() {
    if (!is_connection_mode(mode_)) {
      const bool named = has_visible_character(unique_id_) || has_visible_character(connector_id_);
      WIZ_change_button_sensitivity(wizard_, WizardButton::kFinish, named);
      WIZ_change_button_sensitivity(wizard_, WizardButton::kNext, named);
      return;
    }
    const Tag device = look_up_connector();
    // The rows are cleared even when no device matches, so that none stays selected for ids that
    // have since changed; fill_from_connector selects the matching row again.
    if (const KXS::ENAV_component_nav* navigator = ENAV_ask_component_navigator()) {
      navigator->SelectAllNodes(false);
    }
    if (device) return fill_from_connector(device);
    forget_connector();
  }

  // In the harness of the connection first, then anywhere in the work part.
  Tag look_up_connector() const {
    // Two empty ids name nothing, so they are not searched for. This is also how clearing both ids
    // releases the connector.
    if (unique_id_.empty() && connector_id_.empty()) return kNullTag;
    Tags found =
        ELEC_lookup_handles_by_comp_and_conn(unique_id_, connector_id_, record_.fabrication);
    if (found.empty() && !record_.fabrication.empty()) {
      found = ELEC_lookup_handles_by_comp_and_conn(unique_id_, connector_id_, "");
    }
    return found.empty() ? kNullTag : found.front();
  }

  // Undoes what fill_from_connector set, except for a component that the user picked: that one did
  // not come from the connector, so it stays along with its pins and highlight. The typed names
  // stay in either case.
  void forget_connector() {
    if (!component_was_picked) {
      unhighlight(record_.comp_tag);
      SEL_free_list(selection_.list);
      reload_pins(kNullTag);
      record_.comp_tag = kNullTag;
    }
    record_.connector = kNullTag;
    lock_names(false);
  }

  // Names that come from a connector device of the model cannot be typed over.
  void lock_names(bool locked) {
    // The ids and the pin stay open, so typing another id is a way out of the lock.
    for (const Item item : {kComponentName, kPartName, kType}) {
      mtChangeItemSensitivity(page_, item, !locked);
    }
  }

  // The choice item works on an index, which is turned into a type here. A kDevice has no
  // connector id, so the text is cleared and the field locked.
  void on_type_changed() {
    record_.comp_type = types_.type_at(type_index_);
    const bool device = record_.comp_type == ComponentType::kDevice;
    if (device) connector_id_.clear();
    mtChangeItemSensitivity(page_, kConnectorId, !device);
  }

  // Record and index change together, so that the choice shows the type that the record holds.
  void show_type(ComponentType type) {
    record_.comp_type = type;
    type_index_ = types_.index_of(type);
  }

  void reload_pins(Tag component) {
    pins_ = route_conn_wiz_pin_names(component);
    // The item has its own copy of the entries, so a change to pins_ has to be repeated there.
    page_.items[kPin].entries.clear();
    for (const std::string& pin : pins_) page_.items[kPin].entries.push_back({.label = pin});
    const bool known = std::ranges::find(pins_, pin_name_) != pins_.end();
    // The typed pin is dropped only when the component's pins are known and it is not among them.
    // With pins 1 and 2 a typed 3 is cleared; with the single empty name that stands for no pins
    // it is kept.
    if (!known && !pins_.front().empty()) pin_name_.clear();
  }

  void on_pick(const SelectionEvent& event) {
    if (is_deselect(event.reason)) {
      // Only the component goes; a connector in the record and the typed names stay.
      component_was_picked = false;
      record_.comp_tag = kNullTag;
      return;
    }
    if (!is_select(event.reason)) return;
    keep_only_newest_pick();
    const Tag object = object_of_pick(event.object);
    const ObjectNames names = names_of(object, true);
    // The test comes before the first change to the record, so a refused pick leaves the record as
    // it was.
    if (is_connection_mode(mode_) && names.connector && is_refused(names.connector)) {
      return;
    }
    record_.comp_type = names.type;
    unhighlight(record_.comp_tag);
    // Three cases follow: the component page takes the names and the component as they are, a
    // component with a connector device fills the whole page from that device, and one without
    // goes to take_unconnected_component.
    if (!is_connection_mode(mode_)) {
      part_name_ = names.part_name;
      comp_name_ = names.component_name;
      record_.comp_tag = object;
      highlight(object);
    } else if (names.connector) {
      SEL_find_and_remove_from_list(selection_.list, event.object);
      fill_from_connector(names.connector);
      // fill_from_connector may have kept an earlier pick or taken the device's display object.
      // The object picked now replaces either, and counts as coming from the connector.
      component_was_picked = false;
      record_.comp_tag = object;
      highlight(object);
    } else {
      take_unconnected_component(object, names);
    }
    // Each of the three cases has left this object as the record's component.
    reload_pins(object);
    mtStatusArea(formatted("%s selected", names.part_name));
    show_type(names.type);
  }

  // On the intermediate page a connector that the model will not take there is ignored.
  bool is_refused(Tag connector) const {
    return mode_ == ComponentPageMode::kIntermediate &&
           electrical::IsRefusedAsIntermediate(connector);
  }

  void keep_only_newest_pick() {
    const SEL_list_s list = selection_.list;
    for (const auto& entry : list) {
      // Entries are compared by address, not by tag, so the newest must come from the same list
      // that the loop walks.
      if (&entry != list.newest()) SEL_find_and_remove_from_list(selection_.list, entry.object);
    }
  }

  void take_unconnected_component(Tag object, const ObjectNames& names) {
    // The old component came with its connector, so both go, and the ids with them. With empty ids
    // on_ids_changed finds no device and forget_connector unlocks the name fields.
    if (record_.connector && record_.comp_tag && !component_was_picked) {
      record_.connector = kNullTag;
      record_.comp_tag = kNullTag;
      unique_id_.clear();
      connector_id_.clear();
      on_ids_changed();
    }
    // A connector still in the record had no component, or only a picked one. It keeps its names
    // and ids, and the new pick merely becomes the component that goes with it.
    if (!record_.connector) {
      part_name_ = names.part_name;
      comp_name_ = names.component_name;
    }
    if (object != record_.comp_tag) {
      component_was_picked = true;
      record_.comp_tag = object;
      highlight(object);
    }
  }

  void place_part() {
    TagSet placed;
    route_place_part(&placed, {}, false);
    // Of several placed components the last in the set's order is taken. With none placed the
    // record stays as it is, but the page ends all the same.
    if (!placed.empty()) take_placed(*placed.rbegin());
    end_in_page();
  }

  void take_placed(Tag component) {
    // As with a pick, a connector that brought its own component gives way to the new one. No
    // lookup is needed here because place_part ends the page next.
    if (is_connection_mode(mode_) && record_.connector && record_.comp_tag &&
        !component_was_picked) {
      record_.connector = kNullTag;
      unique_id_.clear();
      connector_id_.clear();
    }
    // Without a connector the new component brings its own names, and ids typed earlier are
    // dropped since they were meant for another component.
    if (!record_.connector) {
      const ObjectNames names = names_of(component, false);
      comp_name_ = names.component_name;
      part_name_ = names.part_name;
      unique_id_.clear();
      connector_id_.clear();
    }
    record_.comp_tag = component;
    // Keeps the component when the next connection page opens: its first lookup with empty ids
    // ends in forget_connector, which would otherwise clear it.
    component_was_picked = true;
  }

  void end_in_page() {
    // Tells run() to answer with this page's step whatever response the dialog hands back.
    ended_in_page_ = true;
    WIZ_end_page(page_, WIZ_step_response(static_cast<int>(mode_) + 1));
  }

  // The response is not known here, so the names go into the record after a cancel too; the caller
  // has to decide whether to use them.
  void finish() {
    open_page = nullptr;
    SEL_free_list(selection_.list);
    // The record keeps its component; only the highlight in the graphics window is taken away.
    unhighlight(record_.comp_tag);
    record_.comp_name = comp_name_;
    record_.part_name = part_name_;
    record_.unique_id = unique_id_;
    record_.connector_id = connector_id_;
    record_.pin_name = pin_name_;
  }

  // Record and wizard are the caller's and must outlive the page.
  ROUTE_conn_wiz_comp_s& record_;
  WizardDialog& wizard_;
  ComponentPageMode mode_;
  ComponentTypes types_;
  // The position of the record's type in types_; show_type and on_type_changed keep the two in
  // step.
  int type_index_ = 0;
  std::string comp_name_;
  std::string part_name_;
  std::string unique_id_;
  std::string connector_id_;
  std::string pin_name_;
  Labels pins_;
  GraphicsSelection selection_;
  // Its callbacks hold a pointer to this object, so the page must stay where it was built while
  // the dialog is in use.
  Dialog page_;
  bool ended_in_page_ = false;
};

}  // namespace

WizardResponse route_conn_wiz_comp_page(ROUTE_conn_wiz_comp_s& record, WizardDialog& wizard,
                                        ComponentPageMode mode) {
  // The temporary lasts until run() has returned, which covers the callbacks that refer to it.
  return ComponentPage{record, wizard, mode}.run();
}

void route_conn_wiz_connector_selected(Tag connector) {
  // A row selected while no page is open is ignored.
  if (open_page) open_page->fill_from_connector(connector);
}
