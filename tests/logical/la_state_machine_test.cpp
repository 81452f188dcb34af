// The Logical Association dialog's machine, and the names that the dialog gives and cleans.
#include "logical/la_state_machine.h"

#include <gtest/gtest.h>

#include "logical/logical_association.h"

namespace {

// One row of the table: expected pairs the state that follows with the action to carry out.
struct Case {
  LaState state;
  LaEvent event;
  LaTransition expected;
};

TEST(LaStateMachine, FollowsItsTable) {
  // The rows are single steps, but several join up: a first association goes from LAS_INITIAL
  // through LAS_NONE_EXIST, LAS_CONTROL and LAS_TARGET to LAS_NO_SELECTION. LAA_ANOMALOUS comes
  // with a changed state as well as with an unchanged one, so the action alone does not tell
  // whether the machine moved.
  const Case cases[] = {
      {LAS_INITIAL, LAE_NUM_LAOS_ZERO, {LAS_NONE_EXIST, LAA_INITIAL__NUM_LAOS_ZERO}},
      {LAS_INITIAL, LAE_NUM_LAOS_NON_ZERO, {LAS_NO_SELECTION, LAA_INITIAL__NUM_LAOS_NON_ZERO}},
      {LAS_NONE_EXIST, LAE_NEW, {LAS_CONTROL, LAA_NO_EXISTS__NEW}},
      {LAS_CONTROL, LAE_OK, {LAS_TARGET, LAA_CONTROL__OK}},
      {LAS_TARGET, LAE_BACK, {LAS_CONTROL, LAA_TARGET__BACK}},
      {LAS_TARGET, LAE_OK, {LAS_NO_SELECTION, LAA_TARGET__OK}},
      {LAS_SEL_TARGET_NAME,
       LAE_LAO_NODE,
       {LAS_MULTI_OBJECTS, LAA_EXISTS_SEL_TARGET_NAME__LAO_NODE}},
      {LAS_MULTI_OBJECTS,
       LAE_WHITE_SPACE,
       {LAS_NO_SELECTION, LAA_EXISTS_MULTI_OBJECTS__WHITE_SPACE}},
      {LAS_SEL_LAO_NODE, LAE_PERFORM, {LAS_SEL_PERFORM, LAA_EXISTS_SEL_LAO_NODE__PERFORM}},
      {LAS_SEL_PERFORM,
       LAE_LAOS_EXHAUSTED,
       {LAS_SEL_LAO_NODE, LAA_EXISTS_SEL_PERFORM__LAOS_EXHAUSTED}},
      {LAS_SEL_TARGET_HEADING,
       LAE_ALWAYS_INCLUDE_ALL_STOCK,
       {LAS_SEL_TARGET_HEADING, LAA_EXISTS_SEL_TARGET_HEADING__ALWAYS_INCLUDE_ALL_STOCK}},
      {LAS_EDIT_TARGETS, LAE_CANCEL, {LAS_SEL_TARGET_HEADING, LAA_EDIT_TARGETS__CANCEL}},
      {LAS_SEL_CONTROL, LAE_CLOSE, {LAS_INITIAL, LAA_CLOSE}},
      // Leaving the choice of a control changes the state without an action.
      {LAS_EDIT_CONTROL, LAE_BACK, {LAS_SEL_CONTROL, LAA_ANOMALOUS}},
      {LAS_EDIT_CONTROL, LAE_CANCEL, {LAS_SEL_CONTROL, LAA_ANOMALOUS}},
      // Back from the control of a new association is Cancel, so no state is left without a menu.
      {LAS_CONTROL, LAE_BACK, {LAS_INITIAL, LAA_CONTROL__CANCEL}},
      // What a state does not expect keeps it and does nothing.
      {LAS_NONE_EXIST, LAE_LAO_NODE, {LAS_NONE_EXIST, LAA_ANOMALOUS}},
      {LAS_SEL_CONTROL, LAE_PERFORM, {LAS_SEL_CONTROL, LAA_ANOMALOUS}},
      {LAS_EDIT_TARGETS, LAE_NEW, {LAS_EDIT_TARGETS, LAA_ANOMALOUS}},
  };
  // Each row passes its own starting state, so no row depends on the one before it.
  for (const Case& c : cases) {
    EXPECT_EQ(la_transition(c.state, c.event), c.expected)
        << la_state_name(c.state) << " + " << la_event_text(c.event);
  }
}

TEST(LaStateMachine, NamesItsStatesActionsAndEventsForTheTrace) {
  EXPECT_EQ(la_state_name(LAS_EDIT_TARGETS), "LAS_EDIT_TARGETS");
  EXPECT_EQ(la_action_name(LAA_CLOSE), "LAA_CLOSE");
  EXPECT_EQ(la_action_name(LAA_MAX_ACTIONS), "LAA_MAX_ACTIONS");
  // Events give a wording for the reader, while states and actions give their identifiers.
  EXPECT_EQ(la_event_text(LAE_NUM_LAOS_NON_ZERO), "Number of LAOs is Non-Zero");
  EXPECT_EQ(la_event_text(LAE_CLOSE), "Close");
}

TEST(LogicalAssociationNames, TakeTheSmallestFreeNumberWhateverTheCase) {
  EXPECT_EQ(UI_ROUTE_la_next_name({}), "LAO_1");
  EXPECT_EQ(UI_ROUTE_la_next_name({"LAO_1", "lao_3"}), "LAO_2");
  // With case ignored, lao_3 takes the number 3, so 1 to 3 are used and 4 is the smallest left.
  // Were case to count, the answer would be LAO_3.
  EXPECT_EQ(UI_ROUTE_la_next_name({"LAO_1", "lao_3", "LAO_2"}), "LAO_4");
  // Names count as a whole: LAO_10 does not take the number 1, though it begins with LAO_1.
  EXPECT_EQ(UI_ROUTE_la_next_name({"LAO_10", "Pump"}), "LAO_1");
}

TEST(LogicalAssociationNames, KeepAllowedCharactersAndReplaceTheOthers) {
  EXPECT_EQ(UI_ROUTE_la_clean_name("a/b:c"), "a_b_c");
  EXPECT_EQ(UI_ROUTE_la_clean_name("Pump 2 (#$%&+,-.;=[]^_{}~)"), "Pump 2 (#$%&+,-.;=[]^_{}~)");
  // Replacement goes by character, not by byte: the two UTF-8 bytes of the accented letter and the
  // three of the euro sign become one underscore each, and the space between them stays.
  EXPECT_EQ(UI_ROUTE_la_clean_name("caf\xc3\xa9 \xe2\x82\xac"), "caf_ _");
  // A longer name is cut to its first 128 characters.
  EXPECT_EQ(UI_ROUTE_la_clean_name(std::string(200, 'x')), std::string(128, 'x'));
}

}  // namespace
