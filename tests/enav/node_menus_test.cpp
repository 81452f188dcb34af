// The context menus of the component navigator's rows: which entries the selected rows leave in
// view, greyed out or marked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/verbs.h"
#include "console_model.h"
#include "enav/enav_node_classes.h"
#include "enav/enav_node_menus.h"
#include "host/routing/application_view.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "system/store.h"

namespace {

using KXS::ENAV_node;

// The entries in view, with "(greyed)", "(marked)" and "(chosen)" where they are; separators
// left out.
std::string shown(const TreeMenu& menu) {
  std::string text;
  for (const TL_menu_entry_s& entry : menu) {
    // Both skips come before the comma is written, so an entry left out leaves no empty place in
    // the text.
    if (entry.flags & TL_menu_entry_s::kHidden) continue;
    if (entry.kind == TL_menu_entry_s::Kind::kSeparator) continue;
    if (!text.empty()) text += ", ";
    text += entry.text;
    // The flags are tested independently and in this fixed order, so an entry can carry several
    // suffixes, and the expected strings below depend on the order. A sub-menu contributes only
    // its own text here, not its entries.
    if (entry.flags & TL_menu_entry_s::kGreyed) text += " (greyed)";
    if (entry.flags & TL_menu_entry_s::kDefault) text += " (marked)";
    if (entry.flags & TL_menu_entry_s::kChosen) text += " (chosen)";
  }
  return text;
}

// J1 is on a component in H1 and H2, J2 on one in H1 alone, J3 on none; S1 is a splice at its
// position and S2 one without.
class ComponentNodeMenu : public ConsoleModel<> {
 protected:
  void SetUp() override {
    // Each action names only objects that an earlier one has nicknamed: the components and the
    // point first, then the splice and the harnesses, then the connectors that refer to them.
    build({"component tests/host/routing/parts/coupling.prt at 0 0 0 as plug",
           "component tests/host/routing/parts/coupling.prt at 100 0 0 as socket",
           "rcp 50 0 0 as joint", "splice SP1 joint as sp1", "harness H1 as h1", "harness H2 as h2",
           "connector J1 in h1 in h2 on plug pins 1 as j1",
           "connector J2 in h1 on socket pins 1 as j2", "connector J3 in h1 pins 1 as j3",
           "connector S1 splice in h1 on sp1 as s1", "connector S2 splice in h1 as s2"});
  }
  static const ENAV_node* node(const char* nickname) {
    return &KXS::ENAV_conn_node_compFactory::object(host::find_nicknamed(nickname));
  }
  // The list is taken by value so that a test can write the selected rows in braces; the same row
  // may stand in it twice.
  static std::string menu_of(std::vector<const ENAV_node*> selected) {
    return shown(KXS::ENAV_build_component_node_menu(selected));
  }
};

TEST_F(ComponentNodeMenu, OffersASpliceOnlyWhatItsPositionAllows) {
  // The whole text is compared, so an entry that appears, vanishes, moves or changes a flag fails
  // the test. S2 has neither a position nor a component, and its menu still has every assignment
  // and report entry, with View Connections and Fit Component greyed.
  EXPECT_EQ(menu_of({node("s2")}),
            "Auto Assign, Manual Assign, Unassign, Place Connector, Place Splice... (marked), "
            "Create Terminals, View Connections (greyed), Fit Component (greyed), Delete, "
            "Export Selected..., List, Status Report, Port Report");
  // A splice with a position keeps just three entries in view, and two of them carry the default
  // flag at once.
  EXPECT_EQ(menu_of({node("s1")}),
            "Remove Splice Position (marked), Place Splice... (marked), Delete");
}

TEST_F(ComponentNodeMenu, SeparatesAConnectorOfTwoHarnessesAndCombinesDifferentOnes) {
  // A plain substring search: it finds an entry whatever suffix follows it, so a greyed entry
  // counts as present too.
  const auto has = [](const std::string& menu, const char* entry) {
    return menu.find(entry) != std::string::npos;
  };
  const std::string shared = menu_of({node("j1")});
  EXPECT_TRUE(has(shared, "Separate Connectors"));
  EXPECT_FALSE(has(shared, "Combine Connectors"));
  EXPECT_FALSE(has(menu_of({node("j2")}), "Separate Connectors"));

  // The same connector selected twice still counts as one connector: it can be separated, but
  // there is nothing to combine it with.
  const std::string same = menu_of({node("j1"), node("j1")});
  EXPECT_TRUE(has(same, "Separate Connectors"));
  EXPECT_FALSE(has(same, "Combine Connectors"));
  // J1 alone could be separated, being in two harnesses, but with J2 beside it the selection is of
  // different connectors and the two entries change places.
  const std::string different = menu_of({node("j1"), node("j2")});
  EXPECT_FALSE(has(different, "Separate Connectors"));
  EXPECT_TRUE(has(different, "Combine Connectors"));
}

TEST_F(ComponentNodeMenu, FitsOneOrSeveralPlacedComponents) {
  const auto fit_entries = [](const std::string& menu) {
    std::string fits;
    // The three patterns exclude each other for a single entry: the plural has an "s" and the
    // greyed one a space where the last pattern wants a comma. That comma also means that the
    // plain entry must have another entry after it. Each hit adds a semicolon, so a menu with two
    // of the forms would show both.
    for (const char* entry : {"Fit Component (greyed)", "Fit Components", "Fit Component,"}) {
      if (menu.find(entry) != std::string::npos) fits += std::string{entry} + ";";
    }
    return fits;
  };
  // J2's menu contains "Fit Component, " and so matches the last pattern alone, which gives "Fit
  // Component,;" with the comma of the pattern kept.
  EXPECT_EQ(fit_entries(menu_of({node("j2")})), "Fit Component,;");
  EXPECT_EQ(fit_entries(menu_of({node("j2"), node("j1")})), "Fit Components;");
  EXPECT_EQ(fit_entries(menu_of({node("j3")})), "Fit Component (greyed);");
}

}  // namespace

