/*
 * Tests the CF-e receipt reader on XML built in the test. Recibo and Versao wrap a body in
 * CFe/infCFe with the given attributes. The fixture's Ler clears the model and then reads, while
 * some tests call SetXMLString directly to see what a read keeps from the model it starts with.
 * CFeFile writes real files into a fresh folder for each test and reads them with LoadFromFile.
 */
#include "fiscal/cfe/pcnCFe.h"
#include "fiscal/cfe/pcnCFeCanc.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "support/CFeSintetico.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace pcnCFe;

constexpr char kChave[] = "35240112345678000199550010000000011000000010";

// The attributes are inserted verbatim, so an empty string gives "<infCFe >" and the element has
// no Id at all.
std::string Recibo(const std::string& atributos, const std::string& corpo)
{
    return "<CFe><infCFe " + atributos + ">" + corpo + "</infCFe></CFe>";
}

// Always uses kChave as the Id, so the tests only vary the version and the body.
std::string Versao(const std::string& versao, const std::string& corpo)
{
    return Recibo("Id=\"CFe" + std::string(kChave) + "\" versao=\"" + versao + "\"", corpo);
}

// Currency holds ten-thousandths, so Dinheiro(800) is 0.08 and Dinheiro(15000) is 1.50.
Currency Dinheiro(std::int64_t decimosMilesimos)
{
    return Currency{decimosMilesimos};
}

class CFeReader : public ::testing::Test {
protected:
    // Clears first because a read without nserieSAT does not clear and would append to the earlier
    // items. Returns the fixture member, so later direct reads continue from this state.
    TCFe& Ler(const std::string& texto)
    {
        cfe.Clear();
        cfe.SetXMLString(texto);
        return cfe;
    }

    TCFe cfe;
};

