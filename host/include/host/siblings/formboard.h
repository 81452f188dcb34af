// Formboards: the flattened, full-scale drawings on which wire harnesses are built.
#pragma once

#include <string_view>

#include "host/system/tag.h"

namespace KXS::Formboard {

/// The formboard component library, a companion that is loaded on first use.
class IFormboardLibrary {
 public:
  virtual ~IFormboardLibrary() = default;

  virtual bool CanCreateFormboard() = 0;
  virtual void CreateFormboard() = 0;
  /// A drawing of the part's harnesses, given in ascending order of their tags.
  virtual void CreateFormboardDrawing(Tag part, const Tags& harnesses) = 0;
  virtual void LayOutFormboard() = 0;
  virtual void CreateCutSheet() = 0;
  virtual void EditObjectAttributes() = 0;
  virtual void CreatePinList() = 0;
  virtual void ShapeSegment() = 0;
  /// Whether the formboard command `label` may run on the work part; a refusal has told the user.
  virtual bool CanRunFormboardCommand(std::string_view label) = 0;
};

class FormboardAPI {
 public:
  static const FormboardAPI& GetInterface();

  bool IsFormboardSegment(Tag segment) const;
};

}  // namespace KXS::Formboard