namespace {

// The entries in view of a sub-menu, marked as above.
std::string shown_submenu(const TreeMenu& menu, int command) {
  // The first sub-menu with this command decides. Its own greyed flag is appended after the text
  // of all its entries, and "none" tells a missing sub-menu from one with no entry in view, which
  // gives an empty text.
  for (const TL_menu_entry_s& entry : menu) {
    if (entry.command == command && entry.kind == TL_menu_entry_s::Kind::kSubmenu) {
      return shown(entry.submenu) + ((entry.flags & TL_menu_entry_s::kGreyed) ? " (greyed)" : "");
    }
  }
  return "none";
}

// Unlike the fixture above, this one needs an application view, which is state outside the model:
// SetUp makes it current and TearDown has to take it away again.
class ConnectionNodeMenu : public ConsoleModel<> {
 protected:
  void SetUp() override {
    build({});
    ROUTE_set_current_app_view(ROUTE_load_application_view("examples/site/kxroute_elec_in.xml"));
    perform("harness H1 as h1");
    perform("connector J1 in h1 pins 1 2 as j1");
    perform("connection W1 from j1 1 to j1 2 in h1 as w1");
  }
  void TearDown() override {
    // The pointer is fetched first because clearing the current view loses it, and the view is
    // cleared before it is unloaded so that the current view never refers to an unloaded one.
    AppView* view = ROUTE_ask_current_app_view();
    ROUTE_set_current_app_view(nullptr);
    ROUTE_unload_application_view(view);
  }
  static const ENAV_node* harness() {
    return &KXS::ENAV_harness_node_connFactory::object(host::find_nicknamed("h1"));
  }
  static const ENAV_node* wire() {
    return &KXS::ENAV_wire_node_connFactory::object(host::find_nicknamed("w1"));
  }
};

TEST_F(ConnectionNodeMenu, MarksTheViewsBundleStockStyleOnlyForHarnesses) {
  using KXS::kBundleStockStyleMenu;
  // The option is set on the view and not on a device, so both menus are built from the same
  // setting and differ only by the kind of row selected.
  ROUTE_set_app_view_auto_route_stock_style_option(ROUTE_ask_current_app_view(),
                                                   StockStyle::kSimple);
  EXPECT_EQ(shown_submenu(KXS::ENAV_build_connection_node_menu({harness()}), kBundleStockStyleMenu),
            "Centerline, Simple (chosen)");
  // The wire's sub-menu lists the same two styles, but none is chosen although the view still says
  // Simple.
  EXPECT_EQ(shown_submenu(KXS::ENAV_build_connection_node_menu({wire()}), kBundleStockStyleMenu),
            "Centerline, Simple (greyed)");
}

}  // namespace
