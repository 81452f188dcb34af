// What the mechanical routing UI library offers through the interface registry.
#pragma once

#include <string_view>

#include "host/system/tag.h"

namespace KXS::RoutingUI::Mechanical {

/// That library's share of the mechanical application. All but ShowClassicUi and Notify concern
/// next-generation routing alone.
class Session {
 public:
  static constexpr std::string_view kLibrary = "librovatui_mechanical";
  virtual ~Session() = default;

  virtual void RegisterButtons() = 0;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
  virtual void ShowNextGenUi() = 0;
  virtual void HideNextGenUi() = 0;
  virtual void ShowClassicUi() = 0;
  /// Runs the library's message of that name about `objects`.
  virtual void Notify(std::string_view message, const Tags& objects) = 0;
};

/// Keeps that library's own user interface in step with the model.
class Service {
 public:
  virtual ~Service() = default;

  virtual bool IsReady() const = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

class ServiceManager {
 public:
  static constexpr std::string_view kLibrary = Session::kLibrary;
  virtual ~ServiceManager() = default;

  virtual Service& GetService() = 0;
};

}  // namespace KXS::RoutingUI::Mechanical
