// The easy tree list's exported functions: each checks its arguments and hands them on as values.
// A null address for an answer is refused like any other null argument.
#include <algorithm>

#include "framework/services/easy_tree/easy_tree_node.h"
#include "framework/services/host_arrays.h"
#include "host/system/memory.h"

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kExpandedBit = 32;

// The condition is worked out before the call, but the action runs only if it holds, so the action
// may use its pointers without testing them. kDone says that the arguments were sound, not that
// anything changed: a key without a node also ends in kDone.
template <class Action>
int when(bool arguments_are_sound, Action action) {
  if (!arguments_are_sound) return kRefused;
  action();
  return kDone;
}

// A null entry becomes an empty string so that the later texts keep their columns: {"A", null,
// "C"} gives "A", "", "C". A null array, or a count of zero or less, gives no strings.
std::vector<std::string> strings_of(int count, const char* const* texts) {
  std::vector<std::string> strings;
  for (int i = 0; texts && i < count; ++i) strings.emplace_back(texts[i] ? texts[i] : "");
  return strings;
}

// The pointers and, after them, the characters, in one block of the host's memory.
char** to_host_array(const std::vector<std::string>& texts) {
  if (texts.empty()) return nullptr;
  std::size_t bytes = 0;
  // With 8-byte pointers, {"ab", ""} needs 11 + 9 = 20 bytes: pointers in the first 16, "ab" with
  // its terminator from 16, and the lone terminator at 19.
  for (const std::string& text : texts) bytes += sizeof(char*) + text.size() + 1;
  const auto array = static_cast<char**>(SM_alloc(bytes));
  auto characters = reinterpret_cast<char*>(array + texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    array[i] = characters;
    // The count takes in the terminator, and copy_n returns the position after it, which is where
    // the next text starts.
    characters = std::copy_n(texts[i].c_str(), texts[i].size() + 1, characters);
  }
  return array;
}

}  // namespace

// Null callbacks become an empty table, so the list has a table to read even for a dialog that
// wants no events. The handle is cleared before creation, so it does not keep an old value
// meanwhile.
int UI_ROUTE_init_easytl(const void* client_data, const KXS::TL_tree_list* tree, const char* name,
                         const ROUTE_EASYTL_fns_s* callbacks, void* user_data,
                         EasyTreeHandle* app) {
  return when(tree && app, [&] {
    *app = nullptr;
    *app = &create_easy_tree(client_data, *tree, name ? name : "",
                             callbacks ? *callbacks : ROUTE_EASYTL_fns_s{}, user_data);
  });
}

int UI_ROUTE_get_app_from_tree_easytl(const KXS::TL_tree_list* tree, EasyTreeHandle* app) {
  // The answer is cleared before the tree is tested, so a call refused for a null tree still
  // leaves null there. An application of another class also gives null, but with kDone.
  if (!app) return kRefused;
  *app = nullptr;
  return when(tree, [&] { *app = dynamic_cast<EasyTreeHandle>(tree->AskApplication()); });
}

int UI_ROUTE_get_tag_from_item_easytl(const KXS::TL_tree_list* tree, TreeItem item, Tag* object) {
  // A null tree is refused and a null item is not; in both cases the answer is kNullTag.
  if (!object) return kRefused;
  *object = kNullTag;
  return when(tree, [&] {
    if (item) *object = KXS::ROUTE_EASYTL_node::Of(*tree, item).GetObjectTag();
  });
}

int UI_ROUTE_add_column_to_easytl(EasyTreeHandle app, const char* title, int width) {
  return when(app && title, [&] { app->add_column(title, width); });
}

int UI_ROUTE_set_column_width(EasyTreeHandle app, int column, int width) {
  // Only the lower bound is tested here. The list itself ignores a column past its last, and the
  // call still returns kDone.
  return when(app && width >= 1 && column >= 0, [&] { app->set_column_width(column, width); });
}

int UI_ROUTE_set_column_data_easytl(const KXS::TL_tree_list* tree, int column,
                                    const TL_column_data_t* data) {
  // This goes straight to the tree, past the list's own test of the column. Null data stands for a
  // default-made value.
  return when(tree, [&] { tree->SetColumnData(column, data ? *data : TL_column_data_t{}); });
}

