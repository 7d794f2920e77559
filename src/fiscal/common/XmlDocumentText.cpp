/*
 * Turns a document's bytes, native text or file into 8-bit text through XmlBytesToText or
 * XmlTextOf, then into its plain form through PlainXmlForm; the file readers join lines as CR LF
 * after decoding.
 */
#include "fiscal/common/XmlDocumentText.h"

#include "fiscal/common/TextFile.h"
#include "fiscal/common/XmlPlainForm.h"

TXmlText PlainXmlOfBytes(std::string bytes)
{
    return PlainXmlForm(XmlBytesToText(std::move(bytes)));
}

TXmlText PlainXmlOfText(std::u16string_view text)
{
    return PlainXmlForm(XmlTextOf(text));
}

TXmlText XmlFileLines(const std::filesystem::path& file)
{
    // One statement each, so that no text outlives the next.
    TXmlText text = XmlBytesToText(LoadFileBytes(file));
    text.Bytes = JoinTextLines(text.Bytes);
    return text;
}

TXmlText PlainXmlOfFileLines(const std::filesystem::path& file)
{
    return PlainXmlForm(XmlFileLines(file));
}
