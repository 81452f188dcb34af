// The stand-in's navigators as the user reaches them: those registered, and their open windows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/ui/navigators.h"
#include "ui/tree_list.h"

namespace host {

struct NavigatorRegistration {
  std::string identifier;
  std::string icon;
  std::string title;
  std::function<bool()> is_available;
  std::function<void()> create;
};

struct TreeListManager : om::Stored<TreeListManager, KXS::KXTL_tree_list_manager> {
  Tag application = kNullTag;
  Tag tree = kNullTag;
  std::string title;
  bool visible = true;

  void links(om::Links& links) override {
    links.uses(application);
    links.uses(tree);
  }
};

// In the order of registration, twice where a navigator was registered twice.
const std::vector<NavigatorRegistration>& registered_navigators();

// The visible windows that show a tree, oldest first.
std::vector<const TreeListManager*> shown_navigators();

// What the user does on clicking the navigator's tab: a Refusal when it cannot be opened now.
void open_navigator(std::string_view identifier);

// What `show navigators` prints: a line for each registration.
std::vector<std::string> describe_navigators();

}  // namespace host
