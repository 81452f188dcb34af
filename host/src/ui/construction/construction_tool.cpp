// The menu, the selection and the constructor dialog of a construction tool.
#include "host/ui/construction_tool.h"

#include <algorithm>

#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"
#include "ui/dialog_window.h"

namespace {

constexpr const char* kConstructorName = "Constructor";

// Drags are told apart because on_event sends them to on_drag and never makes an object from them.
bool is_drag(SelectionReason reason) {
  return reason == SelectionReason::kDragStarted || reason == SelectionReason::kDragMoved ||
         reason == SelectionReason::kDragEnded;
}

}  // namespace

// The tool's face in a dialog: shows the method, takes a new one by name and lends the tool's
// selection to the dialog. It refers to the tool and must not outlive it.
class ConstructionTool::Menu final : public DialogWidget {
 public:
  Menu(ConstructionTool& tool, bool offers_constructor, std::optional<Response> request)
      : tool_{tool}, methods_{tool.methods_}, constructor_request_{request} {
    // Added to the menu's own copy of the methods, so the tool's list stays without it.
    if (offers_constructor) methods_.push_back({tool.constructor_method_, kConstructorName});
  }

  std::string describe() const override {
    // Searched in this menu's list. A menu that does not offer the constructor shows "none" while
    // that is the tool's method.
    const auto chosen = std::ranges::find(methods_, tool_.method_, &Method::code);
    const std::string text = formatted("= %s", chosen == methods_.end() ? "none" : chosen->name);
    if (!tool_.is_active()) return text + ", idle";
    return tool_.cue_.empty() ? text : formatted("%s, cue %s", text, host::in_quotes(tool_.cue_));
  }

  std::optional<Response> set(const std::vector<std::string>& values) override {
    // The tool gets the first look at the values; only what it does not take is read as a method
    // name.
    if (tool_.configure(values)) return std::nullopt;
    const int code = code_named(joined(values, " "));
    if (code == tool_.constructor_method_) return open_constructor();

    tool_.set_method_code(code);
    // Some methods need no pick, and their object is delivered straight away. A null tag delivers
    // nothing.
    if (tool_.is_active()) tool_.deliver(tool_.make_at_once());
    return std::nullopt;
  }

  GraphicsSelection* selection() override {
    // Without a selection from an idle tool, the dialog has nothing of this menu's to pick with.
    return tool_.is_active() ? &tool_.selection_ : nullptr;
  }

 private:
  int code_named(std::string_view name) const {
    std::vector<std::string> names;
    for (const Method& method : methods_) {
      if (method.name == name) return method.code;
      names.emplace_back(method.name);
    }
    throw host::Mistake{"the methods are " + joined(names, ", ")};
  }

  std::optional<Response> open_constructor() {
    // Handed back before the check for an active tool, so a menu given such a response answers
    // with it even when idle.
    if (constructor_request_) return constructor_request_;
    if (!tool_.is_active()) throw host::Refusal{"the dialog takes nothing from that menu now"};

    // Copied because run_constructor, when used on this same tool, puts its own callback in place
    // and leaves the tool idle.
    const std::string cue = tool_.cue_;
    const Callback callback = tool_.callback_;
    const Tag made = tool_.construct_for_callback();
    tool_.activate(cue, callback);
    // Set only after activate, which refuses to start while the constructor is the method.
    if (made != kNullTag) tool_.method_ = tool_.constructor_method_;
    tool_.deliver(made);
    return std::nullopt;
  }

  ConstructionTool& tool_;
  std::vector<Method> methods_;
  std::optional<Response> constructor_request_;
};

// The first method is the initial one. An empty list throws from at(0), and set_method_code relies
// on there being a first.
ConstructionTool::ConstructionTool(Tag part, std::vector<Method> methods, int constructor_method)
    : method_{methods.at(0).code},
      part_{part},
      methods_{std::move(methods)},
      constructor_method_{constructor_method} {}

// A null part means the work part at the time of asking, so the answer follows later changes of
// work part.
Tag ConstructionTool::part() const { return part_ == kNullTag ? CONTEXT_ask_work_part() : part_; }

// Stops any earlier use first, so a false result leaves the tool idle and the new callback unused.
bool ConstructionTool::activate(std::string cue, Callback callback) {
  deactivate();
  if (method_ == constructor_method_) return false;
  if (host::scripted_failure("activate-tool") != ErrorCode::kOk) return false;
  cue_ = std::move(cue);
  callback_ = std::move(callback);
  start_selection();
  return true;
}

