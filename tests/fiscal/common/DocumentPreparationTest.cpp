#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/FiscalDocument.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/nfe/NFeNotasFiscais.h"
#include "PlainPreparation.h"

#include <gtest/gtest.h>

#include <memory>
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

// The text a reader reads: the plain steps are replacing the entities one
// after another, making every line end LF and removing the namespace
// declaration. XMLOriginal is the UTF-8 form of the text.
TEST(DocumentPreparation, GivesWhatThePlainStepsGiveOnRandomTexts)
{
    RandomTexts texts;
    for (int round = 0; round < 3000; ++round) {
        const auto text = std::make_shared<const std::string>(Utf8BytesReplacing(texts.Next()));
        const std::u16string native = Utf8BytesToTextReplacing(*text);
        std::u16string plain = PlainEntityReplacement(native);
        plain = ReplaceOccurrences(plain, u"\r\n", u"\n", {.ReplaceAll = true});
        plain = ReplaceOccurrences(plain, u"\r", u"\n", {.ReplaceAll = true});
        plain = ReplaceAllIfPresent(plain, Utf8BytesToTextReplacing(NotaFiscal::Kind.NamespaceDeclaration), u"");
        TDocumentUnderTest prepared;
        ASSERT_EQ(prepared.PrepareForReading(text, *text, TTextEncoding::Utf8, NotaFiscal::Kind), TextToUtf8Bytes(plain)) << *text;
        ASSERT_EQ(prepared.XMLOriginal(),
                  DeclaresUtf8Encoding(native) ? AnsiBytesToText(*text) : EncodeXmlAsUtf8(native));
    }
}
