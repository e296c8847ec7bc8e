#include <gtest/gtest.h>

#include <string>

#include "platform/HashedList.h"

namespace kinshade {
namespace {

TEST(HashedList, KeepsOrderAndRepeatsAndFindsTheFirstLiveEntry) {
    int a = 1, b = 2, c = 3;
    THashedStringList<int> list;
    list.Append("I1", &a);
    list.Append("I2", &b);
    list.Append("I1", &c);
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.Find("I1"), &a);
    EXPECT_EQ(list.Find("i1"), nullptr) << "lookups are case-sensitive";
    EXPECT_EQ(list.Find("I"), nullptr) << "lookups match the whole key";

    ASSERT_TRUE(list.RemoveFirst("I1"));
    EXPECT_EQ(list.Find("I1"), &c) << "the repeated key is found once the first is gone";
    ASSERT_TRUE(list.RemoveFirst("I1"));
    EXPECT_FALSE(list.Contains("I1"));
    EXPECT_FALSE(list.RemoveFirst("I1"));
    EXPECT_EQ(list.Count(), 1u);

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
    for (int i = 0; i < 20000; ++i) {
        list.Append(Key(i % 5000), nullptr);
        if (i % 3 == 0) {
            list.RemoveFirst(Key((i / 3) % 5000));
        }
        ASSERT_TRUE(list.Contains(Key(i % 5000)) || i % 3 == 0);
    }
    size_t live = 0;
    list.ForEach([&](const std::string& key, void*) {
        ++live;
        EXPECT_TRUE(list.Contains(key));
    });
    EXPECT_EQ(live, list.Count());
}

TEST(HashedList, OwningListReleasesItsObjects) {
    struct Counted {
        int* alive;
        explicit Counted(int* a) : alive(a) { ++*alive; }
        ~Counted() { --*alive; }
    };
    int alive = 0;
    {
        TOwningHashedList<Counted> list;
        list.Append("a", new Counted(&alive));
        list.Append("b", new Counted(&alive));
        list.Clear();
        EXPECT_EQ(alive, 0);
        list.Append("c", new Counted(&alive));
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace kinshade