void ConstructionTool::deactivate() {
  callback_ = nullptr;
  SEL_free_list(selection_.list);
}

DialogItem ConstructionTool::menu(std::string label, std::optional<Response> constructor_request) {
  return item::widget(std::move(label), std::make_shared<Menu>(*this, true, constructor_request));
}

void ConstructionTool::set_method_code(int code) {
  // A code that is not offered falls back to the first method instead of failing.
  const bool is_offered = std::ranges::count(methods_, code, &Method::code) > 0;
  method_ = is_offered ? code : methods_.front().code;
  // Restarting drops the picks gathered under the former method.
  if (is_active()) start_selection();
}

void ConstructionTool::deliver(Tag made) const {
  const Callback callback = callback_;  // which may deactivate the tool
  if (made != kNullTag && callback) callback(made);
}

void ConstructionTool::start_selection() {
  SEL_free_list(selection_.list);
  const auto is_wanted = [this](SelectionCandidate& candidate) {
    // Display handles belong to a command's own display, which only a dragging command has.
    const bool is_usable = candidate.type == EntityType::kDisplayHandle
                               ? static_cast<bool>(drag_filter)
                               : accepts(candidate.object);
    // The command's filter can only narrow what the tool accepts, not widen it.
    return is_usable && (!filter || filter(candidate));
  };
  SEL_set_defaults(selection_, Gestures::kSelect, is_wanted,
                   [this](const SelectionEvent& event) { on_event(event); });
  // Runs after the defaults are set, so that what it changes in the selection is not overwritten
  // by them.
  prepare(selection_);
  if (on_motion) GIT_register_rub_callback(selection_, on_motion);
  if (drag_filter) {
    GIT_register_drag_filter_cb(selection_, drag_filter);
    // Handles have to be enabled in the mask as well; letting them through the filter is not
    // enough.
    SEL_enable_rm_types(selection_.mask, {EntityType::kDisplayHandle});
  }
}

void ConstructionTool::on_event(const SelectionEvent& event) {
  if (is_drag(event.reason)) {
    if (on_drag) on_drag(event);
    return;
  }
  Tag made = event.object;
  try {
    // A display handle is delivered as picked, since no object is made from it.
    if (event.type != EntityType::kDisplayHandle) made = make(event);
  } catch (const KXS::Error::Severe& error) {
    // The failed pick is dropped so that the user can start again. Degenerate geometry is a matter
    // of what was picked and becomes a Refusal; other errors pass through unchanged.
    SEL_free_list(selection_.list);
    if (error.askCode() != ErrorCode::kDegenerateGeometry) throw;
    throw host::Refusal{error.what()};
  }
  // Nothing made yet: the list is kept, so a method that needs several picks can go on gathering
  // them.
  if (made == kNullTag) return;
  // Cleared before delivery, because the callback may deactivate the tool or end the dialog.
  SEL_free_list(selection_.list);
  deliver(made);
}

// Offers two ways to an object: a pick through the tool, which ends the dialog by itself, or typed
// fields, which make_typed turns into an object on OK.
Construction ConstructionTool::run_constructor(std::string title, std::vector<DialogItem> fields,
                                               const std::function<Tag()>& make_typed) {
  Construction result;
  Dialog dialog{.title = std::move(title), .items = std::move(fields)};
  dialog.items.insert(dialog.items.begin(),
                      item::widget("Method", std::make_shared<Menu>(*this, false, std::nullopt)));
  dialog.on_ok = [&] {
    result.object = make_typed();
    return true;
  };

  // The callback below refers to the local result and dialog. The guard drops it before they are
  // destroyed, also when the dialog throws.
  const ScopeExit leave_idle{[this] { deactivate(); }};
  activate("", [&](Tag made) {
    // A handle of the command's own display is handed on only to the command's callback: the
    // constructor makes a point or a direction, and a handle is neither.
    if (RM_ask_entity_type(made) == EntityType::kDisplayHandle) {
      throw host::Refusal{"a display handle makes nothing in " + dialog.title};
    }
    result.object = made;
    mtEndDialog(dialog, Response::kOk);
  });
  // Runs even when activate was refused; the typed fields then remain as the way to an object.
  result.response = mtDialogExtended(dialog);
  return result;
}
