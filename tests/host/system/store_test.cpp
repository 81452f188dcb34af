#include "system/store.h"

#include <gtest/gtest.h>

#include "host/system/errors.h"
#include "host/undo/undo.h"

namespace {

struct Folder : om::Stored<Folder> {};

struct Knot : om::Stored<Knot> {
  explicit Knot(om::Position at = {}) : at{at} {}
  std::optional<om::Position> indexed_position() const override { return at; }
  om::Position at;
};

struct Rope : om::Stored<Rope> {
  Rope(Tag from, Tag to) : from{from}, to{to} {}
  void links(om::Links& links) override {
    links.needs(from);
    links.needs(to);
  }
  Tag from, to;
};

struct Net : om::Stored<Net> {
  Net(Tags ropes, Tag hook) : ropes{std::move(ropes)}, hook{hook} {}
  void links(om::Links& links) override {
    links.uses(ropes);
    links.owns(hook);
  }
  bool is_viable() const override { return !ropes.empty(); }
  Tags ropes;
  Tag hook;
};

// A straight run between two points, found by the box that holds it.
struct Beam : om::Stored<Beam> {
  Beam(om::Position from, om::Position to) : from{from}, to{to} {}
  std::optional<om::Extent> indexed_extent() const override {
    om::Extent extent;
    for (std::size_t axis = 0; axis < 3; ++axis) {
      extent.low[axis] = std::min(from[axis], to[axis]);
      extent.high[axis] = std::max(from[axis], to[axis]);
    }
    return extent;
  }
  om::Position from, to;
};

// An entity whose type follows its state, or an occurrence that stands for one.
struct Sign : om::Stored<Sign> {
  explicit Sign(EntityType type, bool occurrence = false) : type{type}, occurrence{occurrence} {}
  EntityType entity_type() const override { return type; }
  bool is_occurrence() const override { return occurrence; }
  EntityType type;
  bool occurrence;
};

// Watched for revivals by one test alone; the derived class shows that a watch covers it too.
struct Relic : om::Stored<Relic> {};
struct Keepsake : om::Stored<Keepsake, Relic> {};

MarkId set_mark() { return UNDO_KX_set_mark(MarkVisibility::kVisible, "test"); }

class StoreTest : public testing::Test {
 protected:
  const Tag part = om::create(kNullTag, Folder{});
  const Tag a = om::create(part, Knot{{0, 0, 0}});
  const Tag b = om::create(part, Knot{{10, 0, 0}});
  const Tag c = om::create(part, Knot{{20, 0, 0}});
  const Tag hook = om::create(part, Knot{{0, 9, 0}});
  const Tag ab = om::create(part, Rope{a, b});
  const Tag bc = om::create(part, Rope{b, c});
  const Tag net = om::create(part, Net{{ab, bc}, hook});
};

TEST_F(StoreTest, DeletionFollowsLinksAndUndoBringsAllBack) {
  const Tags before = om::objects_in(part);
  const Net* address = om::find<Net>(net);
  const MarkId mark = set_mark();

  om::destroy(a);
  EXPECT_FALSE(om::is_alive(ab));
  EXPECT_EQ(om::read<Net>(net).ropes, Tags{bc});
  EXPECT_EQ(om::referrers<Rope>(b), Tags{bc});
  om::destroy(c);
  EXPECT_EQ(om::objects_in(part), Tags{b});
  EXPECT_TRUE(host::find_dangling_references().empty());
  host::collect_garbage();

  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(om::objects_in(part), before);
  EXPECT_EQ(om::find<Net>(net), address);
  EXPECT_EQ(address->ropes, (Tags{ab, bc}));
  EXPECT_EQ(om::referrers<Rope>(b), (Tags{ab, bc}));
  EXPECT_EQ(om::referrers<Net>(b), Tags{});
}

TEST_F(StoreTest, EntitiesOfATypeFollowEditsDeletionAndUndo) {
  const Tag first = om::create(part, Sign{EntityType::kPoint});
  const Tag line = om::create(part, Sign{EntityType::kLine});
  const Tag second = om::create(part, Sign{EntityType::kPoint});
  om::create(part, Sign{EntityType::kPoint, true});
  EXPECT_EQ(om::objects_of_type(part, EntityType::kPoint), (Tags{first, second}));

  const MarkId mark = set_mark();
  om::destroy(first);
  om::edit<Sign>(second)->type = EntityType::kLine;
  EXPECT_EQ(om::objects_of_type(part, EntityType::kPoint), Tags{});
  EXPECT_EQ(om::objects_of_type(part, EntityType::kLine), (Tags{line, second}));

  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(om::objects_of_type(part, EntityType::kPoint), (Tags{first, second}));
  EXPECT_EQ(om::objects_of_type(part, EntityType::kLine), Tags{line});
  EXPECT_EQ(om::objects_in<Sign>(part), (Tags{first, line, second, second + 1}));
}

// A watch hears of each object of its classes that an undo of its deletion brings back, and of no
// other; an object whose making was undone never comes back.
TEST_F(StoreTest, AWatchHearsOfRevivalsOfItsClassesAlone) {
  static Tags revived;
  static const bool watching = [] {
    host::watch_revivals(om::detail::is_of_class<Relic>, [](Tag tag) { revived.push_back(tag); });
    return true;
  }();
  static_cast<void>(watching);
  revived.clear();
  const MarkId before = set_mark();
  const Tag relic = om::create(part, Relic{});
  const Tag keepsake = om::create(part, Keepsake{});
  const MarkId made = set_mark();
  om::destroy({relic, c, keepsake});
  EXPECT_TRUE(host::may_come_back(relic));
  EXPECT_EQ(revived, Tags{});

  ASSERT_EQ(UNDO_KX_undo_to_mark(made), ErrorCode::kOk);
  std::ranges::sort(revived);
  EXPECT_EQ(revived, (Tags{relic, keepsake}));
  ASSERT_EQ(UNDO_KX_undo_to_mark(before), ErrorCode::kOk);
  EXPECT_FALSE(om::is_alive(relic));
  EXPECT_FALSE(host::may_come_back(relic));
  EXPECT_EQ(revived.size(), 2U);
}

// Deleting the oldest of a class one at a time, while another class of the same folder is asked
// after, leaves each class's list right, and an undo files the deleted back.
TEST_F(StoreTest, ClassesStayListedWhileTheOldestOfOneGoOneByOne) {
  Tags signs;
  for (int i = 0; i < 6; ++i) signs.push_back(om::create(part, Sign{EntityType::kPoint}));
  const Tags knots = om::objects_in<Knot>(part);
  const MarkId mark = set_mark();
  for (std::size_t i = 0; i + 1 < signs.size(); ++i) {
    om::destroy(signs[i]);
    EXPECT_EQ(om::objects_in<Knot>(part), knots);
    EXPECT_EQ(om::objects_in<Sign>(part), Tags(signs.begin() + i + 1, signs.end()));
  }
  om::destroy(signs.back());
  EXPECT_EQ(om::objects_in<Sign>(part), Tags{});
  EXPECT_EQ(om::objects_in<Knot>(part), knots);

  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(om::objects_in<Sign>(part), signs);
  EXPECT_EQ(om::objects_in<Knot>(part), knots);
}

// Those passed over while another class was asked after come back with an undo to a mark between
// the deletions, each once and in order.
TEST_F(StoreTest, TheOldestOfAClassPassedOverComeBackWithAnUndo) {
  Tags signs;
  for (int i = 0; i < 5; ++i) signs.push_back(om::create(part, Sign{EntityType::kPoint}));
  const Tags knots = om::objects_in<Knot>(part);
  om::destroy(signs[0]);
  EXPECT_EQ(om::objects_in<Knot>(part), knots);
  const MarkId mark = set_mark();
  for (std::size_t i = 1; i < 4; ++i) {
    om::destroy(signs[i]);
    EXPECT_EQ(om::objects_in<Knot>(part), knots);
  }

  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(om::objects_in<Knot>(part), knots);
  EXPECT_EQ(om::objects_in<Sign>(part), Tags(signs.begin() + 1, signs.end()));
  om::destroy(signs.back());
  EXPECT_EQ(om::objects_in<Sign>(part), Tags(signs.begin() + 1, signs.end() - 1));
}

// The revision tells an edit that was undone from one that stays.
TEST_F(StoreTest, AMarkCanBeUndoneToAgainAndDroppingOneKeepsItsChanges) {
  const std::uint64_t revision = host::revision_of(a);
  const MarkId outer = set_mark();
  for (const double x : {5.0, 7.0}) {
    const MarkId inner = set_mark();
    om::edit<Knot>(a)->at = {x, 1, 0};  // two edits under one before-image
    om::edit<Knot>(a)->at = {x, 0, 0};
    const Tag added = om::create(part, Knot{{x, 0, 0.4}});
    UNDO_KX_delete_to_mark(inner);
    EXPECT_EQ(om::objects_near<Knot>(part, {x, 0, 0}, 0.5), (Tags{a, added}));
    EXPECT_NE(host::revision_of(a), revision);

    ASSERT_EQ(UNDO_KX_undo_to_mark(outer), ErrorCode::kOk);
    EXPECT_EQ(host::revision_of(a), revision);
    EXPECT_EQ(om::objects_near(part, {x, 0, 0}, 0.5), Tags{});
    EXPECT_EQ(om::objects_near(part, {0, 0, 0}, 1e-3), Tags{a});
    EXPECT_THROW(om::read<Knot>(added), KXS::Error::Severe);
  }
}

TEST_F(StoreTest, ACallbackCanVetoAnUndoWhileItIsRegistered) {
  int record = 1;
  const MarkId mark = set_mark();
  UNDO_save_bytes(record);
  record = 2;
  {
    const Registration veto =
        UNDO_KX_register_misc_cb({.before = [](MarkId) { return ErrorCode::kUndoVetoed; }});
    EXPECT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kUndoVetoed);
    EXPECT_EQ(record, 2);
  }
  EXPECT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(record, 1);
}

