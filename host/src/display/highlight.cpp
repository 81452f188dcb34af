// The highlighted objects.
#include "host/display/highlight.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "display/screen.h"
#include "host/part/occurrences.h"
#include "host/system/objects.h"

namespace {

// One bit for each tag, as tags are dense and a command may highlight the whole model: objects
// that lie side by side in the store share a word, and a walk gives them in order of tag.
class TagBits {
 public:
  bool empty() const { return count_ == 0; }

  // False when the tag was there already.
  bool insert(Tag tag) {
    const std::size_t word = tag / kBits;
    if (word >= words_.size()) words_.resize(std::max(word + 1, 2 * words_.size()));
    const std::uint64_t bit = std::uint64_t{1} << (tag % kBits);
    if (words_[word] & bit) return false;
    words_[word] |= bit;
    ++count_;
    return true;
  }

  // False when the tag was not there.
  bool erase(Tag tag) {
    const std::size_t word = tag / kBits;
    const std::uint64_t bit = std::uint64_t{1} << (tag % kBits);
    if (word >= words_.size() || !(words_[word] & bit)) return false;
    words_[word] &= ~bit;
    --count_;
    return true;
  }

  void clear() {
    words_.clear();
    count_ = 0;
  }

  // The tags of either, in order, each once.
  friend Tags either(const TagBits& first, const TagBits& second) {
    Tags tags;
    const std::size_t words = std::max(first.words_.size(), second.words_.size());
    for (std::size_t at = 0; at < words; ++at) {
      std::uint64_t word = first.word(at) | second.word(at);
      for (; word != 0; word &= word - 1) {
        tags.push_back(static_cast<Tag>(at * kBits + std::countr_zero(word)));
      }
    }
    return tags;
  }

 private:
  static constexpr std::size_t kBits = 64;

  std::uint64_t word(std::size_t at) const { return at < words_.size() ? words_[at] : 0; }

  std::vector<std::uint64_t> words_;
  std::size_t count_ = 0;
};

TagBits highlighted;
TagBits drawn_highlighted;

void add_to(TagBits& shown, Tag object) {
  static_cast<void>(om::read(object));  // raises for a dead tag, and reads only the store's table
  if (shown.insert(object)) host::display_changed();
}

}  // namespace

void DSS_HILT_highlight_object(Tag object) { add_to(highlighted, object); }

void DSS_HILT_unhighlight_object(Tag object) {
  const bool was_highlighted = highlighted.erase(object);
  if (drawn_highlighted.erase(object) || was_highlighted) host::display_changed();
}

void DSS_ATTN_clear_all() {
  if (highlighted.empty() && drawn_highlighted.empty()) return;
  highlighted.clear();
  drawn_highlighted.clear();
  host::display_changed();
}

void DSS_HILT_hilight_in_display(Tag object) { add_to(drawn_highlighted, object); }

void OCC_highlight_component(Tag component, bool on) {
  const Tags shown =
      OCC_is_instance(component) ? OCC_ask_part_occs_of_instance(component) : Tags{component};
  std::ranges::for_each(shown, on ? DSS_HILT_highlight_object : DSS_HILT_unhighlight_object);
}

Colour DSS_HILT_ask_pre_sel_color() { return Colour::kPreselection; }

Tags host::highlighted_objects() {
  Tags objects = either(highlighted, drawn_highlighted);
  std::erase_if(objects, [](Tag object) { return !om::is_alive(object); });
  return objects;
}

void host::wipe_drawn_highlight(Tag object) {
  if (object == kNullTag) drawn_highlighted.clear();
  drawn_highlighted.erase(object);
}
