// The brackets in which commands run: each tells the user interface what kind of work is going
// on. Use the guards; the console reports a bracket that is left open.
#pragma once

#include <functional>

#include "host/system/guard.h"

/// Work that may open a dialog of its own while another one is up.
void kxUIbeginSpecial();
void kxUIendSpecial();
/// Whether such work is going on already.
bool kxUIifSpecial();

/// Work from which an error may escape.
void kxUIbeginException();
void kxUIendException();

/// A site's own code is running.
enum class UserExitType { kCallback = 1 };
void kxUIbeginUserExit(UserExitType type);
void kxUIendUserExit(UserExitType type);

/// Calls `kBegin` now and `kEnd` at the end of its scope, each with `kArguments`.
template <auto kBegin, auto kEnd, auto... kArguments>
class [[nodiscard]] Bracket : Guard {
 public:
  Bracket() { kBegin(kArguments...); }
  ~Bracket() { kEnd(kArguments...); }
};

using SpecialBracket = Bracket<kxUIbeginSpecial, kxUIendSpecial>;
using ExceptionBracket = Bracket<kxUIbeginException, kxUIendException>;
using UserExitBracket = Bracket<kxUIbeginUserExit, kxUIendUserExit, UserExitType::kCallback>;

// Global dialogs

using UiAction = std::function<void()>;
using UiHook = int (*)();
/// What a hook answers when it has done its work.
inline constexpr int kUiHookDone = 1;

/// The host's event loop, which runs one action to its end.
void UI_APP_event_loop(const UiAction& action);

/// Has `event_loop` run `action` as the one command that owns the user interface. `lock` is called
/// before it and `unlock` after it, however it ends.
void KXUI_enter_global_da2(void (*event_loop)(const UiAction&), const UiAction& action, UiHook lock,
                           UiHook unlock);
