// Bytes as the text of a CT-e file, loaded as the recogniser loads it: the
// load ends as a result or a fiscal error, and a load that ends well holds
// one document per piece the splitter cuts.
#include "fiscal/common/CodePage.h"
#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/common/DocumentPieces.h"
#include "fiscal/cte/CTeHolder.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TCTeHolder holder;
    TConhecimentos& conhecimentos = holder.Conhecimentos();
    const std::u16string text = AnsiBytesToText(std::string_view(reinterpret_cast<const char*>(data), size));
    conhecimentos.Clear();
    if (!ReadsOrRaisesAFiscalError([&] { conhecimentos.LoadFromString(text); }))
        return 0;
    const TXmlText cut = PlainXmlOfText(text);
    TDocumentPieces pieces(cut.Bytes, Conhecimento::Kind, cut.Encoding);
    int documents = 0;
    while (pieces.Next())
        ++documents;
    FuzzCheck(conhecimentos.Count() == documents, "one document per piece");
    return 0;
}