int UI_ROUTE_add_node_to_easytl(EasyTreeHandle app, int count, const char* const* texts, Tag parent,
                                Tag object, int expanded, int checked, int selected, int flags) {
  // The first text becomes the label and the others fill the columns after it. A `checked` of -1
  // turns into the largest unsigned number, which set_node_checked takes as no check box.
  return when(app && count != 0 && texts, [&] {
    app->add_row({.key = object,
                  .parent = parent,
                  .texts = strings_of(count, texts),
                  .check_state = static_cast<unsigned>(checked),
                  .expanded = expanded != 0,
                  .selected = selected != 0,
                  .flags = flags});
  });
}

int UI_ROUTE_remove_node_from_easytl(EasyTreeHandle app, Tag object) {
  return when(app, [&] { app->remove_node(object); });
}

int UI_ROUTE_set_node_column_values_easytl(EasyTreeHandle app, Tag object, int count,
                                           const char* const* texts) {
  // An empty or null text clears its cell here, whereas add_row passes over empty texts.
  return when(app, [&] { app->set_node_text(object, strings_of(count, texts)); });
}

int UI_ROUTE_get_node_column_values_easytl(EasyTreeHandle app, Tag object, int* count,
                                           char*** texts) {
  // A key without a node gives a count of 0 and a null array. Otherwise the list keeps no hold on
  // the block, which passes to the caller.
  return when(app && count && texts, [&] {
    const std::vector<std::string> values = app->get_node_text(object);
    *count = static_cast<int>(values.size());
    *texts = to_host_array(values);
  });
}

int UI_ROUTE_set_checkmark_icons_easytl(EasyTreeHandle app, int count, const char* const* names) {
  return when(app && count != 0 && names,
              [&] { app->set_checkmark_icons(strings_of(count, names)); });
}

int UI_ROUTE_set_node_checked_easytl(EasyTreeHandle app, Tag object, int state) {
  return when(app, [&] { app->set_node_checked(object, static_cast<unsigned>(state)); });
}

int UI_ROUTE_get_node_checked_easytl(EasyTreeHandle app, Tag object, int* state) {
  // A key without a node answers kNoCheckBox.
  return when(app && state, [&] { *state = static_cast<int>(app->get_node_checked(object)); });
}

int UI_ROUTE_set_node_icon_easytl(EasyTreeHandle app, Tag object, const char* icon) {
  return when(app && icon, [&] { app->set_node_icon(object, icon); });
}

int UI_ROUTE_set_node_expanded_easytl(EasyTreeHandle app, Tag object, int expanded) {
  return when(app, [&] { app->set_node_expanded(object, expanded != 0); });
}

int UI_ROUTE_get_node_expanded_easytl(EasyTreeHandle app, Tag object, int* expanded) {
  // An expanded node answers 32 and not 1, so compare the answer with zero.
  return when(app && expanded,
              [&] { *expanded = app->ask_node_expanded(object) ? kExpandedBit : 0; });
}

int UI_ROUTE_set_node_selected_easytl(EasyTreeHandle app, Tag object, int selected) {
  return when(app, [&] { app->set_node_selected(object, selected != 0); });
}

int UI_ROUTE_get_node_selected_easytl(EasyTreeHandle app, Tag object, int* selected) {
  // Cleared before the handle is tested, so a refused null handle still reads as not selected.
  if (!selected) return kRefused;
  *selected = 0;
  return when(app, [&] { *selected = app->ask_node_selected(object); });
}

int UI_ROUTE_get_selected_nodes_in_easytl(EasyTreeHandle app, int* count, Tag** objects) {
  return when(app && count && objects, [&] {
    *count = 0;
    *objects = nullptr;
    UI_ROUTE_tag_vector_to_array(app->ask_selected_objects(), count, objects);
  });
}

int UI_ROUTE_do_edit_in_place_easytl(EasyTreeHandle app, Tag object, int column) {
  return when(app, [&] { app->do_edit_in_place(object, column); });
}

int UI_ROUTE_ensure_node_is_visible(EasyTreeHandle app, Tag object, int column) {
  return when(app, [&] { app->ensure_node_is_visible(object, column); });
}
