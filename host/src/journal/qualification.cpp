/*
 * Creates and edits the objects that qualify a part for routing: anchors, built-in paths, cross
 * sections and port features. The create operations for the first three call
 * host::ensure_part_manager before storing the new object. Curve lists pass through in_work_part
 * on their way in, both at creation and in the later setters, so GetCurves returns the converted
 * tags and not necessarily the ones the caller passed.
 */
#include "host/journal/qualification.h"

#include "journal/call_text.h"
#include "routing/model/control_point.h"
#include "routing/model/part_manager.h"
#include "routing/model/port_feature.h"
#include "routing/model/qualification.h"

namespace VQOpen::Routing {
namespace {

// Curves that were picked while the work part is a component are occurrences.
Tags in_work_part(Tags curves) {
  for (Tag& curve : curves) curve = ASSY_get_occ_in_work_part(curve);
  // A curve with no counterpart in the work part comes back as null and is dropped without an
  // error. Three picked curves of which one has no counterpart are stored as two, so the stored
  // list can be shorter than the journaled one.
  std::erase(curves, kNullTag);
  return curves;
}

}  // namespace

Tag AnchorCollection::CreateAnchor(Tag part, const Vec3& position) const {
  // The journal line gives the position but not the part.
  note(host::journal_call("CreateAnchor", position));
  host::ensure_part_manager(part);
  return host::create_anchor(part, position, "");
}

Tag BuiltInPathCollection::CreateBuiltInPath(Tag part, const Tags& curves) const {
  note(host::journal_call("CreateBuiltInPath", curves));
  host::BuiltInPath path;
  path.curves = in_work_part(curves);
  // Runs before om::create, so the part has its manager by the time the path is stored in it.
  host::ensure_part_manager(part);
  return om::create(part, path);
}

Tags BuiltInPath::GetCurves(Tag path) const { return om::read<host::BuiltInPath>(path).curves; }

void BuiltInPath::SetCurves(Tag path, const Tags& curves) const {
  note(host::journal_call("SetCurves", path, curves));
  // Replaces the whole list; curves to be kept must be passed again.
  om::edit<host::BuiltInPath>(path)->curves = in_work_part(curves);
}

Tag CrossSectionCollection::CreateCrossSection(Tag part, const Tags& curves,
                                               const CrossSectionOffsets& offsets,
                                               StockStyle style) const {
  // The curves are journaled as the caller picked them, before conversion, and the style is left
  // out of the line.
  note(host::journal_call("CreateCrossSection", curves, offsets[0], offsets[1]));
  host::CrossSection section;
  section.curves = in_work_part(curves);
  section.offsets = offsets;
  section.style = style;
  host::ensure_part_manager(part);
  return om::create(part, section);
}

void CrossSection::SetCurves(Tag cross_section, const Tags& curves) const {
  note(host::journal_call("SetCurves", cross_section, curves));
  om::edit<host::CrossSection>(cross_section)->curves = in_work_part(curves);
}

void CrossSection::SetOffsetExpressions(Tag cross_section,
                                        const CrossSectionOffsets& offsets) const {
  note(host::journal_call("SetOffsetExpressions", cross_section, offsets[0], offsets[1]));
  om::edit<host::CrossSection>(cross_section)->offsets = offsets;
}

void PortCollection::CreatePortFeatures(Tag part) const {
  note(host::journal_call("CreatePortFeatures", part));
  host::create_port_features(part);
}

}  // namespace VQOpen::Routing
