// Opens block commands: reports each to the user, then does what is known or scripted for it.
#include "ui/block_commands.h"

#include <map>

#include "geometry/facets.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "system/observation.h"
#include "system/settings.h"
#include "ui/error_messages.h"
#include "ui/interaction.h"

namespace host {
namespace {

using Body = std::function<Response(const BlockCall&)>;

// A local static, because BlockCommand objects at namespace scope in other sources register during
// static initialization, whose order across sources is not fixed. The transparent comparison
// allows lookup by string_view.
std::map<std::string, Body, std::less<>>& bodies() {
  static std::map<std::string, Body, std::less<>> instance;
  return instance;
}

// Keyed by the short name, unlike the bodies, which are keyed by the class name without the host's
// namespace. Two classes with the same last part therefore share their scripted effects.
std::map<std::string, std::vector<std::function<void()>>> scripted_effects;
// Set by the UIFW_set_current functions and used up by the next UIFW_launch_command.
std::string current_class;
Tag current_object = kNullTag;

// Each is empty for an argument that is nothing.
std::string describe(std::monostate) { return ""; }
std::string describe(Tag object) { return object == kNullTag ? "" : om::label(object); }
std::string describe(PickedObject*) { return ""; }
std::string describe(ROUTE_manual_route_data_s* data) {
  return formatted("type %d %s", data->route_type, describe(data->connection));
}
std::string describe(int mode) { return formatted("mode %d", mode); }
std::string describe(const Tags& objects) { return labels_of(objects); }
std::string describe(const TagSet& objects) { return labels_of({objects.begin(), objects.end()}); }

std::string describe(const ROUTE_stock_browser_input_s& input) {
  return formatted("mode %d %s", input.mode, describe(input.objects));
}

std::string describe(const PathArrangementInput& input) {
  // An input without an object still yields a word, so the report shows that an input was passed.
  return input.has_object ? om::label(input.object) : "nothing";
}

std::string describe(const PickedObject& pick) {
  if (pick.object == kNullTag) return "";
  return formatted("%s at %s", om::label(pick.object), text_of(pick.position));
}

std::string describe(std::string_view role, const BlockArgument& argument) {
  // Picks the overload for whatever the argument holds. Empty text drops the role too, so a
  // command opened on nothing is reported by its name alone.
  const std::string text = std::visit([](const auto& value) { return describe(value); }, argument);
  return text.empty() ? "" : formatted(" %s %s", role, text);
}

// The host's own namespace may be left out of a class name.
std::string_view without_namespace(std::string_view class_name) {
  // Stripped both on registering and on lookup, so "KXS::RoutingUI::PlacementObjectSelection" and
  // "RoutingUI::PlacementObjectSelection" reach the same body.
  constexpr std::string_view kHostNamespace = "KXS::";
  return class_name.starts_with(kHostNamespace) ? class_name.substr(kHostNamespace.size())
                                                : class_name;
}

std::string short_name(std::string_view class_name) {
  // "KXS::RoutingUI::PlacementObjectSelection" gives "PlacementObjectSelection". Without a colon,
  // rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  return std::string{class_name.substr(class_name.rfind(':') + 1)};
}

Response parse_response(const std::string& answer) {
  if (answer == "ok") return Response::kOk;
  if (answer == "cancel") return Response::kCancel;
  if (answer == "back") return Response::kBack;
  // A misspelt answer is raised as a Mistake and not taken for a cancel.
  throw Mistake{"a block command answers ok, cancel or back, and not " + in_quotes(answer)};
}

// The order counts: the report comes first, then the scripted effects, the fault point, the
// scripted answer and last the body. Effects thus take place even when the command then fails or
// its answer is scripted.
Response run(std::string_view manner, const BlockCall& call) {
  notice(formatted("command %s%s%s%s", call.class_name, manner, describe("object", call.object),
                   describe("data", call.data)));

  const std::string name = short_name(call.class_name);
  // The list is taken out before it is run. Each effect thus runs once, and an effect that scripts
  // or opens the same command does not disturb the loop.
  for (const auto& effect : std::exchange(scripted_effects[name], {})) effect();
  fault_point(name);
  // A scripted answer stands in for the body, which is not run then.
  if (const auto answer = scripted_answer(name)) return parse_response(*answer);

  const auto body = bodies().find(without_namespace(call.class_name));
  // A command without a body does nothing and succeeds.
  return body != bodies().end() ? body->second(call) : Response::kOk;
}

}  // namespace

BlockCommand::BlockCommand(std::string class_name, Body body) {
  // A second registration under the same name replaces the first body.
  bodies()[std::string{without_namespace(class_name)}] = std::move(body);
}

void script_block_effect(std::string_view command, std::function<void()> effect) {
  scripted_effects[short_name(command)].push_back(std::move(effect));
}

}  // namespace host

Response UIFW_create_command(std::string_view class_name, const BlockArgument& object,
                             const BlockArgument& data) {
  return host::run("", {class_name, object, data});
}

Response UIFW_edit_command(std::string_view class_name, const BlockArgument& object,
                           const BlockArgument& data) {
  return host::run(" (edit)", {class_name, object, data});
}

Response UIFW_edit_with_undo_command(std::string_view class_name, const BlockArgument& object,
                                     const BlockArgument& data) {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, class_name);
  // The guard removes the mark on each way out, also when the command throws. It runs after the
  // undo below, which still needs the mark.
  const ScopeExit drop_mark{[mark] { UNDO_KX_delete_mark(mark); }};
  const Response response = host::run(" (edit with undo)", {class_name, object, data});
  // Cancel and back both take back whatever the command changed; only ok keeps it.
  if (response != Response::kOk) UNDO_KX_undo_to_mark_no_status(mark);
  return response;
}

void UIFW_message(std::string_view text) { mtErrorDialog("", text); }

void UIFW_set_current_class(std::string_view class_name) { host::current_class = class_name; }
void UIFW_set_current_object(Tag object) { host::current_object = object; }

void UIFW_display_error(ErrorCode code) {
  host::show_error_message(MessageType::kError, "Error", code);
}

void UIFW_launch_command() {
  // Both values are cleared as they are taken, so a later launch does not repeat this one. The
  // class name taken out lives until the call ends, which the string_view parameter relies on.
  UIFW_create_command(std::exchange(host::current_class, {}),
                      std::exchange(host::current_object, kNullTag));
}
