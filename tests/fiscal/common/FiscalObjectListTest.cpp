/*
 * Tests the list that owns heap items: creating, adding, inserting, replacing, deleting,
 * extracting, reordering and clearing items. A global live counter shows what is freed. Bad
 * indexes raise EListError. FindObject binary-searches only after Sort, and an Add or Insert made
 * since then makes it raise EFiscalException. Copies hold new items down to their sub-groups, and
 * a derived list's Clear override is reached through the base.
 */
#include "fiscal/common/FiscalObjectList.h"

#include <gtest/gtest.h>

namespace {

// Every live TItem and every live TSub adds one, so each item counts two; the tests read it to see
// that the list frees what it owns.
int gLiveItems = 0;

// An item with a sub-group of its own, counting the live instances.
struct TItem {
    struct TSub {
        TSub() { ++gLiveItems; }
        ~TSub() { --gLiveItems; }
        int Value = 0;
    };

    TItem() : Sub(std::make_unique<TSub>()) { ++gLiveItems; }
    explicit TItem(int key) : TItem() { Key = key; }
    // The copy builds its own sub-group first and then copies values into it, so it never shares
    // the source's TSub.
    TItem(const TItem& source) : TItem() { *this = source; }
    // Copies the Sub value into the existing sub-group rather than replacing the pointer, so each
    // item keeps exactly one TSub.
    TItem& operator=(const TItem& source)
    {
        Key = source.Key;
        Sub->Value = source.Sub->Value;
        return *this;
    }
    ~TItem() { --gLiveItems; }

    int Key = 0;
    std::unique_ptr<TSub> Sub;
};

using TItemList = TFiscalObjectList<TItem>;

int ByKey(const TItem& a, const TItem& b)
{
    return a.Key < b.Key ? -1 : a.Key > b.Key ? 1 : 0;
}

// A comparison that answers with any magnitude, as text comparisons do.
int ByKeyScaled(const TItem& a, const TItem& b)
{
    // For keys 1 and 3 this gives -10. The list may rely only on the sign, and FindObjectResults
    // checks that by running every case with both comparisons.
    return (a.Key - b.Key) * 5;
}

TItemList ListOf(std::initializer_list<int> keys)
{
    TItemList list;
    for (const int key : keys)
        list.Add(std::make_unique<TItem>(key));
    return list;
}

} // namespace

TEST(TFiscalObjectList, OwnsItsItemsAndTheirSubGroups)
{
    {
        TItemList list;
        // New and Add() each create one default item, and Add with an item returns its index, 2
        // here. Three items with their sub-groups make six live objects.
        list.New().Key = 1;
        list.Add().Key = 2;
        EXPECT_EQ(list.Add(std::make_unique<TItem>(3)), 2);
        EXPECT_EQ(list.Count(), 3);
        EXPECT_EQ(gLiveItems, 6);
        list.Delete(0);
        EXPECT_EQ(gLiveItems, 4);
        // SetItem frees the item it replaces, so the count stays at 4 with the new one.
        list.SetItem(0, std::make_unique<TItem>(9));
        EXPECT_EQ(gLiveItems, 4);
        EXPECT_EQ(list.ItemAt(0).Key, 9);
        // Extract hands ownership to the caller, so the count is unchanged. The item outlives
        // Clear, leaving 2, and is freed with extracted at the end of the block.
        std::unique_ptr<TItem> extracted = list.Extract(1);
        EXPECT_EQ(extracted->Key, 3);
        EXPECT_EQ(list.Count(), 1);
        EXPECT_EQ(gLiveItems, 4);
        list.Clear();
        EXPECT_EQ(gLiveItems, 2);
        list.New();
    }
    EXPECT_EQ(gLiveItems, 0);
}

TEST(TFiscalObjectList, IndexesOutsideTheListRaise)
{
    TItemList list = ListOf({1, 2});
    // Item indexes run from 0 to Count-1, while Insert also accepts Count to append. A null item
    // is refused.
    EXPECT_THROW(list.ItemAt(2), EListError);
    EXPECT_THROW(list.ItemAt(-1), EListError);
    EXPECT_THROW(list.Delete(5), EListError);
    EXPECT_THROW(list.Insert(3, std::make_unique<TItem>()), EListError);
    EXPECT_THROW(list.Add(nullptr), EListError);
    list.Insert(2, std::make_unique<TItem>(3));
    list.Insert(0, std::make_unique<TItem>(0));
    EXPECT_EQ(list.ItemAt(0).Key, 0);
    EXPECT_EQ(list.ItemAt(3).Key, 3);
}

TEST(TFiscalObjectList, ExchangeAndMoveKeepTheOrder)
{
    TItemList list = ListOf({0, 1, 2, 3});
    // 0 1 2 3 becomes 1 2 0 3 after Move(0, 2), then 3 2 0 1 after Exchange(0, 3), then 3 1 2 0
    // after Move(3, 1).
    list.Move(0, 2);
    list.Exchange(0, 3);
    list.Move(3, 1);
    std::vector<int> keys;
    for (int i = 0; i < list.Count(); ++i)
        keys.push_back(list.ItemAt(i).Key);
    EXPECT_EQ(keys, (std::vector{3, 1, 2, 0}));
}