// A callback that is kept for the life of the host still hears of every undo.
TEST_F(StoreTest, KeptUndoCallbacksStayAndResetOnesGo) {
  static int kept_calls = 0;
  int dropped_calls = 0;
  UNDO_KX_register_misc_cb({.after = [](MarkId) { ++kept_calls; }}).keep();
  Registration dropped = UNDO_KX_register_misc_cb({.after = [&](MarkId) { ++dropped_calls; }});
  dropped.reset();

  EXPECT_EQ(UNDO_KX_undo_to_mark(set_mark()), ErrorCode::kOk);
  EXPECT_EQ(kept_calls, 1);
  EXPECT_EQ(dropped_calls, 0);
}

TEST_F(StoreTest, MisuseIsReported) {
  EXPECT_THROW(om::read<Rope>(a), KXS::Error::Severe);

  om::destroy(hook);
  om::edit<Net>(net)->hook = hook;
  EXPECT_EQ(host::find_dangling_references().size(), 1u);

  host::fail_nth_change(2);
  om::edit<Knot>(a)->at = {1, 1, 1};
  EXPECT_THROW(om::destroy(b), KXS::Error::Severe);
  EXPECT_TRUE(om::is_alive(b));
}

// A class of its own, made only here; a Loop is a Strand too.
struct Strand : om::Stored<Strand> {
  explicit Strand(Tag to) : to{to} {}
  void links(om::Links& links) override { links.uses(to); }
  Tag to;
};
struct Loop : om::Stored<Loop, Strand> {
  using Stored::Stored;
};

