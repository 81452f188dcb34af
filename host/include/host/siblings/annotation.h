// What the annotation UI library offers through the interface registry.
#pragma once

#include <string_view>

namespace KXS::Annot {

class ITabularLable {
 public:
  static constexpr std::string_view kLibrary = "libnotaint";
  virtual ~ITabularLable() = default;

  /// Runs the command that places tabular labels.
  virtual void CreateTabularLabel() = 0;
};

}  // namespace KXS::Annot
