/*
 * Finds, adds, strips and decodes the XML declaration of fiscal texts. Detection reads only a
 * text's head, and the other functions take as the declaration whatever ExtractXmlDeclaration
 * finds, which is any "<?" to "?>" span.
 */
#include "fiscal/common/DFeUtil.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilStrings.h"

bool DeclaresUtf8Encoding(std::u16string_view s)
{
    const std::u16string head = LowerAZ(s.substr(0, 50));
    // Pos is 1-based with 0 for none, and only the first "utf-8" counts, so one that lies before
    // "encoding" makes the check fail.
    const int encoding = Pos(u"encoding", head);
    return encoding > 0 && Pos(u"utf-8", head) > encoding;
}

std::u16string EncodeXmlAsUtf8(std::u16string_view s)
{
    if (DeclaresUtf8Encoding(s))
        return std::u16string(s);
    std::u16string text(kUtf8XmlDeclaration);
    AppendUtf8Form(text, s);
    return text;
}

std::string Utf8XmlBytes(std::string_view text, TTextEncoding encoding)
{
    const std::string utf8 = encoding == TTextEncoding::Utf8 ? std::string(text) : AnsiBytesToUtf8(text);
    // 50 characters take at most 200 bytes.
    if (DeclaresUtf8Encoding(NativeText(text.substr(0, 200), encoding)))
        return utf8;
    return TextToUtf8Bytes(kUtf8XmlDeclaration) + utf8;
}

std::u16string ExtractXmlDeclaration(std::u16string_view s)
{
    const int start = Pos(u"<?", s);
    // Searching from start + 2 stops "<?>" from ending itself; for "<?x?>" start is 1 and end is
    // 4, so all five characters are taken.
    const int end = start > 0 ? FindFromOffset(u"?>", s, start + 2) : 0;
    if (end == 0)
        return {};
    return std::u16string(s.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(end - start + 2)));
}

std::u16string StripXmlDeclaration(std::u16string_view s, bool all)
{
    const std::u16string declaration = ExtractXmlDeclaration(s);
    // With all set, later copies of the same declaration text are removed too, while other
    // declarations stay.
    return ReplaceOccurrences(s, declaration, u"", {.ReplaceAll = all});
}

std::u16string AddXmlDeclarationIfMissing(std::u16string_view s, std::u16string_view declaration)
{
    if (declaration.starts_with(u"<?") && declaration.ends_with(u"?>") && ExtractXmlDeclaration(s).empty())
        return Concat(declaration, s);
    return std::u16string(s);
}

std::u16string DecodeUtf8XmlText(std::u16string_view s)
{
    if (!DeclaresUtf8Encoding(s))
        return std::u16string(s);
    // Narrowing gives back the file's bytes, which are then decoded as UTF-8.
    return StripXmlDeclaration(Utf8BytesToText(TextToAnsiBytes(s)), false);
}

bool HasSignatureElement(std::u16string_view s)
{
    return FindIgnoringCaseAZ(s, u"<signature") != std::u16string_view::npos;
}
