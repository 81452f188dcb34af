// The navigator service, the navigators' windows and the busy cursor.
#include "ui/navigators.h"

#include <algorithm>

#include "host/system/text.h"
#include "system/observation.h"
#include "ui/interaction.h"
#include "ui/tree_list.h"

namespace host {
namespace {

std::vector<NavigatorRegistration>& registrations() {
  static std::vector<NavigatorRegistration> instance;
  return instance;
}

bool working = false;
const Lapse kWorkingEnds{[] { working = false; }};

const TreeListManager& stored(const KXS::KXTL_tree_list_manager& window) {
  return om::read<TreeListManager>(window.tag());
}
om::Edit<TreeListManager> change(const KXS::KXTL_tree_list_manager& window) {
  return om::edit<TreeListManager>(window.tag());
}

std::string describe(const NavigatorRegistration& navigator) {
  const bool available = !navigator.is_available || navigator.is_available();
  return formatted("navigator %s %s <%s>%s", navigator.identifier, in_quotes(navigator.title),
                   navigator.icon, available ? "" : " (not available)");
}

}  // namespace

const std::vector<NavigatorRegistration>& registered_navigators() { return registrations(); }

std::vector<const TreeListManager*> shown_navigators() {
  std::vector<const TreeListManager*> windows;
  for (const Tag tag : om::objects_in<TreeListManager>(kNullTag)) {
    const auto& window = om::read<TreeListManager>(tag);
    if (window.visible && om::is_a<TreeList>(window.tree)) windows.push_back(&window);
  }
  return windows;
}

void open_navigator(std::string_view identifier) {
  const auto& all = registrations();
  const auto found =
      std::ranges::find(all.rbegin(), all.rend(), identifier, &NavigatorRegistration::identifier);
  if (found == all.rend()) {
    std::vector<std::string> known;
    for (const NavigatorRegistration& registration : all) {
      if (std::ranges::count(known, registration.identifier) == 0) {
        known.push_back(registration.identifier);
      }
    }
    throw Mistake{formatted("no navigator %s is known; %s", in_quotes(identifier),
                            known.empty()
                                ? std::string{"none is registered until an application is entered"}
                                : "there are " + joined(known, ", "))};
  }
  if (found->is_available && !found->is_available()) {
    throw Refusal{in_quotes(found->title) + " is not available"};
  }
  if (found->create) found->create();
}

std::vector<std::string> describe_navigators() {
  std::vector<std::string> lines;
  for (const NavigatorRegistration& navigator : registrations()) {
    lines.push_back(describe(navigator));
  }
  return lines;
}

}  // namespace host

void MT_register_navigator(std::string_view identifier, std::string_view icon,
                           std::string_view title, std::function<bool()> is_available,
                           std::function<void()> create) {
  host::registrations().push_back({std::string{identifier}, std::string{icon}, std::string{title},
                                   std::move(is_available), std::move(create)});
}

void MT_set_working_indicator(bool on) { host::working = on; }

// Other programs show them: the stand-in records what it hands over.
void NAV_output_html(const KXS::TL_tree_list& tree, std::string_view title) {
  host::record(
      formatted("output html %s, %d rows", host::in_quotes(title),
                static_cast<int>(host::visible_rows(om::read<host::TreeList>(tree.tag())).size())));
}

void NAV_output_spreadsheet(const KXS::TL_tree_list& tree, std::string_view title) {
  host::record(
      formatted("output spreadsheet %s, %d rows", host::in_quotes(title),
                static_cast<int>(host::visible_rows(om::read<host::TreeList>(tree.tag())).size())));
}

TreeMenu NAV_create_translated_menu(const TreeMenu& menu) {
  TreeMenu translated = menu;
  for (TL_menu_entry_s& entry : translated) {
    if (entry.kind != TL_menu_entry_s::Kind::kSeparator) entry.text = nat110(entry.text);
    entry.submenu = NAV_create_translated_menu(entry.submenu);
  }
  return translated;
}

const KXS::KXTL_tree_list_manager& KXTL_create_tree_manager(
    const KXS::TL_tree_list_application& application) {
  host::TreeListManager window;
  window.application = application.tag();
  return om::read<host::TreeListManager>(om::create(kNullTag, std::move(window)));
}

namespace KXS {

const TL_tree_list_application* KXTL_tree_list_manager::AskApplication() const {
  return om::find<TL_tree_list_application>(host::stored(*this).application);
}

const TL_tree_list& KXTL_tree_list_manager::CreateTreeList() const {
  constexpr double kIndent = 2.0;
  const host::TreeList& tree = host::create_tree();
  tree.SetApplication(AskApplication());
  tree.SetIndent(kIndent);
  tree.Show(true);
  return tree;
}

void KXTL_tree_list_manager::SetTreeList(const TL_tree_list& tree) const {
  host::change(*this)->tree = tree.tag();
}

void KXTL_tree_list_manager::ReleaseTreeList() const {
  const auto* tree = om::find<host::TreeList>(host::stored(*this).tree);
  host::change(*this)->tree = kNullTag;
  if (tree) host::delete_tree(*tree);
}

void KXTL_tree_list_manager::Close() const { om::destroy(tag()); }

void KXTL_tree_list_manager::SetTitle(std::string_view title) const {
  host::change(*this)->title = title;
}

bool KXTL_tree_list_manager::IsVisible() const { return host::stored(*this).visible; }

void KXTL_tree_list_manager::SetVisibility(bool visible) const {
  if (IsVisible() != visible) host::change(*this)->visible = visible;
}

// The navigators' windows have all icons, and show them by their names.
std::string KXTL_tree_list_manager::GetIcon(std::string_view name) const {
  return std::string{name};
}

}  // namespace KXS
