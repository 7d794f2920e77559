#include "fiscal/common/XmlDocumentText.h"

#include "fiscal/common/TextFile.h"
#include "fiscal/common/XmlEncoding.h"
#include "fiscal/common/XmlPlainForm.h"

std::string PlainXmlOfBytes(std::string bytes)
{
    return PlainXmlForm(XmlBytesToUtf8(std::move(bytes)));
}

std::string PlainXmlOfText(std::u16string_view text)
{
    return PlainXmlForm(XmlTextToUtf8(text));
}

std::string PlainXmlOfFileLines(const std::filesystem::path& file)
{
    // One statement each, so that no text outlives the next.
    std::string text = XmlBytesToUtf8(LoadFileBytes(file));
    text = JoinTextLines(text);
    return PlainXmlForm(std::move(text));
}
