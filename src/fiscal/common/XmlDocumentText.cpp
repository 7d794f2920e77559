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
    return PlainXmlForm(JoinTextLines(XmlBytesToUtf8(LoadFileBytes(file))));
}
