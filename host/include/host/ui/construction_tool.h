// What the point tool and the direction tool share. A tool is a menu of methods in a dialog. While
// it is active it takes the user's picks, and hands each object that it makes to a callback.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/system/guard.h"
#include "host/ui/dialog_items.h"
#include "host/ui/response.h"
#include "host/ui/selection.h"

// What a constructor's own dialog ended with. There is an object after OK, and only then.
struct Construction {
  Response response = Response::kCancel;
  Tag object = kNullTag;
};

class ConstructionTool : Guard {
 public:
  using Callback = std::function<void(Tag made)>;

  // False, with the tool left inactive, when the present method cannot work through picks.
  bool activate(std::string cue, Callback callback);
  void deactivate();
  bool is_active() const { return callback_ != nullptr; }

  // The menu, which also leads to the constructor's own dialog. With `constructor_request` that
  // choice ends the loop of the dialog around the menu; without, the constructor opens over it and
  // its result goes to the callback. The tool must outlive the dialog.
  DialogItem menu(std::string label, std::optional<Response> constructor_request = {});

  // These take effect at the next activation. A tool that drags also picks display handles, which
  // go to the callback as they are.
  SelectionFilter filter;
  MotionCallback on_motion;
  SelectionFilter drag_filter;
  SelectionCallback on_drag;

 protected:
  struct Method {
    int code = 0;
    const char* name = "";
  };

  ConstructionTool(Tag part, std::vector<Method> methods, int constructor_method);
  ~ConstructionTool() = default;

  Tag part() const;
  void set_method_code(int code);
  void deliver(Tag made) const;
  // Shows `fields` below the menu, until a pick has made an object or `make_typed` has on OK.
  Construction run_constructor(std::string title, std::vector<DialogItem> fields,
                               const std::function<Tag()>& make_typed);

  int method_ = 0;
  // Holds the first pick of a method that takes two.
  GraphicsSelection selection_;

 private:
  class Menu;

  // Sets the mask, and adds the gestures that the method takes beside picking.
  virtual void prepare(GraphicsSelection& selection) const = 0;
  virtual bool accepts(Tag object) const = 0;
  // The null tag while the method waits for another pick.
  virtual Tag make(const SelectionEvent& event) = 0;
  // The object of a method that needs no pick; the null tag for the others.
  virtual Tag make_at_once() { return kNullTag; }
  virtual Tag construct_for_callback() = 0;
  // The menu's other settings. False for words that mean nothing.
  virtual bool configure(std::span<const std::string>) { return false; }

  void start_selection();
  void on_event(const SelectionEvent& event);

  Tag part_;
  std::vector<Method> methods_;
  int constructor_method_;
  std::string cue_;
  Callback callback_;
};
