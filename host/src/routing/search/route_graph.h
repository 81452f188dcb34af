// The work part's routing as a graph whose vertices are its objects: a segment is joined to its
// control points, and a component through its ports to the control points or ports that they meet.
//
// The way through a fitting that has interior segments is along those, so that it is one way only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/routing/route_objects.h"
#include "host/system/tag.h"
#include "system/small_vector.h"

namespace host {

class RouteGraph {
 public:
  // Costs what the work part has of components; segments are looked at when they are reached.
  RouteGraph();
  // The graph of `segments` alone, with the work part's components: a control point is joined to
  // those of them that end at it and to no other segment, so that a walk which may pass only them
  // costs what they are, not what the model holds at each of their points.
  explicit RouteGraph(std::span<const Tag> segments);
  // Joins more segments to such a graph.
  void join_segments(std::span<const Tag> segments);

  // Stays valid while the graph lives.
  std::span<const Tag> neighbours(Tag vertex);
  // Of a segment; 0 for any other vertex.
  double length(Tag vertex);
  // Asked of the model once for each vertex.
  bool is_segment(Tag vertex);
  // What kind of routing object a vertex or its neighbour is.
  RouteKinds route_kind(Tag object) const;
  // The component that an interior segment runs through; null for any other vertex.
  Tag fitting_of(Tag vertex) const;

  // The vertices that a picked object stands for.
  Tags vertices_of(Tag object) const;

 private:
  enum class Kind { kUnknown, kSegment, kControlPoint, kOther };

  struct Vertex {
    SmallVector<Tag, 2> neighbours;  // a segment has two, and so has a control point in a chain
    std::optional<double> length;    // measured when first asked for
    Kind kind = Kind::kUnknown;
    bool explored = false;
  };

  // The vertices met so far. A model's tags lie near each other, so most of them index a table
  // and the rest are hashed. The table is in pages that are made when a tag in them is first met:
  // a graph whose few vertices have tags far apart in a large model costs what it meets, not the
  // span of the model's tags. A record never moves: a walk holds on to the neighbours of one while
  // others are made.
  class Vertices {
   public:
    Vertex& operator[](Tag tag);
    const Vertex* find(Tag tag) const;

   private:
    static constexpr std::size_t kMostIndexed = std::size_t{1} << 22;
    static constexpr Tag kSlack = 4096;  // for the tags of the first vertex's neighbours
    static constexpr unsigned kPageBits = 8;
    static constexpr std::size_t kInPage = std::size_t{1} << kPageBits;

    bool is_indexed(Tag tag) const {
      return has_first_ && tag >= first_ && tag - first_ < kMostIndexed;
    }
    // The place of an indexed tag, null where its page is not made yet.
    std::uint32_t* indexed_place(Tag tag) const {
      const std::size_t at = tag - first_;
      const std::size_t page = at >> kPageBits;
      if (page >= pages_.size() || !pages_[page]) return nullptr;
      return &pages_[page][at & (kInPage - 1)];
    }

    // In chunks of a fixed size, so that a place names its chunk and the record in it at once.
    static constexpr unsigned kChunkBits = 8;
    static constexpr std::uint32_t kInChunk = std::uint32_t{1} << kChunkBits;

    Vertex& record(std::uint32_t place) const {
      return chunks_[(place - 1) >> kChunkBits][(place - 1) & (kInChunk - 1)];
    }
    std::uint32_t add_record();
    void reach_down_to(Tag tag);

    std::vector<std::unique_ptr<Vertex[]>> chunks_;
    std::uint32_t count_ = 0;
    // A record's place plus one, by tag from first_, which is the first tag of a page.
    std::vector<std::unique_ptr<std::uint32_t[]>> pages_;
    Tag first_ = kNullTag;
    bool has_first_ = false;
    std::unordered_map<Tag, std::uint32_t> hashed_;
  };

  void add_component(Tag component);
  void join(Tag first, Tag second);
  const Vertex& explore(Tag vertex);
  Kind kind_of(Tag vertex, Vertex& known);

  Vertices vertices_;
  std::unordered_map<Tag, Tag> fittings_;
};

// The ways from any of `starts` to any of `ends` that pass no vertex twice, shortest first.
std::vector<Tags> shortest_paths(RouteGraph& graph, const Tags& starts, const Tags& ends,
                                 std::size_t most);

}  // namespace host
