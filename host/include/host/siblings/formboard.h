// Formboards: the flattened, full-scale drawings on which wire harnesses are built.
#pragma once

#include "host/system/tag.h"

namespace KXS::Formboard {

/// The formboard component library, a companion that is loaded on first use.
class IFormboardLibrary {
 public:
  virtual ~IFormboardLibrary() = default;

  virtual bool CanCreateFormboard() = 0;
  virtual void CreateFormboard() = 0;
};

class FormboardAPI {
 public:
  static const FormboardAPI& GetInterface();

  bool IsFormboardSegment(Tag segment) const;
};

}  // namespace KXS::Formboard
