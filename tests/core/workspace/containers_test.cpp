/*
 * Tests for three fixed-size containers. IntList is a 1-based list with a capacity limit.
 * ScoredList numbers entries in the order they are added and sorts them stably by score. KeySet is
 * a hash of (key, value) pairs that probes forward from a start slot, wraps at the end of the
 * table, and can mark an entry once. Each test builds its container fresh, several of them on the
 * heap.
 */
#include "core/workspace/containers.h"

#include <gtest/gtest.h>

#include <memory>

namespace qorvel {
namespace {

// Positions run from 1 to count(). Anything outside that range, including 0, reads as -1 rather
// than failing.
TEST(SeqList, GetBeyondCountIsMinusOne) {
    IntList list;
    for (int v : {4, 5, 6}) EXPECT_TRUE(list.add(v));
    EXPECT_EQ(list.get(1), 4);
    EXPECT_EQ(list.get(3), 6);
    EXPECT_EQ(list.get(5), -1);
    EXPECT_EQ(list.get(0), -1);
}

// The values 0 to kSeqListCapacity - 1 fill the list. The refused add must leave both the count
// and the last value untouched.
TEST(SeqList, AddingPastCapacityIsRefused) {
    auto list = std::make_unique<IntList>();
    for (int i = 0; i < kSeqListCapacity; ++i) ASSERT_TRUE(list->add(i));
    EXPECT_FALSE(list->add(-5));
    EXPECT_EQ(list->count(), kSeqListCapacity);
    // The last position holds the last value accepted, kSeqListCapacity - 1, not the refused -5.
    EXPECT_EQ(list->get(kSeqListCapacity), kSeqListCapacity - 1);
}

// Ids are the 1-based add order, so {3, 5, 3} descending gives {2, 1, 3}: id 2 scores highest, and
// the tied ids 1 and 3 keep their add order. The empty case must sort without error and list
// nothing.
struct SortCase {
    std::vector<float> scores;
    bool descending;
    std::vector<int> ids;
};

class SortSeqList : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortSeqList, SortsStablyByScore) {
    auto list = std::make_unique<ScoredList>();
    for (float s : GetParam().scores) list->add(s);
    list->sort(GetParam().descending);
    std::vector<int> ids;
    // Reads positions 1 to count(), collecting each entry's id after the sort.
    for (int k = 1; k <= list->count(); ++k) ids.push_back(list->get(k).id);
    EXPECT_EQ(ids, GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Cases, SortSeqList,
                         ::testing::Values(SortCase{{3.0f, 5.0f, 3.0f}, true, {2, 1, 3}},
                                           SortCase{{3.0f, 5.0f, 3.0f}, false, {1, 3, 2}},
                                           SortCase{{1, 2, 3, 4}, true, {4, 3, 2, 1}},
                                           SortCase{{2, 2, 2}, true, {1, 2, 3}}, SortCase{{}, true, {}}));

// The payload 20 was added second, so it carries id 2 and still rides with that entry once it
// sorts to the top.
TEST(SortSeqList, PayloadTravelsWithItsEntryAndMissingEntryIsDefault) {
    auto list = std::make_unique<ScoredList>();
    list->addWithPayload(10, 1.0f);
    list->addWithPayload(20, 9.0f);
    list->sort(true);
    EXPECT_EQ(list->get(1).payload, 20);
    EXPECT_EQ(list->get(1).id, 2);
    // With two entries, position 3 is out of range and yields the default entry: id -1, score -1,
    // payload 0.
    auto missing = list->get(3);
    EXPECT_EQ(missing.id, -1);
    EXPECT_EQ(missing.score, -1.0f);
    EXPECT_EQ(missing.payload, 0);
}

// find returns 0 for an absent pair, 1 for a present pair and 2 for a marked one. insert refuses a
// repeated pair, and mark refuses an absent or already marked pair. The pairs (5, 100) and (5,
// 200) share a start slot, so the second one lands in the next slot.
TEST(Hash, InsertOnceMarkOnceAndCollisionsProbeForward) {
    auto h = std::make_unique<KeySet>();
    EXPECT_TRUE(h->insert(5, 100));
    EXPECT_FALSE(h->insert(5, 100));
    EXPECT_FALSE(h->mark(5, 200));   // absent
    EXPECT_TRUE(h->insert(5, 200));  // same start, next slot
    int slotA = -1, slotB = -1;
    EXPECT_EQ(h->find(5, 100, &slotA), 1);
    EXPECT_EQ(h->find(5, 200, &slotB), 1);
    EXPECT_EQ(slotB, slotA + 1);
    EXPECT_TRUE(h->mark(5, 100));
    EXPECT_FALSE(h->mark(5, 100));
    EXPECT_EQ(h->find(5, 100), 2);
    h->clear();
    EXPECT_EQ(h->find(5, 100), 0);
}

// Inserting twice at the last start slot sends the second entry past the end and back to slot 0.
// The key last + kHashSlots must start at the same slot as last.
TEST(Hash, StartUsesLow20BitsAndWrapsAround) {
    auto h = std::make_unique<KeySet>();
    const uint32_t last = kHashSlots - 1;
    EXPECT_TRUE(h->insert(last, 1));
    EXPECT_TRUE(h->insert(last, 2));  // wraps to slot 0
    int slot = -1;
    EXPECT_EQ(h->find(last + kHashSlots, 2, &slot), 1);
    EXPECT_EQ(slot, 0);
}

}  // namespace
}  // namespace qorvel
