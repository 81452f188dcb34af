// Every row of the button tables becomes a registered button that a user can press, and every
// registered button comes from a row.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/services/button_ids.h"
#include "framework/shell/button_registration.h"
#include "framework/shell/button_row.h"
#include "ui/menubar.h"

namespace {

// Compares the static button rows with the host's map of registered buttons, in both directions,
// and then checks which applications own selected buttons. Each test registers all three
// applications itself, so it can run alone or after the others; this relies on repeated
// registration adding no buttons, which the second test checks.
void register_all_applications() {
  UI_ROUTE_MECH_register_buttons();
  UI_ROUTE_ELEC_register_buttons();
  UI_ROUTE_LGCL_register_buttons();
}

// Gives a pointer into the host's map, or null for an unknown id, so callers must test it before
// use.
const host::Button* registered(ButtonId id) {
  const auto found = host::buttons().find(id);
  return found != host::buttons().end() ? &found->second : nullptr;
}

bool is_pressable(const host::Button& button) {
  // A toggle passes without an action function; any other kind needs one.
  const bool has_action = button.record.action || button.record.kind == ButtonRow::Kind::kToggle;
  return !button.applications.empty() && button.record.entry && has_action &&
         button.visibility_states.empty();
}

}  // namespace

TEST(ButtonRows, EachRowIsARegisteredButtonThatCanBePressed) {
  register_all_applications();
  for (const ButtonRow* row : all_button_rows()) {
    SCOPED_TRACE(row->name);
    const host::Button* button = registered(row->id);
    // Stops the test here, since the lines below dereference the pointer.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->record.name, row->name);
    EXPECT_EQ(button->record.action, row->action);
    EXPECT_EQ(button->record.kind, row->kind);
    // The adoption to 5HX routing is hidden outside it, and no other button is.
    const bool hidden_outside_5hx = button->record.name == "KX_ROUTE_ADOPTION_TO_NGR";
    // Checks both ways: the one hidden button must fail the test for being pressable, and the rest
    // must pass it.
    EXPECT_EQ(is_pressable(*button), !hidden_outside_5hx);
  }
}

namespace {

// The run navigator registers its own table of buttons.
bool is_routing_button(const host::Button& button) {
  return button.record.source_file != "ui_run_nav";
}

}  // namespace

TEST(ButtonRows, EachRegisteredButtonHasARowAndIsRegisteredOnce) {
  register_all_applications();
  // The count is taken after a full registration, so a second one that added anything would make
  // it grow.
  const std::size_t count = host::buttons().size();
  register_all_applications();
  EXPECT_EQ(host::buttons().size(), count);

  const auto rows = all_button_rows();
  const auto routing_buttons = std::ranges::count_if(
      host::buttons(), [](const auto& entry) { return is_routing_button(entry.second); });
  // Equal counts together with a row for each registered id, checked below, leave no room for an
  // unregistered row or for two rows with the same id.
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(routing_buttons));
  for (const auto& [id, button] : host::buttons()) {
    // The run navigator's buttons have no row here, so they are left out of both the count and the
    // search.
    if (!is_routing_button(button)) continue;
    SCOPED_TRACE(button.record.name);
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const ButtonRow* row) { return row->id == id; }));
  }
}

TEST(ButtonRows, EachApplicationHasItsOwnAndTheSharedOnes) {
  register_all_applications();
  using namespace buttons;
  using enum ApplicationId;
  struct Case {
    ButtonId button;
    std::vector<ApplicationId> applications;
  };
  const Case cases[] = {
      {kCutElbow, {kMechanicalRouting}},
      {kHealPath, {kMechanicalRouting, kElectricalRouting, kLogicalRouting}},
      {kBom, {kMechanicalRouting, kElectricalRouting, kLogicalRouting, kDrafting}},
      {kCreateFormboard, {kElectricalRouting, kDrafting}},
      {kAutoAnnotation, {kElectricalRouting, kDrafting}},
      {kPlaceSplice, {kElectricalRouting}},
      {kHarnessView, {kElectricalRouting}},
      {kFlowArrow, {kLogicalRouting}},
  };
  for (const auto& [button, applications] : cases) {
    SCOPED_TRACE(button);
    ASSERT_NE(registered(button), nullptr);
    // Compares whole lists, so an extra application, a missing one or a different order fails.
    EXPECT_EQ(registered(button)->applications, applications);
  }
}