// More referrers than a list keeps in place, of several classes, some of them derived.
TEST_F(StoreTest, ReferrersOfSeveralClassesFollowDeletionAndUndo) {
  Tags strands;
  for (int i = 0; i < 5; ++i) strands.push_back(om::create(part, Strand{a}));
  const Tag loop = om::create(part, Loop{a});
  const Tags ropes = om::referrers<Rope>(a);
  EXPECT_LT(om::find(strands[0]), om::find(strands[1]));  // made one after another, side by side

  Tags all = strands;
  all.push_back(loop);
  EXPECT_EQ(om::referrers<Strand>(a), all);
  EXPECT_EQ(om::referrers<Loop>(a), Tags{loop});
  all.insert(all.begin(), ropes.begin(), ropes.end());
  EXPECT_EQ(om::referrers(a), all);

  const MarkId mark = set_mark();
  om::destroy({strands[1], strands[3], loop});
  EXPECT_EQ(om::referrers<Strand>(a), (Tags{strands[0], strands[2], strands[4]}));
  EXPECT_EQ(om::referrers<Loop>(a), Tags{});
  host::collect_garbage();
  const Tag more = om::create(part, Strand{a});
  EXPECT_EQ(om::referrers<Strand>(a), (Tags{strands[0], strands[2], strands[4], more}));

  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(om::referrers(a), all);
  EXPECT_EQ(om::read<Strand>(strands[3]).to, a);
}

