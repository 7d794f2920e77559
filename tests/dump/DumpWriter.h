#pragma once

#include "fiscal/common/FieldTable.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Writes a model as stable text, one "path/tag=value" line per field, with
// paths named like the XML and list items numbered from 1.
class TDumpWriter {
public:
    // The text so far, in UTF-8; control characters and "\" are escaped.
    const std::string& Text() const { return text_; }

    void Line(std::u16string_view name, std::u16string_view value);

    // The table's fields that the version carries, under the group's name.
    template <class G>
    void Fields(std::u16string_view group, FieldTable<G> table, const G& values, double version = 0)
    {
        Enter(group);
        for (const FieldEntry<G>& entry : table)
            if (entry.InVersion(version))
                Line(entry.Tag, entry.Text(values));
        Leave();
    }
    template <class G, std::size_t N>
    void Fields(std::u16string_view group, const std::array<FieldEntry<G>, N>& table, const G& values,
                double version = 0)
    {
        Fields(group, FieldTable<G>(table), values, version);
    }

    // Each item of a list (Count, ItemAt) under name[k], written by dumpItem(writer, item).
    template <class L, class F>
    void List(std::u16string_view name, const L& list, F dumpItem)
    {
        for (int i = 0; i < list.Count(); ++i) {
            EnterItem(name, i + 1);
            dumpItem(*this, list.ItemAt(i));
            Leave();
        }
    }

    // Each item of a list whose items are the table's fields alone.
    template <class L, class G, std::size_t N>
    void FieldList(std::u16string_view name, const L& list, const std::array<FieldEntry<G>, N>& table,
                   double version = 0)
    {
        List(name, list, [&](TDumpWriter& item, const G& values) { item.Fields({}, table, values, version); });
    }

    // Lines written between Enter and Leave lie under the group's name; an
    // empty name adds nothing.
    void Enter(std::u16string_view group);
    void EnterItem(std::u16string_view group, int number);
    void Leave();

private:
    std::vector<std::u16string> path_;
    std::string text_;
};

// Enters a group for the life of the scope.
class TDumpGroup {
public:
    TDumpGroup(TDumpWriter& writer, std::u16string_view group) : writer_(writer) { writer_.Enter(group); }
    ~TDumpGroup() { writer_.Leave(); }
    TDumpGroup(const TDumpGroup&) = delete;
    TDumpGroup& operator=(const TDumpGroup&) = delete;

private:
    TDumpWriter& writer_;
};
