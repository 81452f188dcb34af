// The command in which the user routes one connection by hand: it offers the ways between the
// connection's ends, routes the chosen one under a mark of its own and hands that mark back.
//
// A scenario chooses the way by its place in the list, shortest first, with the answer point
// "ManualRoutePath"; without one the first is taken.
#include <string>

#include "host/routing/electrical/routing.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/undo/undo.h"
#include "system/observation.h"
#include "system/settings.h"
#include "ui/block_commands.h"
#include "ui/interaction.h"

namespace host {
namespace {

namespace electrical = KXS::Routing::Electrical;

// As many ways as a person could still tell apart in the graphics window.
constexpr std::size_t kMostChoices = 16;

electrical::RouteLevel level_of(int route_type) {
  constexpr int kManualComponent = 4, kManualMixed = 5, kManualPartial = 7;
  switch (route_type) {
    case kManualComponent:
      return electrical::RouteLevel::kComponent;
    case kManualMixed:
      return electrical::RouteLevel::kMixed;
    case kManualPartial:
      return electrical::RouteLevel::kPartial;
    default:
      return electrical::RouteLevel::kPin;
  }
}

std::size_t chosen_index(std::size_t count) {
  const auto answer = scripted_answer("ManualRoutePath");
  if (!answer) return 0;
  const int place = std::stoi(*answer);
  if (place < 1 || static_cast<std::size_t>(place) > count) {
    throw Mistake{formatted("there is no way %d of %d", place, static_cast<int>(count))};
  }
  return static_cast<std::size_t>(place - 1);
}

Response route_by_hand(const BlockCall& call) {
  auto* const* data = std::get_if<ROUTE_manual_route_data_s*>(&call.data);
  if (!data || !*data) return Response::kCancel;
  ROUTE_manual_route_data_s& record = **data;
  // The mark is this command's to set; one that came along is left from an earlier command.
  if (record.undo_mark != 0) ERROR_raise(ErrorCode::kInvalidArgument, "the record holds a mark");
  const electrical::RouteLevel level = level_of(record.route_type);
  electrical::CandidateRoutes found =
      electrical::FindCandidateRoutes(record.connection, level, kMostChoices);
  if (found.routes.empty()) {
    notice("no way to choose: " + ERROR_decode(found.error));
    return Response::kCancel;
  }
  record.choices = std::move(found.routes);
  const Tags& chosen = record.choices[chosen_index(record.choices.size())];
  notice(formatted("way %s of %d", labels_of(chosen), static_cast<int>(record.choices.size())));

  record.undo_mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "Manual Route");
  electrical::RouteAlongSegments(record.connection, level, chosen, electrical::kRoutedManually);
  return Response::kOk;
}

const BlockCommand kManualRoute{"KXS::RoutingUI::ManualRoute", route_by_hand};

}  // namespace
}  // namespace host
