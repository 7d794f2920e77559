#pragma once

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr std::u16string_view kListNotSortedMessage =
    u"Lista de Objetos não foi ordenada por chamada ao método \"Sort\"";

// The owning list behind every repeated group of the document models: it frees
// each item removed from it, replaced in it or left in it when it is cleared
// or destroyed. Indexes count from 0; an index outside the list raises
// EListError. The ordered lookup FindObject may be used only after Sort and
// until the next Add or Insert.
//
// A copy is deep: each item is copied into a new item of the copy, in order,
// and the source keeps its own. So a model whose groups are members and whose
// repeated groups are these lists copies whole with its defaulted copy.
template <class T>
class TFiscalObjectList {
public:
    // A comparison of two items: negative, zero or positive.
    using TCompare = std::function<int(const T&, const T&)>;

    TFiscalObjectList() = default;
    virtual ~TFiscalObjectList() = default;
    TFiscalObjectList(const TFiscalObjectList& source)
        requires std::copy_constructible<T>
        : items_(CopyOf(source.items_))
    {
    }
    // Replaces the items by copies of the source's; a copy is not sorted.
    TFiscalObjectList& operator=(const TFiscalObjectList& source)
        requires std::copy_constructible<T>
    {
        if (&source != this) {
            items_ = CopyOf(source.items_);
            fIsSorted = false;
        }
        return *this;
    }
    TFiscalObjectList(TFiscalObjectList&&) noexcept = default;
    TFiscalObjectList& operator=(TFiscalObjectList&&) noexcept = default;

    // Creates an item with its own constructor, appends it and returns it.
    T& New()
    {
        Add(std::make_unique<T>());
        return *items_.back();
    }
    T& Add() { return New(); }

    // Appends an item and returns its index.
    int Add(std::unique_ptr<T> item)
    {
        items_.push_back(NotEmpty(std::move(item)));
        fIsSorted = false;
        return Count() - 1;
    }

    void Insert(int index, std::unique_ptr<T> item)
    {
        CheckIndex(index, Count() + 1);
        items_.insert(items_.begin() + index, NotEmpty(std::move(item)));
        fIsSorted = false;
    }

    T& ItemAt(int index) { return *items_[Checked(index)]; }
    const T& ItemAt(int index) const { return *items_[Checked(index)]; }

    // Replaces the item at the index, freeing the former one.
    void SetItem(int index, std::unique_ptr<T> item) { items_[Checked(index)] = NotEmpty(std::move(item)); }

    int Count() const { return static_cast<int>(items_.size()); }

    virtual void Clear() { items_.clear(); }

    void Delete(int index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Checked(index))); }

    // Removes the item without freeing it.
    std::unique_ptr<T> Extract(int index)
    {
        std::unique_ptr<T> item = std::move(items_[Checked(index)]);
        items_.erase(items_.begin() + index);
        return item;
    }

    void Exchange(int first, int second) { std::swap(items_[Checked(first)], items_[Checked(second)]); }

    void Move(int currentIndex, int newIndex)
    {
        const auto from = items_.begin() + static_cast<std::ptrdiff_t>(Checked(currentIndex));
        const auto to = items_.begin() + static_cast<std::ptrdiff_t>(Checked(newIndex));
        if (from < to)
            std::rotate(from, from + 1, to + 1);
        else
            std::rotate(to, from, from + 1);
    }

    void Sort(const TCompare& compare)
    {
        std::stable_sort(items_.begin(), items_.end(),
                         [&compare](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
                             return compare(*a, *b) < 0;
                         });
        fIsSorted = true;
    }

    // Binary search: the index of the first item that compares equal to item
    // (item is the comparer's first argument), else -1, or with nearest the
    // index where the item would be inserted. Raises unless the list is sorted.
    int FindObject(const T& item, const TCompare& comparer, bool nearest) const
    {
        if (!fIsSorted)
            throw EFiscalException(std::u16string(kListNotSortedMessage));
        int low = 0;
        int high = Count() - 1;
        int found = -1;
        while (found == -1 && high >= low) {
            const int mid = (low + high) / 2;
            const int order = comparer(item, *items_[static_cast<std::size_t>(mid)]);
            if (order < 0) {
                high = mid - 1;
            } else if (order > 0) {
                low = mid + 1;
            } else {
                found = mid;
                while (found > low && comparer(item, *items_[static_cast<std::size_t>(found) - 1]) == 0)
                    --found;
            }
        }
        return found == -1 && nearest ? low : found;
    }

    bool IsSorted() const { return fIsSorted; }

private:
    static std::vector<std::unique_ptr<T>> CopyOf(const std::vector<std::unique_ptr<T>>& items)
    {
        std::vector<std::unique_ptr<T>> copy;
        copy.reserve(items.size());
        for (const std::unique_ptr<T>& item : items)
            copy.push_back(std::make_unique<T>(*item));
        return copy;
    }

    static void CheckIndex(int index, int limit)
    {
        if (index < 0 || index >= limit)
            throw EListError(Concat(u"List index out of bounds (", IntToText(index), u")"));
    }

    std::size_t Checked(int index) const
    {
        CheckIndex(index, Count());
        return static_cast<std::size_t>(index);
    }

    static std::unique_ptr<T> NotEmpty(std::unique_ptr<T> item)
    {
        if (!item)
            throw EListError(u"A list item cannot be empty");
        return item;
    }

    std::vector<std::unique_ptr<T>> items_;
    bool fIsSorted = false;
};
