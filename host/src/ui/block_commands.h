// The stand-in's side of block commands. Opening one is only reported to the user, unless the
// stand-in gives it a body or a scenario gives it something to do.
//
// A scenario knows a command by the last part of its class name, which is also the point at which
// it can make the command fail or give its answer: ok, cancel or back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/ui/block_commands.h"

namespace host {

struct BlockCall {
  std::string_view class_name;
  const BlockArgument& object;
  const BlockArgument& data;
};

// The real effect of a command, for those on whose effect the library depends. Define one at
// namespace scope.
struct BlockCommand {
  BlockCommand(std::string class_name, std::function<Response(const BlockCall&)> body);
};

// Has the next call of the command do `effect`, after any that were given before.
void script_block_effect(std::string_view command, std::function<void()> effect);

}  // namespace host
