// The journaled interfaces of parts, assemblies and object names.
#pragma once

#include <string_view>

#include "host/journal/journal.h"
#include "host/part/assembly.h"

namespace VQOpen {

class IVQObject : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.IVQObject";
  using Interface::Interface;

  void SetName(Tag object, std::string_view name) const;
};

class BasePart : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.BasePart";
  using Interface::Interface;

  // Loads all of a part that is loaded in part.
  void LoadFully(Tag part) const;
};

class PartCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.PartCollection";
  using Interface::Interface;

  void SetWork(Tag part) const;
};

namespace Assemblies {

/// `component` is a part occurrence that lies below `assembly`, in any tree.
class ComponentAssembly : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Assemblies.ComponentAssembly";
  using Interface::Interface;

  /// Answers the new part occurrence.
  Tag AddComponent(Tag assembly, Tag part, const Transform& transform,
                   const ComponentSettings& settings) const;
  Tag SubstituteComponent(Tag assembly, Tag component, Tag part,
                          const ComponentSettings& settings) const;
  void RemoveComponent(Tag assembly, Tag component) const;
  /// `motion` is in the coordinates of `assembly`. It moves the immediate component of `assembly`
  /// that `component` is or lies in.
  void MoveComponent(Tag assembly, Tag component, const Transform& motion) const;
  void ReplaceReferenceSet(Tag assembly, Tag component, std::string_view reference_set) const;
};

}  // namespace Assemblies
}  // namespace VQOpen
