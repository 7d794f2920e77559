/*
 * Checks how the NF-e reader fills the totals, payments, billing, transport, sugar-cane,
 * intermediary, observation, export and purchase groups of TNFe from small bodies that Documento
 * wraps, optionally with a layout version. Each test reads through the fixture's Ler and compares
 * fields. Money values are Currency counts of ten-thousandths, so 10.00 becomes 100000.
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

TEST_F(NFeReader, TheLayoutVersionSelectsTheServiceTotalsAndThePayments)
{
    // One body is read under two layouts. Under 2.00 only the service value survives. The default
    // layout also reads the competence date, the retention, the regime and the three detPag
    // payments with change.
    const std::string corpo =
        "<total><ISSQNtot><vServ>10.00</vServ><dCompet>2019-05-06</dCompet><vISSRet>1.00</vISSRet>"
        "<cRegTrib>3</cRegTrib></ISSQNtot></total><pag><vTroco>5.00</vTroco>"
        "<detPag><tPag>01</tPag><vPag>10.00</vPag></detPag>"
        "<detPag><tPag>03</tPag><vPag>20.00</vPag><card><tpIntegra>1</tpIntegra><CNPJ>12345678000195</CNPJ>"
        "<tBand>01</tBand><cAut>A1</cAut></card></detPag>"
        "<detPag><indPag>1</indPag><tPag>15</tPag><dPag>2019-06-01</dPag></detPag></pag>";

    const TNFe& v2 = Ler(Documento(corpo, "2.00"));
    EXPECT_EQ(v2.Total.ISSQNtot.vServ, Currency{100000});
    // Under 2.00 the competence date, the retained ISS and the payments stay zero or empty
    // although their tags are present.
    EXPECT_EQ(v2.Total.ISSQNtot.dCompet.Value, 0);
    EXPECT_EQ(v2.Total.ISSQNtot.vISSRet, Currency{});
    EXPECT_EQ(v2.pag.Count(), 0);

    const TNFe& v4 = Ler(Documento(corpo));
    // dCompet is compared as a double against Quando built from the same day.
    EXPECT_DOUBLE_EQ(v4.Total.ISSQNtot.dCompet.Value, Quando(2019, 5, 6));
    EXPECT_EQ(v4.Total.ISSQNtot.vISSRet, Currency{10000});
    // cRegTrib 3 maps to RTISSSociedadeProfissionais.
    EXPECT_EQ(v4.Total.ISSQNtot.cRegTrib, TpcnRegTribISSQN::RTISSSociedadeProfissionais);
    EXPECT_EQ(v4.pag.vTroco, Currency{50000});
    ASSERT_EQ(v4.pag.Count(), 3);
    // The first detPag has no indPag and no card, so indPag is ipNenhum, the card flag reads as
    // 255 and tpIntegra as tiNaoInformado.
    EXPECT_EQ(v4.pag.ItemAt(0).indPag, TpcnIndicadorPagamento::ipNenhum);
    EXPECT_EQ(static_cast<int>(v4.pag.ItemAt(0).tBand), 255);
    EXPECT_EQ(v4.pag.ItemAt(0).tpIntegra, TtpIntegra::tiNaoInformado);
    // tPag 03 is fpCartaoCredito, and its card group gives tBand 01 as bcVisa, tpIntegra 1 as
    // tiPagIntegrado and the authorisation code.
    EXPECT_EQ(v4.pag.ItemAt(1).tPag, TpcnFormaPagamento::fpCartaoCredito);
    EXPECT_EQ(v4.pag.ItemAt(1).tBand, TpcnBandeiraCartao::bcVisa);
    EXPECT_EQ(v4.pag.ItemAt(1).tpIntegra, TtpIntegra::tiPagIntegrado);
    EXPECT_EQ(v4.pag.ItemAt(1).cAut, u"A1");
    // A term payment (indPag 1, ipPrazo) also has no card, and its dPag is still read.
    EXPECT_EQ(static_cast<int>(v4.pag.ItemAt(2).tBand), 255);
    EXPECT_EQ(v4.pag.ItemAt(2).indPag, TpcnIndicadorPagamento::ipPrazo);
    EXPECT_DOUBLE_EQ(v4.pag.ItemAt(2).dPag.Value, Quando(2019, 6, 1));

    // Layout 3: each pag group is one payment, without change.
    const TNFe& v310 = Ler(Documento("<pag><tPag>01</tPag><vPag>1.00</vPag></pag><pag><tPag>02</tPag></pag>"
                                     "<vTroco>9.00</vTroco>",
                                     "3.10"));
    ASSERT_EQ(v310.pag.Count(), 2);
    // tPag 02 in the second group maps to fpCheque.
    EXPECT_EQ(v310.pag.ItemAt(1).tPag, TpcnFormaPagamento::fpCheque);
    EXPECT_EQ(v310.pag.vTroco, Currency{});
}

TEST_F(NFeReader, ReadsTheInvoiceAndInstalmentsOnlyWithABillingGroup)
{
    // With only fat inside cobr, nFat and vLiq are read (9.99 as 99900) and no instalment appears.
    const TNFe& semDup = Ler(Documento("<cobr><fat><nFat>1</nFat><vLiq>9.99</vLiq></fat></cobr>"));
    EXPECT_EQ(semDup.Cobr.Fat.nFat, u"1");
    EXPECT_EQ(semDup.Cobr.Fat.vLiq, Currency{99900});
    EXPECT_EQ(semDup.Cobr.Dup.Count(), 0);

    const TNFe& comDup = Ler(Documento("<cobr><dup><nDup>001</nDup><dVenc>2019-05-06</dVenc><vDup>1.00</vDup></dup>"
                                       "<dup><nDup>002</nDup></dup></cobr>"));
    // The second dup has only nDup, and its missing date and value do not stop the read.
    ASSERT_EQ(comDup.Cobr.Dup.Count(), 2);
    EXPECT_DOUBLE_EQ(comDup.Cobr.Dup.ItemAt(0).dVenc.Value, Quando(2019, 5, 6));
    EXPECT_EQ(comDup.Cobr.Dup.ItemAt(1).nDup, u"002");

    // With a billing group, the instalments are looked for in the whole document.
    const TNFe& fora = Ler(Documento("<cobr><fat><nFat>1</nFat></fat></cobr><infAdic><dup><nDup>9</nDup></dup>"
                                     "</infAdic>"));
    ASSERT_EQ(fora.Cobr.Dup.Count(), 1);
    EXPECT_EQ(fora.Cobr.Dup.ItemAt(0).nDup, u"9");

    // Without a cobr group neither fat nor dup is read, even though both tags are in the document.
    const TNFe& avulsa = Ler(Documento("<fat><nFat>1</nFat></fat><dup><nDup>001</nDup></dup>"));
    EXPECT_EQ(avulsa.Cobr.Fat.nFat, u"");
    EXPECT_EQ(avulsa.Cobr.Dup.Count(), 0);
}

TEST_F(NFeReader, ReadsTheTransportWithItsVolumesAndSeals)
{
    const TNFe& nfe = Ler(Documento(
        "<transp><transporta><CPF>12345678909</CPF><xNome>T</xNome></transporta>"
        "<retTransp><vServ>1.00</vServ><CFOP>5353</CFOP><cMunFG>3550308</cMunFG></retTransp>"
        "<veicTransp><placa>ABC1234</placa></veicTransp><reboque><placa>R1</placa></reboque>"
        "<reboque><placa>R2</placa></reboque><vol><qVol>2</qVol><pesoL>12.3456</pesoL><lacres><nLacre>L1</nLacre>"
        "</lacres><lacres><nLacre>L2</nLacre></lacres></vol><vol><esp>CX</esp></vol></transp>"));
    const TTransp& transp = nfe.Transp;
    // No modFrete tag is given, and modFrete comes out as mfContaEmitente.
    EXPECT_EQ(transp.modFrete, TpcnModalidadeFrete::mfContaEmitente);
    // A CPF inside transporta lands in the shared CNPJCPF field.
    EXPECT_EQ(transp.Transporta.CNPJCPF, u"12345678909");
    // cMunFG is read as a number, while CFOP is read as text.
    EXPECT_EQ(transp.retTransp.cMunFG, 3550308);
    EXPECT_EQ(transp.retTransp.CFOP, u"5353");
    EXPECT_EQ(transp.veicTransp.placa, u"ABC1234");
    ASSERT_EQ(transp.Reboque.Count(), 2);
    EXPECT_EQ(transp.Reboque.ItemAt(1).placa, u"R2");
    ASSERT_EQ(transp.Vol.Count(), 2);
    // pesoL 12.3456 keeps all four decimals as Currency 123456.
    EXPECT_EQ(transp.Vol.ItemAt(0).pesoL, Currency{123456});
    ASSERT_EQ(transp.Vol.ItemAt(0).Lacres.Count(), 2);
    // Seals belong to their own vol: the first has two and the second none.
    EXPECT_EQ(transp.Vol.ItemAt(0).Lacres.ItemAt(1).nLacre, u"L2");
    EXPECT_EQ(transp.Vol.ItemAt(1).esp, u"CX");
    EXPECT_EQ(transp.Vol.ItemAt(1).Lacres.Count(), 0);
}

TEST_F(NFeReader, AMissingMunicipalityOrSupplyDayRejectsTheDocument)
{
    // Each body must raise EConvertError. The cases are a retTransp without cMunFG, a non-numeric
    // cMunFG, a forDia without a dia attribute, a forDia with a non-numeric dia attribute, and a
    // dVenc that is not a real calendar date.
    for (const std::string_view corpo :
         {"<transp><retTransp><vServ>1.00</vServ></retTransp></transp>",
          "<transp><retTransp><cMunFG>35x</cMunFG></retTransp></transp>",
          "<cana><safra>2019</safra><forDia><qtde>1.0</qtde></forDia></cana>",
          "<cana><forDia dia=\"cinco\"><qtde>1.0</qtde></forDia></cana>",
          "<cobr><dup><dVenc>2019-02-30</dVenc></dup></cobr>"}) {
        // Names the failing body in the test output.
        SCOPED_TRACE(corpo);
        EXPECT_THROW(Ler(Documento(corpo)), EConvertError);
    }
}

TEST_F(NFeReader, ReadsTheSugarCaneSupply)
{
    const TCana& cana = Ler(Documento("<cana><safra>2019/2020</safra><forDia dia=\"5\"><qtde>1.2345678901</qtde>"
                                      "</forDia><forDia dia=\"6\"><qtde>2</qtde></forDia>"
                                      "<qTotMes>1.2345678901</qTotMes><deduc><xDed>Frete</xDed>"
                                      "<vDed>3.00</vDed></deduc></cana>"))
                            .cana;
    EXPECT_EQ(cana.safra, u"2019/2020");
    ASSERT_EQ(cana.fordia.Count(), 2);
    EXPECT_EQ(cana.fordia.ItemAt(0).dia, 5);
    // qtde 1.2345678901 is rounded to four places, giving 12346.
    EXPECT_EQ(cana.fordia.ItemAt(0).qtde, Currency{12346});
    EXPECT_EQ(cana.fordia.ItemAt(1).dia, 6);
    // qTotMes is a double and keeps every digit.
    EXPECT_DOUBLE_EQ(cana.qTotMes, 1.2345678901);
    ASSERT_EQ(cana.deduc.Count(), 1);
    // vDed 3.00 becomes Currency 30000.
    EXPECT_EQ(cana.deduc.ItemAt(0).vDed, Currency{30000});
}

TEST_F(NFeReader, ReadsTheObservationsAndTheClosingGroups)
{
    // Even under layout 2.00, the intermediary, observation, process, export and purchase groups
    // are filled.
    const TNFe& nfe = Ler(Documento(
        "<infIntermed><CNPJ>12345678000195</CNPJ><idCadIntTran>loja</idCadIntTran></infIntermed>"
        "<infAdic><infCpl>c</infCpl><obsCont xCampo=\"Pedido\"><xTexto>123</xTexto></obsCont>"
        "<obsFisco xCampo=\"Lei\"><xTexto>x</xTexto></obsFisco><procRef><nProc>9</nProc><indProc>0</indProc>"
        "</procRef></infAdic><exporta><UFEmbarq>SP</UFEmbarq></exporta><compra><xPed>P1</xPed></compra>",
        "2.00"));
    EXPECT_EQ(nfe.infIntermed.idCadIntTran, u"loja");
    EXPECT_EQ(nfe.InfAdic.infCpl, u"c");
    ASSERT_EQ(nfe.InfAdic.obsCont.Count(), 1);
    // xCampo comes from the obsCont attribute, and xTexto from its child tag.
    EXPECT_EQ(nfe.InfAdic.obsCont.ItemAt(0).xCampo, u"Pedido");
    EXPECT_EQ(nfe.InfAdic.obsCont.ItemAt(0).xTexto, u"123");
    ASSERT_EQ(nfe.InfAdic.obsFisco.Count(), 1);
    EXPECT_EQ(nfe.InfAdic.obsFisco.ItemAt(0).xCampo, u"Lei");
    ASSERT_EQ(nfe.InfAdic.procRef.Count(), 1);
    // indProc 0 maps to ipSEFAZ.
    EXPECT_EQ(nfe.InfAdic.procRef.ItemAt(0).indProc, TpcnIndicadorProcesso::ipSEFAZ);
    // The UFEmbarq tag fills the field spelled UFembarq.
    EXPECT_EQ(nfe.exporta.UFembarq, u"SP");
    EXPECT_EQ(nfe.compra.xPed, u"P1");
}

}  // namespace