// Names objects in two ways, which an edit may change.
struct Tether : om::Stored<Tether> {
  Tether(Tag used, Tag needed) : used{used}, needed{needed} {}
  void links(om::Links& links) override {
    links.uses(used);
    links.needs(needed);
  }
  Tag used, needed;
};

// An object that needs what dies, through any of its links, dies with it, however an edit changed
// its links since it was made; one that only uses it loses the link.
TEST_F(StoreTest, AReferrerDiesWithWhatItNeedsThroughAnyOfItsLinks) {
  struct Case {
    Tag used, needed;          // as made
    Tag now_used, now_needed;  // after an edit
    bool dies;
  };
  const Case cases[] = {
      {a, a, a, a, true},         {a, kNullTag, a, kNullTag, false}, {a, kNullTag, a, a, true},
      {a, a, a, kNullTag, false}, {a, a, kNullTag, b, false},
  };
  for (const Case& c : cases) {
    const Tag tether = om::create(part, Tether{c.used, c.needed});
    if (c.now_used != c.used || c.now_needed != c.needed) {
      const auto edit = om::edit<Tether>(tether);
      edit->used = c.now_used;
      edit->needed = c.now_needed;
    }
    const bool names_a = c.now_used == a || c.now_needed == a;
    const MarkId mark = set_mark();
    om::destroy(a);
    ASSERT_EQ(om::is_alive(tether), !c.dies) << &c - cases;
    if (!c.dies) {
      EXPECT_EQ(om::read<Tether>(tether).used, kNullTag);
    }

    ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
    EXPECT_EQ(om::referrers<Tether>(a), names_a ? Tags{tether} : Tags{}) << &c - cases;
    om::destroy(tether);
  }
}

// A query of one class reads the index as it stands while objects of other classes have changed,
// and one of a class whose objects, or those of a class derived from it, have changed sees them.
TEST_F(StoreTest, AQueryOfOneClassIsRightWhileObjectsOfOthersHaveChanged) {
  const Tag first = om::create(part, Strand{a});
  const Tag second = om::create(part, Strand{a});
  const Tag loop = om::create(part, Loop{b});
  EXPECT_EQ(om::first_referrer<Rope>(a), ab);

  const MarkId mark = set_mark();
  om::destroy(first);  // dead, and the first of a's strands
  om::edit<Strand>(second)->to = b;
  EXPECT_EQ(om::first_referrer<Rope>(a), ab);
  EXPECT_EQ(om::referrers<Rope>(b), (Tags{ab, bc}));
  EXPECT_EQ(om::referrers<Strand>(b), (Tags{second, loop}));

  om::edit<Loop>(loop)->to = a;  // only a Loop changed, and it is a Strand too
  EXPECT_EQ(om::referrers<Strand>(a), Tags{loop});
  EXPECT_EQ(om::first_referrer<Strand>(b), second);

  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(om::first_referrer<Rope>(a), ab);
  EXPECT_EQ(om::referrers<Strand>(a), (Tags{first, second}));
  EXPECT_EQ(om::referrers<Loop>(b), Tags{loop});
}

TEST_F(StoreTest, AnExtentIsFoundWhereverItReachesAndFollowsEditsAndUndo) {
  const Tag beam = om::create(part, Beam{{0, 0, 0}, {5000, 0, 0}});
  const Tag span = om::create(part, Beam{{-1e7, 0, 0}, {1e7, 0, 0}});  // too long for cells
  const Tag elsewhere = om::create(part, Beam{{0, 9000, 0}, {10, 9000, 0}});
  const auto crossing = [&](om::Position at) { return om::objects_crossing<Beam>(part, at, 1); };

  EXPECT_EQ(crossing({4500, 0, 0}), (Tags{beam, span}));
  EXPECT_EQ(crossing({5, 9000, 0}), (Tags{span, elsewhere}));  // one too long is always a candidate
  EXPECT_EQ(om::objects_crossing<Knot>(part, {4500, 0, 0}, 1), Tags{});

  const MarkId mark = set_mark();
  om::edit<Beam>(beam)->to = {100, 0, 0};
  om::destroy(span);
  EXPECT_EQ(crossing({4500, 0, 0}), Tags{});
  EXPECT_EQ(crossing({50, 0, 0}), Tags{beam});

  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(crossing({4500, 0, 0}), (Tags{beam, span}));
}

}  // namespace
