/*
 * Checks a string-keyed list that keeps insertion order, allows repeated keys and finds entries by
 * key or by position. The plain list is driven with borrowed or null pointers, first in small
 * steps and then at sizes where growth and removals matter. The owning variant is then checked for
 * destroying each object exactly once and for joining a second list onto its end. Generated keys
 * are passed as temporaries, so lookups succeed only if the list holds its own copy of the text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/HashedList.h"

namespace kinshade {
namespace {

TEST(HashedList, KeepsOrderAndRepeatsAndFindsTheFirstLiveEntry) {
    // These live on the stack, so the plain list must never delete what it is given.
    int a = 1, b = 2, c = 3;
    THashedStringList<int> list;
    list.Append("I1", &a);
    list.Append("I2", &b);
    list.Append("I1", &c);
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.Find("I1"), &a);
    EXPECT_EQ(list.Find("i1"), nullptr) << "lookups are case-sensitive";
    EXPECT_EQ(list.Find("I"), nullptr) << "lookups match the whole key";
    EXPECT_TRUE(list.Repeated(0) && list.Repeated(2)) << "both entries of a repeated key know it";
    EXPECT_FALSE(list.Repeated(1));

    ASSERT_TRUE(list.RemoveFirst("I1"));
    EXPECT_EQ(list.Find("I1"), &c) << "the repeated key is found once the first is gone";
    ASSERT_TRUE(list.RemoveFirst("I1"));
    EXPECT_FALSE(list.Contains("I1"));
    EXPECT_FALSE(list.RemoveFirst("I1"));
    EXPECT_EQ(list.Count(), 1u);

    // A key appended again after removal goes to the end and does not regain its old place, hence
    // I2 before I1.
    list.Append("I1", &a);
    std::string order;
    list.ForEach([&](const std::string& key, int*) { order += key + ","; });
    EXPECT_EQ(order, "I2,I1,");
}

std::string Key(int number) {
    std::string key = "K";
    key += std::to_string(number);
    return key;
}

TEST(HashedList, InterleavedAppendsRemovalsAndLookupsStayConsistent) {
    THashedStringList<void> list;
    // Each of the 5000 keys is appended four times. The 6667 removals all hit a live entry, which
    // leaves 13333.
    for (int i = 0; i < 20000; ++i) {
        list.Append(Key(i % 5000), nullptr);
        if (i % 3 == 0) {
            list.RemoveFirst(Key((i / 3) % 5000));
        }
        // A removal round may take out the key just appended: i = 0 appends K0 and removes it at
        // once.
        ASSERT_TRUE(list.Contains(Key(i % 5000)) || i % 3 == 0);
    }
    size_t live = 0;
    list.ForEach([&](const std::string& key, void*) {
        ++live;
        EXPECT_TRUE(list.Contains(key));
    });
    EXPECT_EQ(live, list.Count());
}

// Past a reserved size and over several storage blocks: every key found at its position, and
// entries never move (the wizard keeps references to keys while lists grow).
TEST(HashedList, LargeReservedListsFindEveryKeyAndKeepEntriesInPlace) {
    THashedStringList<void> list;
    list.Reserve(50000);
    list.Append(Key(0), nullptr);
    const auto* first = &list.Key(0);
    const int count = 150000;
    for (int i = 1; i < count; ++i) {
        // The key is not in the list yet. Prefetching it must add nothing, or the positions
        // checked below would shift.
        list.Prefetch(Key(i));
        list.Append(Key(i), nullptr);
        // Looks up an older entry while the list grows: at i = 7, K3 must still be at position 3.
        ASSERT_EQ(list.IndexOf(Key(i / 2)), i / 2);
    }
    list.Reserve(10);  // never shrinks
    for (int i = 0; i < count; i += 997) {
        EXPECT_EQ(list.IndexOf(Key(i)), i);
        EXPECT_EQ(list.Key(static_cast<size_t>(i)), Key(i));
    }
    EXPECT_EQ(&list.Key(0), first);
    EXPECT_FALSE(list.Contains(Key(count)));
}

TEST(HashedList, OwningListReleasesItsObjects) {
    // A leaked object leaves the counter above zero, and one destroyed twice takes it below.
    struct Counted {
        int* alive;
        explicit Counted(int* a) : alive(a) { ++*alive; }
        ~Counted() { --*alive; }
    };
    int alive = 0;
    {
        OwningHashedList<Counted> list;
        list.Append("a", new Counted(&alive));
        list.Append("b", new Counted(&alive));
        list.Clear();
        EXPECT_EQ(alive, 0);
        // Left in place so that the list's destructor, not Clear, has to release it.
        list.Append("c", new Counted(&alive));
    }
    EXPECT_EQ(alive, 0);

    // Objects made in the list's own storage, mixed with handed-in ones, across storage blocks.
    {
        OwningHashedList<Counted> list;
        for (int i = 0; i < 300000; ++i) {
            if (i % 1000 == 0) {
                list.Append(Key(i), new Counted(&alive));
            } else {
                list.Emplace(Key(i), &alive);
            }
        }
        EXPECT_EQ(alive, 300000);
        EXPECT_EQ(list.Find(Key(123456))->alive, &alive);
        list.Clear();
        EXPECT_EQ(alive, 0);
        list.Emplace("again", &alive);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

// A later list joined on: its keys (short ones and long ones alike) and objects move over in
// order, and a key both lists hold refuses the join.
TEST(HashedList, TakeAllJoinsALaterListUnlessAKeyRepeats) {
    const std::string longKey = "I" + std::string(40, '7');
    OwningHashedList<int> list;
    list.Emplace("I1", 1);
    auto later = std::make_unique<OwningHashedList<int>>();
    later->Emplace(longKey, 2);
    later->Emplace("I3", 3);
    // A repeat within the joined list is allowed; only a key present in both lists blocks the
    // join.
    later->Emplace(longKey, 4);
    ASSERT_TRUE(list.TakeAll(std::move(later)));
    ASSERT_EQ(list.Count(), 4u);
    EXPECT_EQ(list.Key(1), longKey);
    EXPECT_EQ(list.Key(3), longKey);
    // The first of the two entries wins, so 2 and not 4.
    EXPECT_EQ(*list.Find(longKey), 2);
    EXPECT_EQ(*list.Find("I3"), 3);
    EXPECT_TRUE(list.Repeated(1) && list.Repeated(3));

    auto clashing = std::make_unique<OwningHashedList<int>>();
    clashing->Emplace("I5", 5);
    // I5 is new to the list, so this key alone causes the refusal.
    clashing->Emplace(longKey, 6);
    EXPECT_FALSE(list.TakeAll(std::move(clashing)));
}

}  // namespace
}  // namespace kinshade
