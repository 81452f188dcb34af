// Block commands: dialogs that live in the host's other libraries and are opened by class name.
// Each call returns when the command has ended.
#pragma once

#include "host/system/error_codes.h"

#include <string_view>
#include <variant>
#include <vector>

#include "host/geometry/math.h"
#include "host/system/tag.h"
#include "host/ui/response.h"

/// What the stock browser and the characteristics editor start with.
struct ROUTE_stock_browser_input_s {
  enum class Mode { kEdit = 0, kCharacteristics = 1, kRename = 2, kReplace = 3 };

  Mode mode = Mode::kEdit;
  TagSet objects;
};

/// An object together with the place at which the user picked it.
struct PickedObject {
  Tag object = kNullTag;
  Vec3 position;
};

/// What Path Arrangement starts with: the object to arrange, if there is one.
struct PathArrangementInput {
  Tag object = kNullTag;
  bool has_object = false;
};

/// What Manual Route shares with the command in which the user routes one connection: the
/// command routes `connection` and leaves in `undo_mark` the mark it set when it changed the model.
struct ROUTE_manual_route_data_s {
  int route_type = -1;
  Tag connection = kNullTag;
  std::vector<Tags> choices;  // the command's own, kept for all connections of one run
  int undo_mark = 0;
};

/// A command's object or data. The null tag counts as nothing; an `int` is a mode of the command,
/// and a pointer receives what the user picks in it.
using BlockArgument =
    std::variant<std::monostate, Tag, int, TagSet, Tags, ROUTE_stock_browser_input_s, PickedObject,
                 PickedObject*, PathArrangementInput, ROUTE_manual_route_data_s*>;

Response UIFW_create_command(std::string_view class_name, const BlockArgument& object = {},
                             const BlockArgument& data = {});
Response UIFW_edit_command(std::string_view class_name, const BlockArgument& object,
                           const BlockArgument& data = {});
/// Takes the command's changes back unless it ends with OK.
Response UIFW_edit_with_undo_command(std::string_view class_name, const BlockArgument& object,
                                     const BlockArgument& data = {});

/// The framework's own message box, which tells the user why a command does not start.
void UIFW_message(std::string_view text);

// For a launch from the event loop, which passes no arguments.
void UIFW_set_current_class(std::string_view class_name);
void UIFW_set_current_object(Tag object);
void UIFW_launch_command();

/// The UI framework's message of a host error: an error box titled "Error" with the code's text.
void UIFW_display_error(ErrorCode code);
