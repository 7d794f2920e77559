/*
 * Builds the dump text from a stack of path segments. Enter and EnterItem push a segment ("name"
 * or "name[k]"), and Leave pops one. Line joins the non-empty segments with "/", adds "name=" and
 * the escaped value, and appends the line to the text as UTF-8.
 */
#include "dump/DumpWriter.h"

#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilStrings.h"

namespace {

// Control characters and "\" as escapes; every other value is written as read.
std::u16string Escaped(std::u16string_view value)
{
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    std::u16string text;
    text.reserve(value.size());
    for (const char16_t c : value) {
        if (c == u'\\') {
            text += u"\\\\";
        } else if (c < 0x20 || c == 0x7F) {
            text += u"\\x";
            text += kHex[c >> 4];
            text += kHex[c & 0xF];
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

void TDumpWriter::Line(std::u16string_view name, std::u16string_view value)
{
    std::u16string line;
    for (const std::u16string& segment : path_)
        if (!segment.empty())
            line += Concat(segment, u"/");
    line += Concat(name, u"=", Escaped(value), u"\n");
    text_ += TextToUtf8Bytes(line);
}

void TDumpWriter::Enter(std::u16string_view group)
{
    path_.emplace_back(group);
}

void TDumpWriter::EnterItem(std::u16string_view group, int number)
{
    path_.push_back(Concat(group, u"[", IntToText(number), u"]"));
}

void TDumpWriter::Leave()
{
    path_.pop_back();
}
