/*
 * Feeds random and truncated byte strings through the whole reading path to check that no input
 * crashes it. ReadEverything takes bytes through loading, entity decoding, conversion and UTF-8
 * encoding, then has TLeitor extract groups, fields, an attribute and a signature. Fiscal
 * exceptions count as valid outcomes; any other failure ends the test. ProcessFormats keeps the
 * Brazilian formats in force for each test.
 */
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/pcnLeitor.h"
#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/common/pcnSignature.h"
#include "ProcessFormats.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The path of a document through loading, preparation and reading, as the
// document readers take it. Errors of the fiscal library are expected answers.
void ReadEverything(const std::string& bytes)
{
    // Each stage takes the previous one's output, and the detected encoding travels with the
    // bytes.
    const TXmlText plain = PlainXmlOfBytes(bytes);
    const std::string prepared = DecodeDocumentEntities(plain.Bytes, plain.Encoding);
    const std::u16string text = NativeText(prepared, plain.Encoding);
    EncodeXmlAsUtf8(text);
    HasSignatureElement(text);

    TLeitor leitor;
    leitor.SetArquivo(prepared, plain.Encoding);
    leitor.SetGrupo(leitor.Arquivo());
    const std::u16string_view tags[] = {u"infNFe", u"ide", u"det", u"prod", u"v", u"a"};
    // Groups at level n are cut from level n-1, so three levels and three items per tag reach
    // nested and repeated groups.
    for (int nivel = 1; nivel <= 3; ++nivel) {
        for (const std::u16string_view tag : tags)
            for (int item = 1; item <= 3; ++item)
                leitor.rExtrai(nivel, tag, u"", item);
        // Every field kind from 0 to tcDatBol is converted, each of which may throw on bad
        // content.
        for (int kind = 0; kind <= static_cast<int>(TpcnTipoCampo::tcDatBol); ++kind) {
            try {
                leitor.rCampo(static_cast<TpcnTipoCampo>(kind), u"v", u"a");
            } catch (const EFiscalException&) {
            }
        }
        try {
            leitor.rAtributo(u"Id=", u"infNFe");
            TSignature signature;
            ReadSignature(leitor, signature);
        } catch (const EFiscalException&) {
        }
    }
}

} // namespace

TEST(MalformedInput, BinaryBytesNeverCrashTheReading)
{
    ProcessFormats formats;
    const std::string alphabet[] = {"<", ">", "/", "&", "#", "x", ";", "=", "\"", "'", "v", "a", "det", "ide",
                                    "1", "9", "-", ".", ",", ":", "T", " ", "\r", "\n", "\xEF\xBB\xBF",
                                    "\xFF\xFE", "\xC3", "\xA9", "\x80", std::string(1, '\0'), "&#x", "<![CDATA[",
                                    "]]>", "encoding=\"utf-8\""};
    std::mt19937 random(77);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
    std::uniform_int_distribution<int> bytes(0, 255);
    for (int round = 0; round < 300; ++round) {
        std::string input;
        for (int n = 0; n < 60; ++n)
            input += round % 3 == 0 ? std::string(1, static_cast<char>(bytes(random))) : alphabet[pick(random)];
        ReadEverything(input);
    }
}

TEST(MalformedInput, EveryTruncationOfADocumentIsRead)
{
    ProcessFormats formats;
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe1\" versao=\"4.00\">"
        "<ide><cUF>35</cUF><dhEmi>2019-05-06T14:30:00-03:00</dhEmi></ide><det nItem=\"1\"><prod><v>1.5</v>"
        "<xProd>\xC3\x81 &amp; &#xC3A9;</xProd></prod></det><Signature><Reference URI=\"#NFe1\"/>"
        "<DigestValue>d</DigestValue></Signature></infNFe></NFe></nfeProc>";
    // Every prefix is read, from empty to the whole document, so each tag, entity and multibyte
    // sequence is also cut midway.
    for (std::size_t length = 0; length <= document.size(); ++length)
        ReadEverything(document.substr(0, length));
}
