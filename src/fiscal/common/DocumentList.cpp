#include "fiscal/common/DocumentList.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/DocumentPieces.h"
#include "fiscal/common/TextFile.h"

std::u16string LoadDocumentFileText(const std::filesystem::path& file, const TDocumentKind& kind)
{
    std::u16string text = AnsiBytesToText(LoadFileBytes(file));
    if (kind.AddsUtf8Declaration)
        text = AddXmlDeclarationIfMissing(text, kUtf8XmlDeclaration);
    return text;
}

std::string DocumentListText(std::u16string_view text)
{
    return TextToAnsiBytes(DecodeUtf8XmlText(text));
}

void ForEachDocumentPiece(std::string_view text, const TDocumentKind& kind,
                          const std::function<void(std::u16string_view)>& add)
{
    TDocumentPieces pieces(text, kind);
    while (const auto piece = pieces.Next())
        add(AnsiBytesToText(*piece));
}
