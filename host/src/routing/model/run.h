// The stored runs, their subroutes and their members.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "host/routing/runs.h"
#include "routing/model/route_object.h"

namespace host {

struct Run : om::Stored<Run, RouteObject> {
  std::string name;
  std::string type;
  int status = 0;
  unsigned compare_status = 0;
  std::string compare_specification;

  std::string describe() const override { return "run " + name; }
};

struct Subroute : om::Stored<Subroute, RouteObject> {
  Tag run = kNullTag;
  SubrouteFlow flow = SubrouteFlow::kUnassigned;
  bool fixed = false;  // the flow was set by another product

  void links(om::Links& links) override { links.needs(run); }
  std::string describe() const override { return "subroute of " + om::label(run); }
};

// That a segment or a component is in a run.
struct RunItem : om::Stored<RunItem, RouteObject> {
  Tag run = kNullTag;
  Tag member = kNullTag;
  Tag subroute = kNullTag;  // of a segment
  bool reversed = false;    // the segment points against its subroute
  RunItemKind kind = RunItemKind::kMember;
  std::optional<std::string> reference_id;  // none until one is given

  void links(om::Links& links) override {
    links.needs(run);
    links.needs(member);
    links.needs(subroute);
  }
  std::string describe() const override { return om::label(member) + " in " + om::label(run); }
};

// A placeholder of a run for a part still to be placed or assigned.
struct StubItem : om::Stored<StubItem, RouteObject> {
  std::string reference_id;
  std::string routing_reference_id;
  Tag point = kNullTag;  // holds the characteristics that the part must have
  Tag item = kNullTag;   // the part placed or assigned for it
  bool suppressed = false;
  bool is_virtual = false;

  void links(om::Links& links) override {
    links.owns(point);
    links.uses(item);
  }
  std::string describe() const override { return "stub item " + reference_id; }
};

// The point of a stub item, which carries its characteristics.
struct StubPoint : om::Stored<StubPoint, RouteObject> {
  Vec3 position;
  std::string describe() const override { return "stub point"; }
};

// A named, ordered list of runs.
struct Routing : om::Stored<Routing, RouteObject> {
  std::string name;
  Tags runs;

  void links(om::Links& links) override { links.uses(runs); }
  std::string describe() const override { return "routing " + name; }
};

Spellings<SubrouteFlow> flow_spellings();
Spellings<RunItemKind> run_item_kind_spellings();

// Of segments and part occurrences; a stock stands for its segments. Each unbranched chain of the
// segments becomes a subroute.
Tag create_run(Tag part, std::string name, std::span<const Tag> members,
               SubrouteFlow flow = SubrouteFlow::kUnassigned);

// Puts the members into the run: each unbranched chain of their segments as a subroute.
void add_members(Tag run, std::span<const Tag> members, SubrouteFlow flow);

// The null tag when `member` is not in the run.
Tag find_run_item(Tag member, Tag run);
// Puts `segment` into the run and subroute of `item`.
void copy_run_item(Tag item, Tag segment, bool points_the_other_way = false);

}  // namespace host
