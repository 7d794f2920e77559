// Bytes as the text of an NF-e file, loaded as the recogniser loads it: the
// load ends as a result or a fiscal error, and a load that ends well holds
// one document per piece the splitter cuts.
#include "fiscal/common/CodePage.h"
#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/common/DocumentPieces.h"
#include "fiscal/nfe/NFeHolder.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TNFeHolder holder;
    TNotasFiscais& notas = holder.NotasFiscais();
    const std::u16string text = AnsiBytesToText(std::string_view(reinterpret_cast<const char*>(data), size));
    notas.Clear();
    if (!ReadsOrRaisesAFiscalError([&] { notas.LoadFromString(text); }))
        return 0;
    const TXmlText cut = PlainXmlOfText(text);
    TDocumentPieces pieces(cut.Bytes, NotaFiscal::Kind, cut.Encoding);
    int documents = 0;
    while (pieces.Next())
        ++documents;
    FuzzCheck(notas.Count() == documents, "one document per piece");
    return 0;
}
