// What the electrical routing UI library offers through the interface registry.
#pragma once

#include <string_view>

namespace KXS::RoutingUI::Electrical {

/// That library's share of the electrical application. All but ShowClassicUi concern
/// next-generation assemblies alone.
class Session {
 public:
  static constexpr std::string_view kLibrary = "librovatui_electrical";
  virtual ~Session() = default;

  virtual void RegisterButtons() = 0;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
  virtual void ShowNextGenUi() = 0;
  virtual void HideNextGenUi() = 0;
  virtual void ShowClassicUi() = 0;
};

}  // namespace KXS::RoutingUI::Electrical
