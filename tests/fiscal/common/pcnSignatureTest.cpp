/*
 * Tests ReadSignature, which fills a TSignature from a reader's document, along with TSignature's
 * Clear and Assign. SignatureGroup builds a signature block whose every value ends in n, so a test
 * can tell which block was read. ReadFromDocument points both Arquivo and Grupo at the whole
 * document and presets URI to "stale", so a value the read does not set would show.
 */
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/pcnLeitor.h"
#include "fiscal/common/pcnSignature.h"

#include <gtest/gtest.h>

namespace {

std::u16string SignatureGroup(std::u16string_view n)
{
    const std::u16string v(n);
    return u"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#NFe" + v +
           u"\"><DigestValue>digest" + v + u"</DigestValue></Reference></SignedInfo><SignatureValue>value" + v +
           u"</SignatureValue><KeyInfo><X509Data><X509Certificate>cert" + v +
           u"</X509Certificate></X509Data></KeyInfo></Signature>";
}

TSignature ReadFromDocument(std::u16string_view document, TSignatureUri uri = TSignatureUri::ReferenceUri)
{
    TLeitor leitor;
    leitor.SetArquivo(TextToUtf8Bytes(document));
    leitor.SetGrupo(leitor.Arquivo());
    TSignature signature;
    signature.URI = u"stale";
    ReadSignature(leitor, signature, uri);
    return signature;
}

} // namespace

// Only the first block is read, even when another Signature sits later in the document.
TEST(TSignature, ReadsTheFirstSignatureOfTheWholeDocument)
{
    const TSignature signature =
        ReadFromDocument(u"<nfeProc><NFe><infNFe/>" + SignatureGroup(u"1") + u"</NFe><x>" + SignatureGroup(u"2") +
                         u"</x></nfeProc>");
    EXPECT_EQ(signature.URI, u"#NFe1");
    EXPECT_EQ(signature.DigestValue, u"digest1");
    EXPECT_EQ(signature.SignatureValue, u"value1");
    EXPECT_EQ(signature.X509Certificate, u"cert1");

    // With no Signature, every field comes back empty, including the preset URI.
    const TSignature none = ReadFromDocument(u"<NFe><infNFe/></NFe>");
    EXPECT_EQ(none.URI, u"");
    EXPECT_EQ(none.DigestValue, u"");
    EXPECT_EQ(none.X509Certificate, u"");
}

TEST(TSignature, TransportDocumentsReadTheUriAfterTheReference)
{
    // The x tag inside infCte has a URI attribute before any Reference. In both modes, the URI
    // read here is the one on Reference.
    const std::u16string document = u"<CTe><infCte><x URI=\"wrong\"/></infCte>" + SignatureGroup(u"3") + u"</CTe>";
    EXPECT_EQ(ReadFromDocument(document, TSignatureUri::UriAfterReference).URI, u"#NFe3");
    EXPECT_EQ(ReadFromDocument(document).URI, u"#NFe3");
    // In UriAfterReference mode, a URI found only before Reference is not taken.
    EXPECT_EQ(ReadFromDocument(u"<x URI=\"first\"/><Reference/>", TSignatureUri::UriAfterReference).URI, u"");
}

TEST(TSignature, ClearAndAssign)
{
    TSignature source = ReadFromDocument(SignatureGroup(u"4"));
    TSignature target;
    // Assign copies the values, so a later Clear on the source leaves the target's values in
    // place.
    target.Assign(source);
    EXPECT_EQ(target.DigestValue, u"digest4");
    EXPECT_EQ(target.URI, u"#NFe4");
    source.Clear();
    EXPECT_EQ(source.URI, u"");
    EXPECT_EQ(source.SignatureValue, u"");
    EXPECT_EQ(target.SignatureValue, u"value4");
}
