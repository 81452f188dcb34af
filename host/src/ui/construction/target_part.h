// Building on picked geometry in a part that may be only a component of what is displayed.
#pragma once

#include <algorithm>
#include <functional>

#include "host/geometry/frames.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"

namespace host {

class TargetPart {
 public:
  using Build = std::function<Tag(const Tags& parents)>;
  using Extract = std::function<Tag(Tag source, Tag xform)>;

  explicit TargetPart(Tag part) : part_{part} {}

  // Takes absolute coordinates to the part's.
  Transform from_absolute() const {
    return is_component() ? CONTEXT_ask_work_transform().inverse() : Transform{};
  }

  // Has `build` make an object of the picked objects as the part knows them. What lies outside the
  // part is built on where it is shown, and the result is brought in by `extract`.
  Tag build_on(const Tags& picked, const Build& build, const Extract& extract) const {
    if (!is_component()) return build(picked);
    Tags known;
    for (const Tag object : picked) known.push_back(ASSY_get_occ_in_work_part(object));
    if (std::ranges::count(known, kNullTag) == 0) return build(known);
    const Tag absolute = build(picked);
    return extract(absolute,
                   XFORM_assy_context_parms_create(part_, CONTEXT_ask_work_occ(), kNullTag));
  }

 private:
  bool is_component() const { return part_ != CONTEXT_ask_root_part(); }

  Tag part_;
};

}  // namespace host
