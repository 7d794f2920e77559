/*
 * Reads documents with det items through the NFeReader fixture and checks how the items are split
 * out and filled. ComItens adds the total that ends the items, Item writes one det with its number
 * in the chosen quote, and ProdutoEImposto gives a product code and an ICMS value that show which
 * element an item was read from. The cases cover item order and numbering, items taking nothing
 * from the one before, rejected numbers and dates, layout-dependent product fields, repeated
 * product groups, fuel and vehicle data, and unknown groups that are skipped.
 */
#include "fiscal/nfe/pcnNFeR.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "NFeReaderFixture.h"
#include "NFeTestDocuments.h"

namespace {

using namespace pcnNFe;
using nfetest::Documento;
using nfetest::NFeReader;
using nfetest::Quando;

// Takes the raw count of ten-thousandths: Reais(12346) is 1.2346.
Currency Reais(std::int64_t units) { return Currency{units}; }

// A document whose items are followed by the totals that end them.
std::string ComItens(std::string_view itens, std::string_view versao = "4.00")
{
    return Documento(std::string(itens) + "<total><ICMSTot><vNF>1.00</vNF></ICMSTot></total>", versao);
}

// aspa chooses the quote around the nItem value, double or single.
std::string Item(std::string_view numero, std::string_view conteudo, char aspa = '"')
{
    return "<det nItem=" + std::string(1, aspa) + std::string(numero) + std::string(1, aspa) + ">" +
           std::string(conteudo) + "</det>";
}

// A product with its code and an ICMS group holding a value.
std::string ProdutoEImposto(std::string_view cProd, std::string_view vICMS)
{
    return "<prod><cProd>" + std::string(cProd) + "</cProd></prod><imposto><ICMS><ICMS00><CST>00</CST><vICMS>" +
           std::string(vICMS) + "</vICMS></ICMS00></ICMS></imposto>";
}

TEST_F(NFeReader, ReadsEachItemFromItsOwnElementInDocumentOrder)
{
    // The break between the two items is a CR LF, as is the one inside the first infAdProd.
    const TNFe& nfe = Ler(ComItens(
        "<det nItem=\"1\"><prod><cProd>A</cProd><qCom>1.23456</qCom><vUnCom>10.1234567890</vUnCom>"
        "<vProd>1.234,56</vProd><indTot>01</indTot></prod><imposto><vTotTrib>0</vTotTrib></imposto>"
        "<infAdProd>a\r\nb</infAdProd></det>\r\n"
        "<det nItem=\"7\"><prod><cProd>B</cProd></prod><infAdProd>c\nd</infAdProd></det>"));
    ASSERT_EQ(nfe.Det.Count(), 2);
    const TDetCollectionItem& a = nfe.Det.ItemAt(0);
    const TDetCollectionItem& b = nfe.Det.ItemAt(1);
    EXPECT_EQ(a.Prod.nItem, 1);
    EXPECT_EQ(a.Prod.cProd, u"A");
    // qCom 1.23456 is rounded to four decimals, giving 12346, while vUnCom is a double and keeps
    // all ten digits.
    EXPECT_EQ(a.Prod.qCom, Reais(12346));
    EXPECT_DOUBLE_EQ(a.Prod.vUnCom, 10.123456789);
    // "1.234,56" reads as 1234.56, the comma taken as the decimal point and the dot as a
    // separator: 12345600 ten-thousandths.
    EXPECT_EQ(a.Prod.vProd, Reais(12345600));
    // indTot "01" gives itSomaTotalNFe; the second item, without indTot, gets itNaoSomaTotalNFe.
    EXPECT_EQ(a.Prod.IndTot, TpcnIndicadorTotal::itSomaTotalNFe);
    EXPECT_EQ(a.infAdProd, u"a\nb");  // line ends read as XML reads them
    // nItem comes from the attribute, 7, not from the item's position.
    EXPECT_EQ(b.Prod.nItem, 7);
    EXPECT_EQ(b.Prod.cProd, u"B");
    EXPECT_EQ(b.Prod.IndTot, TpcnIndicadorTotal::itNaoSomaTotalNFe);
    EXPECT_EQ(b.infAdProd, u"c\nd");
}

TEST_F(NFeReader, AnItemNumberWrittenOtherwiseStillReadsItsOwnItem)
{
    // A leading zero, space or plus sign, or single quotes, still read the element they start: the
    // second item must take B, its infAdProd and its 7.00 ICMS, not the values of the first item.
    const struct {
        std::string_view numero;
        char aspa;
        std::int32_t nItem;
    } casos[] = {{"02", '"', 2}, {" 2", '"', 2}, {"+2", '"', 2}, {"2", '\'', 2}, {"002", '\'', 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        const TNFe& nfe = Ler(ComItens(Item("1", ProdutoEImposto("A", "18.00")) +
                                       Item(c.numero, ProdutoEImposto("B", "7.00") + "<infAdProd>B</infAdProd>",
                                            c.aspa)));
        ASSERT_EQ(nfe.Det.Count(), 2);
        const TDetCollectionItem& item = nfe.Det.ItemAt(1);
        EXPECT_EQ(item.Prod.nItem, c.nItem);
        EXPECT_EQ(item.Prod.cProd, u"B");
        EXPECT_EQ(item.infAdProd, u"B");
        // 7.00 is 70000 ten-thousandths.
        EXPECT_EQ(item.Imposto.ICMS.vICMS, Reais(70000));
    }
}

TEST_F(NFeReader, AnItemWithoutProductOrTaxesTakesNothingFromTheItemBefore)
{
    // The second item holds only infAdProd, with no prod or imposto group.
    const TNFe& nfe = Ler(ComItens(Item("1", ProdutoEImposto("A", "18.00")) + Item("2", "<infAdProd>x</infAdProd>")));
    ASSERT_EQ(nfe.Det.Count(), 2);
    const TDetCollectionItem& item = nfe.Det.ItemAt(1);
    // Nothing carries over from the first item: an empty cProd, a zero vICMS, and CST, IndTot and
    // indDeduzDeson at their defaults.
    EXPECT_EQ(item.Prod.cProd, u"");
    EXPECT_EQ(item.Prod.IndTot, TpcnIndicadorTotal::itNaoSomaTotalNFe);
    EXPECT_EQ(item.Imposto.ICMS.vICMS, Currency{});
    EXPECT_EQ(item.Imposto.ICMS.CST, TpcnCSTIcms::cst00);
    EXPECT_EQ(item.Imposto.ICMS.indDeduzDeson, TIndicador::tiNao);
}

TEST_F(NFeReader, AnItemNumberThatIsNoNumberRejectsTheDocument)
{
    // An item number "abc" throws EConvertError, yet the list keeps one note holding the two items
    // read before it.
    const std::string itens = Item("1", ProdutoEImposto("A", "1.00")) + Item("2", ProdutoEImposto("B", "1.00"));
    EXPECT_THROW(notas.LoadFromString(nfetest::Texto(ComItens(itens + Item("abc", "")))), EConvertError);
    ASSERT_EQ(notas.Count(), 1);
    EXPECT_EQ(notas.Items(0).NFe.Det.Count(), 2);

    // Items that no "<total" follows are not read.
    EXPECT_EQ(Ler(Documento(itens)).Det.Count(), 0);
    // Nor those after a "<total" that the decoding of a value made.
    EXPECT_EQ(Ler(ComItens(Item("1", "<infAdProd>a &lt;total b</infAdProd>") + itens)).Det.Count(), 0);
}

TEST_F(NFeReader, LayoutFourProductFieldsAndPairedPresumedCredits)
{
    // The same item is read at layouts 3.10 and 4.00: only 4.00 reads indEscala, CNPJFab, cBenef
    // and the gCred groups, each gCred becoming one presumed-credit entry.
    const std::string item = Item(
        "1", "<prod><cProd>A</cProd><indEscala>S</indEscala><CNPJFab>12345678000195</CNPJFab><cBenef>SP1</cBenef>"
             "<gCred><cCredPresumido>C1</cCredPresumido><pCredPresumido>1.5</pCredPresumido>"
             "<vCredPresumido>2.123456</vCredPresumido></gCred><gCred><cCredPresumido>C2</cCredPresumido>"
             "<pCredPresumido>3</pCredPresumido><vCredPresumido>4</vCredPresumido></gCred></prod>");
    const TProd& v310 = Ler(ComItens(item, "3.10")).Det.ItemAt(0).Prod;
    EXPECT_EQ(v310.indEscala, TpcnIndEscala::ieNenhum);
    EXPECT_EQ(v310.CNPJFab, u"");
    EXPECT_EQ(v310.cBenef, u"");
    EXPECT_EQ(v310.CredPresumido.Count(), 0);

    const TProd& v4 = Ler(ComItens(item)).Det.ItemAt(0).Prod;
    EXPECT_EQ(v4.indEscala, TpcnIndEscala::ieRelevante);
    EXPECT_EQ(v4.CNPJFab, u"12345678000195");
    EXPECT_EQ(v4.cBenef, u"SP1");
    ASSERT_EQ(v4.CredPresumido.Count(), 2);
    EXPECT_EQ(v4.CredPresumido.ItemAt(0).cCredPresumido, u"C1");
    // vCredPresumido is a double and keeps all six decimals.
    EXPECT_DOUBLE_EQ(v4.CredPresumido.ItemAt(0).vCredPresumido, 2.123456);
    EXPECT_EQ(v4.CredPresumido.ItemAt(1).cCredPresumido, u"C2");
    EXPECT_DOUBLE_EQ(v4.CredPresumido.ItemAt(1).pCredPresumido, 3);
}

TEST_F(NFeReader, ReadsTheRepeatedGroupsOfAProduct)
{
    // One product with two NVE, two DI holding their own adi groups, two detExport, one rastro and
    // one arma, to show that each repeated group fills its own entry.
    const TProd& prod = Ler(ComItens(Item(
        "1", "<prod><cProd>A</cProd><NVE>AA0001</NVE><NVE>AB0002</NVE>"
             "<DI><nDI>1</nDI><dDI>2019-05-06</dDI><tpViaTransp>07</tpViaTransp><tpIntermedio>2</tpIntermedio>"
             "<CPF>12345678909</CPF><adi><nAdicao>1</nAdicao><nSeqAdic>1</nSeqAdic></adi>"
             "<adi><nAdicao>1</nAdicao><nSeqAdic>2</nSeqAdic></adi></DI>"
             "<DI><nDI>2</nDI><adi><nAdicao>3</nAdicao></adi></DI>"
             "<detExport><nDraw>D1</nDraw><exportInd><nRE>R1</nRE><qExport>1.5</qExport></exportInd></detExport>"
             "<detExport><nDraw>D2</nDraw></detExport>"
             "<rastro><nLote>L1</nLote><qLote>2.125</qLote><dVal>2020-01-31</dVal></rastro>"
             "<arma><tpArma>1</tpArma><nSerie>S1</nSerie></arma></prod>")))
                            .Det.ItemAt(0)
                            .Prod;
    ASSERT_EQ(prod.NVE.Count(), 2);
    EXPECT_EQ(prod.NVE.ItemAt(1).NVE, u"AB0002");
    ASSERT_EQ(prod.DI.Count(), 2);
    const TDICollectionItem& di = prod.DI.ItemAt(0);
    // dDI with no time gives the date alone.
    EXPECT_DOUBLE_EQ(di.dDi.Value, Quando(2019, 5, 6));
    EXPECT_EQ(di.tpViaTransp, TpcnTipoViaTransp::tvRodoviaria);
    EXPECT_EQ(di.tpIntermedio, TpcnTipoIntermedio::tiContaOrdem);
    // The CPF of a DI is read into its CNPJ field.
    EXPECT_EQ(di.CNPJ, u"12345678909");
    ASSERT_EQ(di.adi.Count(), 2);
    EXPECT_EQ(di.adi.ItemAt(1).nSeqAdi, 2);
    // adi groups belong to the DI that holds them: the second DI has one, with nAdicao 3.
    ASSERT_EQ(prod.DI.ItemAt(1).adi.Count(), 1);
    EXPECT_EQ(prod.DI.ItemAt(1).adi.ItemAt(0).nAdicao, 3);
    ASSERT_EQ(prod.detExport.Count(), 2);
    EXPECT_EQ(prod.detExport.ItemAt(0).nRE, u"R1");
    // qExport 1.5 is 15000 ten-thousandths, and qLote 2.125 below is 21250.
    EXPECT_EQ(prod.detExport.ItemAt(0).qExport, Reais(15000));
    EXPECT_EQ(prod.detExport.ItemAt(1).nDraw, u"D2");
    // The second detExport has no exportInd, so its nRE stays empty.
    EXPECT_EQ(prod.detExport.ItemAt(1).nRE, u"");
    ASSERT_EQ(prod.rastro.Count(), 1);
    EXPECT_EQ(prod.rastro.ItemAt(0).qLote, Reais(21250));
    EXPECT_DOUBLE_EQ(prod.rastro.ItemAt(0).dVal.Value, Quando(2020, 1, 31));
    ASSERT_EQ(prod.arma.Count(), 1);
    EXPECT_EQ(prod.arma.ItemAt(0).tpArma, TpcnTipoArma::taUsoRestrito);
}

TEST_F(NFeReader, AnInvalidDateOfAProductRejectsTheDocument)
{
    // February 30, month 13 or a word, in DI, rastro or med, each throw EConvertError out of the
    // read.
    for (const std::string_view grupo : {"<DI><dDI>2019-02-30</dDI></DI>", "<DI><dDesemb>ontem</dDesemb></DI>",
                                         "<rastro><dFab>2019-13-01</dFab></rastro>", "<med><dVal>x</dVal></med>"}) {
        SCOPED_TRACE(grupo);
        EXPECT_THROW(Ler(ComItens(Item("1", "<prod>" + std::string(grupo) + "</prod>"))), EConvertError);
    }
}

TEST_F(NFeReader, TheFuelGroupsStateStandsForTheConsumersUntilItsOwnGroupGivesOne)
{
    // UFCons of the comb group fills ICMSCons.UFcons until an ICMSCons group gives its own.
    const auto comb = [&](std::string_view conteudo) {
        return Ler(ComItens(Item("1", "<prod><comb><cProdANP>210203001</cProdANP><UFCons>SP</UFCons>" +
                                          std::string(conteudo) + "</comb></prod>")))
            .Det.ItemAt(0)
            .Prod.comb.ICMSCons.UFcons;
    };
    EXPECT_EQ(comb(""), u"SP");
    EXPECT_EQ(comb("<ICMSCons><vBCICMSSTCons>1.00</vBCICMSSTCons><UFcons>RJ</UFcons></ICMSCons>"), u"RJ");
}

TEST(NFeVehicle, DescribesItsFuel)
{
    // Known codes get the code, " - " and the fuel's name; an unknown code, "0", empty text or a
    // non-number are returned as given.
    const struct {
        std::u16string_view tpComb, descricao;
    } casos[] = {{u"16", u"16 - ALCOOL/GASOLINA"}, {u"01", u"01 - ALCOOL"}, {u"18", u"18 - GASOLINA/ELETRICO"},
                 {u"99", u"99"}, {u"0", u"0"}, {u"", u""}, {u"x", u"x"}};
    for (const auto& c : casos) {
        TveicProd veiculo;
        veiculo.tpComb = c.tpComb;
        EXPECT_EQ(veiculo.CombDescricao(), c.descricao);
    }
}

TEST_F(NFeReader, SkipsTheGroupsItDoesNotKnow)
{
    // IBSCBS inside imposto and IBSCBSTot inside total are unknown groups and are skipped, while
    // the known groups around them are still read.
    const TNFe& nfe = Ler(Documento(
        Item("1", "<prod><cProd>A</cProd></prod><imposto><ICMS><ICMS00><CST>00</CST><vBC>10.00</vBC>"
                  "<vICMS>1.80</vICMS></ICMS00></ICMS><IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib>"
                  "<gIBSCBS><vBC>99.00</vBC><gIBSUF><pIBSUF>0.10</pIBSUF><vIBSUF>0.01</vIBSUF></gIBSUF>"
                  "</gIBSCBS></IBSCBS></imposto>") +
        "<total><ICMSTot><vBC>10.00</vBC><vNF>10.00</vNF></ICMSTot><IBSCBSTot><vBCIBSCBS>99.00</vBCIBSCBS>"
        "</IBSCBSTot></total>"));
    ASSERT_EQ(nfe.Det.Count(), 1);
    // 10.00 and 1.80 are 100000 and 18000 ten-thousandths.
    EXPECT_EQ(nfe.Det.ItemAt(0).Imposto.ICMS.vBC, Reais(100000));
    EXPECT_EQ(nfe.Det.ItemAt(0).Imposto.ICMS.vICMS, Reais(18000));
    EXPECT_EQ(nfe.Total.ICMSTot.vBC, Reais(100000));
    EXPECT_EQ(nfe.Total.ICMSTot.vNF, Reais(100000));
}

}  // namespace