// Every "CFe" is removed from the Id in any case, so "12CfE34cFe" gives "1234". A missing Id, or a
// missing infCFe, gives an empty key.
TEST_F(CFeReader, TheKeyIsTheIdUpperCasedWithoutAnyCFe)
{
    const struct {
        std::string texto;
        std::u16string chave;
    } casos[] = {
        {Recibo("Id=\"CFe" + std::string(kChave) + "\"", ""), u"35240112345678000199550010000000011000000010"},
        {Recibo("Id=\"cfe123\"", ""), u"123"},
        {Recibo("Id=\"12CfE34cFe\"", ""), u"1234"},
        {Recibo("Id=\"CFe\"", ""), u""},
        {Recibo("versao=\"0.08\"", ""), u""},
        {"<CFe><ide><cUF>35</cUF></ide></CFe>", u""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Ler(caso.texto).infCFe.ID, caso.chave) << caso.texto;
}

// A line broken right after a start tag's name, as some SAT equipment
// writes it, does not hide the group from either model.
TEST_F(CFeReader, AStartTagBrokenAfterItsNameIsFound)
{
    // A CRLF and indent follow infCFe, a tab separates its attributes, and a newline follows det.
    // The item and both attributes must still be found.
    const std::string texto = "<CFe><infCFe\r\n  Id=\"CFe1\"\tversao=\"0.08\"><det\nnItem=\"1\"><prod><cProd>A</cProd>"
                              "</prod></det><total/></infCFe></CFe>";
    const TCFe& lido = Ler(texto);
    EXPECT_EQ(lido.infCFe.ID, u"1");
    // The version is compared as a Currency: 0.08 is 800.
    EXPECT_EQ(lido.infCFe.versao, Dinheiro(800));
    ASSERT_EQ(lido.Det.Count(), 1);
    EXPECT_EQ(lido.Det.ItemAt(0).Prod.cProd, u"A");
    pcnCFeCanc::TCFeCanc canc;
    canc.SetXMLString(texto);
    EXPECT_EQ(canc.infCFe.ID, u"1");
    // The cancellation model keeps the text exactly as given, line breaks included.
    EXPECT_EQ(canc.XMLOriginal(), texto);
}

TEST_F(CFeReader, VersionAttributesKeepTheStoredValueWhenTheyAreNoNumber)
{
    // "0,075" reads with its comma as 0.075, which is 750. "0.12344" keeps four decimals, 1234.
    // versaoSB is an integer, so "010203" gives 10203.
    TCFe& lido = Ler(Recibo("Id=\"CFe1\" versao=\"0,075\" versaoDadosEnt=\"0.12344\" versaoSB=\"010203\"", ""));
    EXPECT_EQ(lido.infCFe.versao, Dinheiro(750));
    EXPECT_EQ(lido.infCFe.versaoDadosEnt, Dinheiro(1234));
    EXPECT_EQ(lido.infCFe.versaoSB, 10203);
    // Reads without clearing. "x" and "1.5" are not numbers for their fields, and versaoDadosEnt
    // is absent, so all three keep the values stored by the first read.
    cfe.SetXMLString(Recibo("Id=\"CFe1\" versao=\"x\" versaoSB=\"1.5\"", ""));
    EXPECT_EQ(cfe.infCFe.versao, Dinheiro(750));
    EXPECT_EQ(cfe.infCFe.versaoDadosEnt, Dinheiro(1234));
    EXPECT_EQ(cfe.infCFe.versaoSB, 10203);
}

// 0.07 reads the observations of infAdic into both lists; 0.08 those of the
// whole document into the receipt's only, and CEST; 0.09 also cAut; a
// version between 0.07 and 0.08 reads no observation.
TEST_F(CFeReader, LayoutVersionsDecideWhatIsRead)
{
    // Observations "a" and "b" sit in infAdic and "c" sits outside it, so the per-version counts
    // show which of them each layout reads.
    const std::string corpo =
        "<det nItem=\"1\"><prod><CEST>1234567</CEST></prod></det><total/><pgto><MP><cAut>99</cAut></MP></pgto>"
        "<infAdic><obsFisco xCampo=\"a\"><xTexto>A</xTexto></obsFisco><obsFisco xCampo=\"b\"><xTexto>B</xTexto>"
        "</obsFisco></infAdic><obsFisco xCampo=\"c\"><xTexto>C</xTexto></obsFisco>";
    // 0.07 puts a and b in both lists; 0.08 and 0.09 put a, b and c in the document's list; 0.075
    // reads none. In every non-empty list, the second entry is "b".
    const struct {
        std::string versao;
        int obsAdic, obsCFe;
        std::u16string cest, cAut;
    } casos[] = {
        {"0.07", 2, 2, u"", u""},
        {"0.075", 0, 0, u"", u""},
        {"0.08", 0, 3, u"1234567", u""},
        {"0.09", 0, 3, u"1234567", u"99"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.versao);
        const TCFe& lido = Ler(Versao(caso.versao, corpo));
        EXPECT_EQ(lido.InfAdic.obsFisco.Count(), caso.obsAdic);
        ASSERT_EQ(lido.obsFisco.Count(), caso.obsCFe);
        if (caso.obsCFe > 0) {
            EXPECT_EQ(lido.obsFisco.ItemAt(1).xCampo, u"b");
            EXPECT_EQ(lido.obsFisco.ItemAt(1).xTexto, u"B");
        }
        ASSERT_EQ(lido.Det.Count(), 1);
        EXPECT_EQ(lido.Det.ItemAt(0).Prod.CEST, caso.cest);
        ASSERT_EQ(lido.Pagto.Count(), 1);
        EXPECT_EQ(lido.Pagto.ItemAt(0).cAut, caso.cAut);
    }
}

TEST_F(CFeReader, ItemsComeFromTheirAttributesBetweenTheFirstDetAndTheFirstTotal)
{
    // The number is passed with its own quotes so that the tests can mix quote styles.
    auto item = [](const std::string& numero, const std::string& produto) {
        return "<det nItem=" + numero + "><prod><cProd>" + produto + "</cProd></prod></det>";
    };
    // Items keep document order, not number order (C with 3, then A with 1), and the item after
    // the first <total/> is ignored.
    const TCFe& lido = Ler(Versao("0.08", item("\"3\"", "C") + item("\"1\"", "A") + "<total/>" + item("\"2\"", "B")));
    ASSERT_EQ(lido.Det.Count(), 2);
    EXPECT_EQ(lido.Det.ItemAt(0).nItem, 3);
    EXPECT_EQ(lido.Det.ItemAt(0).Prod.cProd, u"C");
    EXPECT_EQ(lido.Det.ItemAt(1).nItem, 1);
    EXPECT_EQ(lido.Det.ItemAt(1).Prod.cProd, u"A");

    // Without a <total/>, no item is read at all.
    EXPECT_EQ(Ler(Versao("0.08", item("\"1\"", "A"))).Det.Count(), 0);

    // Every attribute here is single-quoted, the Id and version included.
    const TCFe& simples = Ler("<CFe><infCFe Id='CFe1' versao='0.08'>" + item("'7'", "S") + "<total/></infCFe></CFe>");
    ASSERT_EQ(simples.Det.Count(), 1);
    EXPECT_EQ(simples.Det.ItemAt(0).nItem, 7);

    // The version and the item numbers need not share their quotes.
    const TCFe& misturado = Ler(Versao("0.08", item("'5'", "M") + "<total/>"));
    ASSERT_EQ(misturado.Det.Count(), 1);
    EXPECT_EQ(misturado.Det.ItemAt(0).nItem, 5);
}

// However its number is written, an item reads its own product and taxes.
TEST_F(CFeReader, AnItemNumberedInAnotherWayReadsItsOwnGroups)
{
    // "01" reads as 1, and " 2" and "+2" read as 2. Whatever the number, the second item must get
    // its own product B and CST 40, not the first item's groups.
    for (const std::string numero : {"01", " 2", "+2"}) {
        SCOPED_TRACE(numero);
        const TCFe& lido = Ler(Versao(
            "0.08", "<det nItem=\"1\"><prod><cProd>A</cProd></prod><imposto><ICMS><ICMS00><CST>00</CST></ICMS00>"
                    "</ICMS></imposto></det><det nItem=\"" + numero + "\"><prod><cProd>B</cProd></prod><imposto>"
                    "<ICMS><ICMS40><CST>40</CST></ICMS40></ICMS></imposto></det><total/>"));
        ASSERT_EQ(lido.Det.Count(), 2);
        EXPECT_EQ(lido.Det.ItemAt(1).nItem, numero == "01" ? 1 : 2);
        EXPECT_EQ(lido.Det.ItemAt(1).Prod.cProd, u"B");
        EXPECT_EQ(lido.Det.ItemAt(1).Imposto.ICMS.CST, TpcnCSTIcms::cst40);
    }
}

// Without "<nserieSAT>" the reader does not clear: a second read appends its
// items and fills the one it appended.
TEST_F(CFeReader, ASecondReadFillsTheItemItAppends)
{
    // A 0.08 receipt with an optional ide and a single item numbered 1.
    auto texto = [](const std::string& ide, const std::string& produto) {
        return Versao("0.08", ide + "<det nItem=\"1\"><prod><cProd>" + produto + "</cProd></prod></det><total/>");
    };
    Ler(texto("", "A"));
    // Read directly, without Clear, so the item is appended after A.
    cfe.SetXMLString(texto("", "B"));
    ASSERT_EQ(cfe.Det.Count(), 2);
    EXPECT_EQ(cfe.Det.ItemAt(0).Prod.cProd, u"A");
    EXPECT_EQ(cfe.Det.ItemAt(1).Prod.cProd, u"B");

    // An nserieSAT in ide makes the reader clear first, so only C is left.
    cfe.SetXMLString(texto("<ide><nserieSAT>1</nserieSAT></ide>", "C"));
    ASSERT_EQ(cfe.Det.Count(), 1);
    EXPECT_EQ(cfe.Det.ItemAt(0).Prod.cProd, u"C");
}

TEST_F(CFeReader, CodesOfPresentGroupsReadThroughTheirTables)
{
    // Groups that are present but empty still set values: ide without tpAmb gives taProducao, and
    // empty ICMS00 gives the empty origin, CST and CSOSN. indRegra T marks fuel, and A does not.
    // An empty ISSQN gives iiSim, while an item without ISSQN has iiNao.
    const TCFe& lido = Ler(Versao(
        "0.08",
        "<ide></ide><det nItem=\"1\"><prod><indRegra>T</indRegra></prod><imposto><ICMS><ICMS00></ICMS00></ICMS>"
        "<ISSQN></ISSQN></imposto></det><det nItem=\"2\"><prod><indRegra>A</indRegra></prod><imposto><ICMS>"
        "<CSOSN>0102</CSOSN></ICMS></imposto></det><total/><pgto><MP><cMP>14</cMP><vMP>1.50</vMP></MP><MP>"
        "<cMP>03</cMP></MP></pgto>"));
    EXPECT_EQ(lido.ide.tpAmb, TpcnTipoAmbiente::taProducao);
    ASSERT_EQ(lido.Det.Count(), 2);
    const TDetCollectionItem& primeiro = lido.Det.ItemAt(0);
    EXPECT_TRUE(primeiro.Prod.EhCombustivel);
    EXPECT_EQ(primeiro.Imposto.ICMS.orig, TpcnOrigemMercadoria::oeVazio);
    EXPECT_EQ(primeiro.Imposto.ICMS.CST, TpcnCSTIcms::cstVazio);
    EXPECT_EQ(primeiro.Imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosnVazio);
    EXPECT_EQ(primeiro.Imposto.ISSQN.indIncFisc, TpcnindIncentivo::iiSim);
    EXPECT_FALSE(lido.Det.ItemAt(1).Prod.EhCombustivel);
    // CSOSN "0102", with a leading zero, still maps to csosn102.
    EXPECT_EQ(lido.Det.ItemAt(1).Imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosn102);
    EXPECT_EQ(lido.Det.ItemAt(1).Imposto.ISSQN.indIncFisc, TpcnindIncentivo::iiNao);
    // No vTroco in the payments leaves the change at zero.
    EXPECT_EQ(lido.Pagto.vTroco, Dinheiro(0));
    ASSERT_EQ(lido.Pagto.Count(), 2);
    EXPECT_EQ(lido.Pagto.ItemAt(0).cMP, TpcnCodigoMP::mpDinheiro);
    EXPECT_EQ(lido.Pagto.ItemAt(0).vMP, Dinheiro(15000));
    EXPECT_EQ(lido.Pagto.ItemAt(1).cMP, TpcnCodigoMP::mpCartaodeCredito);
}

TEST_F(CFeReader, TheIssuerKeepsWhatABlankFieldDoesNotReplace)
{
    // A blank CNPJ and name, an IE, an empty regime code and an empty street.
    const std::string emit =
        "<emit><CNPJ> </CNPJ><xNome> </xNome><IE>9</IE><cRegTrib></cRegTrib><enderEmit><xLgr></xLgr></enderEmit></emit>";
    cfe.Clear();
    cfe.Emit.CNPJ = u"1";
    cfe.Emit.xNome = u"OLD";
    cfe.Emit.cRegTrib = TpcnRegTrib::RTRegimeNormal;
    cfe.Emit.EnderEmit.xLgr = u"Rua";
    // No nserieSAT, so no clear: the blank CNPJ, blank name and empty regime keep the preset
    // values, IE is replaced, but the empty street clears xLgr.
    cfe.SetXMLString(Versao("0.08", emit));
    EXPECT_EQ(cfe.Emit.CNPJ, u"1");
    EXPECT_EQ(cfe.Emit.xNome, u"OLD");
    EXPECT_EQ(cfe.Emit.IE, u"9");
    EXPECT_EQ(cfe.Emit.cRegTrib, TpcnRegTrib::RTRegimeNormal);
    EXPECT_EQ(cfe.Emit.EnderEmit.xLgr, u"");

    // With nserieSAT the model is cleared first, so the blank name leaves xNome empty and the
    // regime becomes RTSimplesNacional.
    cfe.SetXMLString(Versao("0.08", "<ide><nserieSAT>1</nserieSAT></ide>" + emit));
    EXPECT_EQ(cfe.Emit.xNome, u"");
    EXPECT_EQ(cfe.Emit.cRegTrib, TpcnRegTrib::RTSimplesNacional);
}

TEST_F(CFeReader, TotalsKeepEachValueOfTheirOwn)
{
    // 10.00 is 100000 ten-thousandths. vPIS and vPISST must not overwrite each other.
    const TCFe& lido = Ler(Versao("0.08", "<total><vCFe>10.00</vCFe><ISSQNtot><vPIS>1.00</vPIS><vPISST>2.00</vPISST>"
                                          "</ISSQNtot><DescAcrEntr><vAcresSubtot>0.50</vAcresSubtot></DescAcrEntr>"
                                          "</total>"));
    EXPECT_EQ(lido.Total.vCFe, Dinheiro(100000));
    EXPECT_EQ(lido.Total.ISSQNtot.vPIS, Dinheiro(10000));
    EXPECT_EQ(lido.Total.ISSQNtot.vPISST, Dinheiro(20000));
    EXPECT_EQ(lido.Total.DescAcrEntr.vAcresSubtot, Dinheiro(5000));
}

TEST_F(CFeReader, TheIssueDateAndTimeAreOneValue)
{
    const TCFe& lido = Ler(Versao("0.08", "<ide><dEmi>20240115</dEmi><hEmi>103000</hEmi></ide>"));
    EXPECT_EQ(lido.ide.dEmi().Value, 45306);
    EXPECT_EQ(lido.ide.hEmi().Value, 0.4375);
    // Setting the date drops the 0.75 fraction, and the time set by the read stays 0.4375.
    cfe.ide.SetdEmi(TDateTime{45000.75});
    EXPECT_EQ(cfe.ide.dEmi().Value, 45000);
    EXPECT_EQ(cfe.ide.hEmi().Value, 0.4375);

    // Month 13 and hour 25 must each raise EConvertError.
    for (const std::string ide : {"<dEmi>20241301</dEmi>", "<hEmi>25</hEmi>"}) {
        SCOPED_TRACE(ide);
        cfe.Clear();
        EXPECT_THROW(cfe.SetXMLString(Versao("0.08", "<ide>" + ide + "</ide>")), EConvertError);
    }
}

// A receipt of 500 items described with accents, as a SAT writes it in UTF-8.
TEST_F(CFeReader, AReceiptOfFiveHundredItemsReadsEachItemWithItsOwnProduct)
{
    const TCFe& lido = Ler(cfesintetico::Recibo(500));
    EXPECT_EQ(lido.Emit.xNome, u"Padaria São João");
    ASSERT_EQ(lido.Det.Count(), 500);
    // Each item k is checked against numbers derived from k; for k = 3 that is cProd "PRD3", qCom
    // 30003 and vProd 32500 in ten-thousandths.
    for (int k = 1; k <= 500; ++k) {
        const TDetCollectionItem& item = lido.Det.ItemAt(k - 1);
        const std::u16string n = IntToText(k);
        ASSERT_EQ(item.nItem, k);
        ASSERT_EQ(item.Prod.cProd, u"PRD" + n);
        ASSERT_EQ(item.Prod.xProd, u"Pão de açúcar nº " + n);
        ASSERT_EQ(item.Prod.qCom, Dinheiro(k * 10000LL + k % 10000));
        ASSERT_EQ(item.Prod.vProd, Dinheiro(k * 10000LL + 2500));
        // The rates are 0.0165 and 0.0760 in ten-thousandths.
        ASSERT_EQ(item.Imposto.PIS.pPIS, Dinheiro(165));
        ASSERT_EQ(item.Imposto.COFINS.pCOFINS, Dinheiro(760));
        ASSERT_EQ(item.Imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosn102);
    }
}

class CFeFile : public ::testing::Test {
protected:
    // One folder per test name, removed and recreated, so that files from an earlier run cannot
    // affect this one.
    void SetUp() override
    {
        pasta_ = std::filesystem::path(TM_TEST_BINARY_DIR) / "cfe" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(pasta_);
        std::filesystem::create_directories(pasta_);
    }

    // Binary mode writes the bytes with no newline translation, which matters for the line-break
    // checks.
    std::filesystem::path Grava(const std::string& nome, const std::string& bytes) const
    {
        const std::filesystem::path arquivo = pasta_ / nome;
        std::ofstream(arquivo, std::ios::binary) << bytes;
        return arquivo;
    }

    std::filesystem::path pasta_;
};

// The receipt and the cancellation both read a UTF-8 file with its accents.
TEST_F(CFeFile, AUtf8FileReadsWithItsAccentsAsAReceiptAndAsACancellation)
{
    // The accents are raw UTF-8 bytes, and the declaration ends with a bare LF.
    const std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
                              Recibo("Id=\"CFe1\"", "<emit><xNome>\xC3\x81\xC3\x8D\xC3\x8F\xC3\x90\xC3\x9D \xC3\xA9</xNome></emit>");
    const std::filesystem::path arquivo = Grava("utf8.xml", bytes);
    TCFe recibo;
    ASSERT_TRUE(recibo.LoadFromFile(arquivo));
    EXPECT_EQ(recibo.Emit.xNome, u"ÁÍÏÐÝ é");
    // The kept original XML has the declaration followed by CRLF, and the rest of the file with a
    // CRLF added at its end.
    EXPECT_EQ(recibo.XMLOriginal(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + bytes.substr(bytes.find('\n') + 1) + "\r\n");
    EXPECT_EQ(recibo.NomeArquivo, arquivo);

    pcnCFeCanc::TCFeCanc cancelamento;
    ASSERT_TRUE(cancelamento.LoadFromFile(arquivo));
    EXPECT_EQ(cancelamento.Emit.xNome, u"ÁÍÏÐÝ é");
}

TEST_F(CFeFile, AFailedLoadKeepsTheFormerFileName)
{
    TCFe recibo;
    const std::filesystem::path valido = Grava("valido.xml", Recibo("Id=\"CFe1\"", ""));
    ASSERT_TRUE(recibo.LoadFromFile(valido));
    // dEmi "2024" cannot convert, so the load raises and NomeArquivo still names the valid file.
    EXPECT_THROW(recibo.LoadFromFile(Grava("ruim.xml", Recibo("Id=\"CFe1\"", "<ide><dEmi>2024</dEmi></ide>"))), EConvertError);
    EXPECT_EQ(recibo.NomeArquivo, valido);
    // A file that does not exist raises EFOpenError, not EConvertError.
    EXPECT_THROW(recibo.LoadFromFile(pasta_ / "ausente.xml"), EFOpenError);
}

}  // namespace