TEST(TFiscalObjectList, FindObjectNeedsASortSinceTheLastAddOrInsert)
{
    TItemList list = ListOf({3, 1, 2});
    const TItem two(2);
    EXPECT_THROW(list.FindObject(two, ByKey, false), EFiscalException);
    list.Sort(ByKey);
    EXPECT_EQ(list.FindObject(two, ByKey, false), 1);
    list.Add(std::make_unique<TItem>(4));
    try {
        list.FindObject(two, ByKey, false);
        ADD_FAILURE() << "no error";
    } catch (const EFiscalException& error) {
        EXPECT_EQ(error.Message(), u"Lista de Objetos não foi ordenada por chamada ao método \"Sort\"");
    }
    list.Sort(ByKey);
    // Deleting, and an Exchange or Move of an index with itself, leave the list counted as sorted;
    // Insert, like Add, does not.
    list.Delete(3);
    list.Exchange(0, 0);
    list.Move(1, 1);
    EXPECT_EQ(list.FindObject(two, ByKey, false), 1);
    list.Insert(0, std::make_unique<TItem>(0));
    EXPECT_THROW(list.FindObject(two, ByKey, false), EFiscalException);
}

TEST(TFiscalObjectList, FindObjectResults)
{
    TItemList list = ListOf({5, 1, 3, 3, 3, 7});
    list.Sort(ByKey);  // 1 3 3 3 5 7
    struct Case { int key; bool nearest; int expected; };
    // A match returns the first of the equal keys, index 1 for the three 3s. With nearest, a
    // missing key gives its insertion point: 6, past the end, for 9, and 4 for 4. Without nearest
    // it gives -1.
    const Case cases[] = {
        {3, false, 1}, {1, false, 0}, {7, false, 5}, {9, false, -1}, {9, true, 6},
        {0, false, -1}, {0, true, 0}, {4, false, -1}, {4, true, 4},
    };
    for (const auto compare : {&ByKey, &ByKeyScaled})
        for (const Case& c : cases)
            EXPECT_EQ(list.FindObject(TItem(c.key), compare, c.nearest), c.expected) << c.key;

    TItemList empty;
    // On an empty sorted list a miss is -1, or 0 as the insertion point.
    empty.Sort(ByKey);
    EXPECT_EQ(empty.FindObject(TItem(1), ByKey, false), -1);
    EXPECT_EQ(empty.FindObject(TItem(1), ByKey, true), 0);
}

TEST(TFiscalObjectList, ACopyHoldsCopiesOfTheItemsInNewItems)
{
    TItemList source = ListOf({2, 1});
    source.ItemAt(0).Sub->Value = 20;
    source.Sort(ByKey);  // 1 2
    {
        TItemList target = ListOf({9, 9, 9});
        // Assignment frees target's three items and fills it with copies of source's items in
        // order.
        target = source;
        const TItemList constructed(source);
        EXPECT_EQ(gLiveItems, 3 * 2 * 2);  // three lists of two items with a sub-group each
        for (const TItemList* copy : {&std::as_const(target), &constructed}) {
            ASSERT_EQ(copy->Count(), 2);
            EXPECT_EQ(copy->ItemAt(0).Key, 1);
            EXPECT_EQ(copy->ItemAt(1).Key, 2);
            EXPECT_EQ(copy->ItemAt(1).Sub->Value, 20);
            EXPECT_NE(&copy->ItemAt(1), &source.ItemAt(1));
            EXPECT_NE(copy->ItemAt(1).Sub.get(), source.ItemAt(1).Sub.get());
            // Items are added to a copy, so it is not sorted.
            EXPECT_THROW(copy->FindObject(TItem(1), ByKey, false), EFiscalException);
        }
        const TItemList& same = target;
        // Self-assignment keeps both items instead of clearing them first.
        target = same;
        EXPECT_EQ(target.Count(), 2);
        target.ItemAt(0).Sub->Value = 5;
        // The copies' sub-groups are separate, so changing the copy's leaves the source's at 0.
        EXPECT_EQ(source.ItemAt(0).Sub->Value, 0);
    }
    EXPECT_EQ(gLiveItems, 2 * 2);
    // Copying does not change the source's sorted state, so the source can still be searched.
    EXPECT_EQ(source.FindObject(TItem(2), ByKey, false), 1);
}

TEST(TFiscalObjectList, AListWithAValueOfItsOwnClearsAndCopiesIt)
{
    // Clear is virtual, so clearing through a base reference also resets Change, while copying
    // keeps Change at 7.
    struct TPayments : TFiscalObjectList<TItem> {
        int Change = 7;
        void Clear() override
        {
            TFiscalObjectList<TItem>::Clear();
            Change = 0;
        }
    };
    TPayments payments;
    payments.New().Key = 3;
    const TPayments copy = payments;
    EXPECT_EQ(copy.Change, 7);
    EXPECT_EQ(copy.ItemAt(0).Key, 3);
    TFiscalObjectList<TItem>& base = payments;
    base.Clear();
    EXPECT_EQ(payments.Change, 0);
    EXPECT_EQ(payments.Count(), 0);
    EXPECT_EQ(copy.Count(), 1);
}
