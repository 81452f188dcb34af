// The objects selected in the routing object selection dialog, with the last action on them.
#pragma once

#include <cstddef>
#include <span>

#include "host/part/scope.h"
#include "host/system/tag_table.h"
#include "host/ui/selection.h"

// Whether the stock of selected segments may still show the highlight.
enum class StockHighlight { kOn, kOff };

// The stock on those of `objects` that are segments, each once.
Tags stock_on_segments(std::span<const Tag> objects);

// Keeps the highlight in step with the list. Only changes are remembered, so that a pick costs the
// same however much is selected.
class TrackedSelection {
 public:
  // Objects in the order in which they came, each once: only their tags, as a pick may bring the
  // whole model. While they come in order of tag, as selecting all brings them, the list alone is
  // kept and searched; the table of places is made when one comes out of order or leaves.
  class Moved {
   public:
    bool empty() const { return is_indexed_ ? places_.empty() : order_.empty(); }
    // False when it was there already.
    bool add(Tag object);
    // False when it was not there.
    bool remove(Tag object);
    Tags tags() const;
    // Makes room for `count` more, so that a gesture over many grows the list once.
    void reserve_more(std::size_t count);

   private:
    void index();

    Tags order_;  // the null tag where one was removed; ascending, with none, until indexed
    host::TagTable places_;
    bool is_indexed_ = false;
  };

  struct Change {
    Moved added;
    Moved removed;

    bool empty() const { return added.empty() && removed.empty(); }
  };

  struct Snapshot {
    SEL_list_s list;
    Change current;
    Change last;
  };

  explicit TrackedSelection(SEL_list_s& list) : list_{list} {}

  const SEL_list_s& list() const { return list_; }
  // The stock on the selected segments, each once.
  Tags stock_on_selected_segments() const;

  void add(std::span<const Tag> objects);
  // Of objects that are highlighted already; answers those that were not selected before.
  Tags add_shown(std::span<const Tag> objects);
  void remove(std::span<const Tag> objects);
  // Takes note of what the host has done to the list.
  void note(const SelectionEvent& event);
  // Forgets the last action too. The stock of the selected segments loses its highlight unless
  // it has lost it already.
  void clear(StockHighlight stock = StockHighlight::kOn);

  // Makes all changes since the previous call the last action.
  void end_action() { last_ = std::exchange(current_, {}); }
  const Change& last_action() const { return last_; }
  void take_back_last_action();

  // The selection as objects of the work part, in order of tag: a body or a feature stands for its
  // stock. What lies outside the scope is deselected.
  Tags collect(Scope scope) { return collect(scope, Collected::kAll); }
  // The same, but only the segments: what the stock on the selection is found from.
  Tags collect_segments(Scope scope) { return collect(scope, Collected::kSegments); }

  Snapshot save() const { return {list_, current_, last_}; }
  void restore(Snapshot snapshot);

 private:
  enum class Collected { kAll, kSegments };

  Tags collect(Scope scope, Collected collected);

  SEL_list_s& list_;
  Change current_;
  Change last_;
};
