// The application framework: how a library offers an application, and how the host changes from
// one application to another.
//
// Entering calls Initialize, CanEnter, Enter and ShowApplicationUi; leaving calls
// HideApplicationUi and Exit.
#pragma once

#include <memory>
#include <span>

#include "host/system/tag.h"
#include "host/ui/application_id.h"
#include "host/undo/undo.h"

namespace KXS::Portavo::App {

class IApplication {
 public:
  virtual ~IApplication() = default;

  /// Registers the application's buttons. Called each time the user asks for the application.
  virtual void Initialize() = 0;
  /// False, after telling the user why, when the application could not be set up.
  virtual bool Enter() = 0;
  virtual void Exit() = 0;
  virtual void ShowApplicationUi() = 0;
  virtual void HideApplicationUi() = 0;
  /// Called while the application is current, after another part has been displayed.
  virtual void OnPartChange() = 0;
  /// Whether the application takes over the host's own menus.
  virtual bool AskApplicationFlag() const = 0;
  /// A refusal has told the user why.
  virtual bool CanEnter() = 0;
};

}  // namespace KXS::Portavo::App

using ApplicationCallback = void (*)();
/// Deletes objects that the user deleted in the application. `mark` is the host's, to be handed on.
using DeleteObjectsHook = void (*)(std::span<const Tag> objects, MarkId mark);

/// What an application's initializer fills in. An application is offered either as an object, or
/// by its number and callbacks; the host calls the callbacks where it would call the object's
/// operations of the same name. Such an application may always be entered, and stays current
/// whatever its enter did.
struct APP_application_record_t {
  std::shared_ptr<KXS::Portavo::App::IApplication> application;

  ApplicationId number = ApplicationId::kBase;
  ApplicationCallback register_buttons = nullptr;
  ApplicationCallback show_application_ui = nullptr;
  ApplicationCallback enter = nullptr;
  ApplicationCallback hide_application_ui = nullptr;
  ApplicationCallback exit = nullptr;
  const void* reserved = nullptr;
  /// Whether the host deletes through `delete_objects` while the application is current.
  bool has_delete_hook = false;
  DeleteObjectsHook delete_objects = nullptr;
};

/// The exported function by which a library offers an application.
using ApplicationInitializer = void(void* session, void* arguments,
                                    APP_application_record_t* record);

/// Leaves the current application for the base one. Asked during an Enter, it takes effect when
/// that Enter has returned.
void UI_APP_return_to_portavo();
