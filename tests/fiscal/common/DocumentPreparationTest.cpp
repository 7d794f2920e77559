#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/DocumentList.h"
#include "fiscal/common/FiscalDocument.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/TextFile.h"
#include "fiscal/nfe/NFeNotasFiscais.h"
#include "PlainPreparation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

class TDocumentUnderTest : public TFiscalDocument {
public:
    using TFiscalDocument::PrepareForReading;
};

// Random texts full of entities, declarations and bytes that are, or are
// not, UTF-8.
class RandomTexts {
public:
    std::string Next()
    {
        static const std::string_view pieces[] = {
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
            "<?", "?>", "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">",
            " xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "</NFe>", "<nfeProc>", "</nfeProc>", "<a>", "</a>",
            "&amp;", "&lt;", "&gt;", "&quot;", "&#39;",
            "&apos;", "&atilde;", "&Ccedil;", "&eacute", "amp;", "&", ";", "x", " ", "\r\n",
            "\xC3\xA9", "\xE9", "\xC3", "\x80", "\xF0\x9F\x98\x80", "\xE4\xB8\xAD", "encoding=\"utf-8\"",
        };
        std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
        std::string text;
        for (int n = std::uniform_int_distribution<int>(0, 30)(FRandom); n > 0; --n)
            text += pieces[pick(FRandom)];
        return text;
    }

private:
    std::mt19937 FRandom{20261212};
};

} // namespace

// The text a reader reads: the plain steps are narrowing, replacing the
// entities one after another, and removing the namespace declaration.
TEST(DocumentPreparation, GivesWhatThePlainStepsGiveOnRandomTexts)
{
    auto plain = [](const std::u16string& document) {
        return ReplaceAllIfPresent(PlainEntityTranslation(TextToAnsiBytes(document), DeclaresUtf8Encoding(document)),
                                   NotaFiscal::Kind.NamespaceDeclaration, u"");
    };
    RandomTexts texts;
    for (int round = 0; round < 3000; ++round) {
        const std::string bytes = texts.Next();
        const std::u16string text = AnsiBytesToText(bytes);
        for (const std::u16string& document : {text, Utf8BytesToTextReplacing(bytes)}) {
            TDocumentUnderTest prepared;
            ASSERT_EQ(prepared.PrepareForReading(document, NotaFiscal::Kind), plain(document))
                << TextToUtf8Bytes(document);
            ASSERT_EQ(prepared.XMLOriginal(), EncodeXmlAsUtf8(document));
        }
        // The same text given as its bytes, never widened.
        TDocumentUnderTest fromBytes;
        ASSERT_EQ(fromBytes.PrepareForReading(std::string_view(bytes), NotaFiscal::Kind), plain(text)) << bytes;
        ASSERT_EQ(fromBytes.XMLOriginal(), EncodeXmlAsUtf8(text));
    }
}

// The text of a file as a document list loads it, step by step: its bytes
// widened, behind the UTF-8 declaration when the kind adds one.
std::u16string PlainFileText(const std::filesystem::path& file, const TDocumentKind& kind)
{
    const std::u16string text = AnsiBytesToText(LoadFileBytes(file));
    return kind.AddsUtf8Declaration ? AddXmlDeclarationIfMissing(text, kUtf8XmlDeclaration) : text;
}

// The text a document list cuts, from a text and from a file's bytes.
TEST(DocumentPreparation, ListTextsGiveWhatThePlainStepsGiveOnRandomTexts)
{
    const std::filesystem::path file = std::filesystem::path(TM_TEST_BINARY_DIR) / "document-list-text.xml";
    const TDocumentKind withoutDeclaration{NotaFiscal::Kind.Forms, false, {}};
    RandomTexts texts;
    for (int round = 0; round < 3000; ++round) {
        const std::u16string text = AnsiBytesToText(texts.Next());
        ASSERT_EQ(DocumentListText(text), TextToAnsiBytes(DecodeUtf8XmlText(text))) << TextToUtf8Bytes(text);
    }
    for (int round = 0; round < 400; ++round) {
        const std::string bytes = texts.Next();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        for (const TDocumentKind* kind : {&NotaFiscal::Kind, &withoutDeclaration})
            ASSERT_EQ(DocumentFileListText(file, *kind),
                      TextToAnsiBytes(DecodeUtf8XmlText(PlainFileText(file, *kind))))
                << bytes;
    }
    std::filesystem::remove(file);
}
