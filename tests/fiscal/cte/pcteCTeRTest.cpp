/*
 * Tests how transport documents are read through the CTeReader fixture. Each test builds an infCte
 * body with Documento, may wrap it with Processada, loads it into the holder's Conhecimentos list,
 * and then checks fields of the single TCTe read or catches the error a bad text raises. Cases
 * cover the required Id and versao attributes, how the version string picks layout 2 or a later
 * one, and integer and money parsing with their failures. They also cover the taker, the delivery
 * forecast, complementary texts, parties, GTVe groups, ICMS variants, complemented documents and
 * the closing groups, including the protocol.
 */
#include "fiscal/cte/pcteCTeR.h"

#include <string>

#include <gtest/gtest.h>

#include "CTeReaderTest.h"
#include "CTeTestDocuments.h"
#include "fiscal/common/FiscalException.h"

namespace {

using namespace pcteCTe;
using ctetest::CTeReader;
using ctetest::Dinheiro;
using ctetest::Documento;
using ctetest::kIde;
using ctetest::Processada;
using ctetest::Quando;
using ctetest::Texto;

TEST_F(CTeReader, TheKeyAndTheVersionAreRequired)
{
    // Three texts lack a usable Id: an Id of just CTe, no Id at all, and a lowercase id. Three
    // lack a usable versao: abc, empty, and absent.
    const std::u16string semId = u"Não encontrei o atributo: Id";
    const std::u16string semVersao = u"Não encontrei o atributo: versao";
    const struct {
        std::string text;
        std::u16string erro;
    } casos[] = {
        {Documento(kIde, "3.00", "CTe", "CTe"), semId},
        {"<CTe><infCte versao=\"3.00\"></infCte></CTe>", semId},
        {"<CTe><infCte id=\"CTe1\" versao=\"3.00\"></infCte></CTe>", semId},
        {Documento(kIde, "abc"), semVersao},
        {Documento(kIde, ""), semVersao},
        {"<CTe><infCte Id=\"CTe1\"></infCte></CTe>", semVersao},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.text);
        EXPECT_EQ(Erro(caso.text), caso.erro);
        // The list still holds one item after each failure, so a failed read leaves its item
        // behind.
        EXPECT_EQ(conhecimentos.Count(), 1);
    }
    // After this failed read, the item keeps the Id CTe as written, even though that Id was
    // reported as missing.
    Erro(Documento(kIde, "3.00", "CTe", "CTe"));
    EXPECT_EQ(conhecimentos.Items(0).CTe.infCTe.Id, u"CTe");
}

TEST_F(CTeReader, OnlyLayoutsTwoThreeAndFourChangeWhatIsRead)
{
    const std::string body = "<ide><cCT>1</cCT><CFOP>5353</CFOP><forPag>1</forPag><mod>57</mod>"
                             "<indGlobalizado>1</indGlobalizado><indIEToma>9</indIEToma></ide>"
                             "<toma><CNPJ>222</CNPJ></toma><imp><ICMS><ICMSSN><CST>90</CST><indSN>1</indSN>"
                             "</ICMSSN></ICMS></imp>";
    // Under layout 2 (2.00, 1.04, 0, 3.1), forPag 1 is read as fpAPagar, while indGlobalizado,
    // indIEToma, the top-level taker and the Simples CST are not read, leaving tiNao,
    // inContribuinte, an empty CNPJCPF and cst00. Under 3.00, 4,00 and 4.00, forPag is skipped
    // (fpPago) and the others are read: 1 as tiSim, 9 as inNaoContribuinte, 222 as the taker, 90
    // as the CST.
    const struct {
        const char* versao;
        bool layout2;  // else 3.00 and later
    } casos[] = {{"2.00", true}, {"1.04", true}, {"0", true}, {"3.1", true}, {"3.00", false}, {"4,00", false},
                 {"4.00", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.versao);
        const TCTe& cte = Ler(body, caso.versao);
        const TIde& ide = cte.ide;
        EXPECT_EQ(ide.forPag, caso.layout2 ? TpcteFormaPagamento::fpAPagar : TpcteFormaPagamento::fpPago);
        EXPECT_EQ(ide.indGlobalizado, caso.layout2 ? TIndicador::tiNao : TIndicador::tiSim);
        EXPECT_EQ(ide.indIEToma, caso.layout2 ? TpcnindIEDest::inContribuinte : TpcnindIEDest::inNaoContribuinte);
        EXPECT_EQ(cte.toma.CNPJCPF, caso.layout2 ? u"" : u"222");
        // ICMSSN and its indSN are read under every version listed.
        EXPECT_EQ(cte.imp.ICMS.SituTrib, TpcnCSTIcms::cstICMSSN);
        EXPECT_EQ(cte.imp.ICMS.ICMSSN.indSN, 1);
        EXPECT_EQ(cte.imp.ICMS.ICMSSN.CST, caso.layout2 ? TpcnCSTIcms::cst00 : TpcnCSTIcms::cst90);
    }
}

TEST_F(CTeReader, IdeIntegersWrittenAsTextMustBeIntegers)
{
    // Each body breaks one required ide integer: cCT missing or not digits, CFOP empty, or mod
    // missing, with a decimal point, or too big for the field.
    const std::string falhas[] = {
        "<ide><CFOP>5353</CFOP><mod>57</mod></ide>",
        "<ide><cCT>abc</cCT><CFOP>5353</CFOP><mod>57</mod></ide>",
        "<ide><cCT>1</cCT><CFOP></CFOP><mod>57</mod></ide>",
        "<ide><cCT>1</cCT><CFOP>5353</CFOP></ide>",
        "<ide><cCT>1</cCT><CFOP>5353</CFOP><mod>5.7</mod></ide>",
        "<ide><cCT>1</cCT><CFOP>5353</CFOP><mod>99999999999</mod></ide>",
    };
    for (const std::string& body : falhas) {
        SCOPED_TRACE(body);
        conhecimentos.Clear();
        EXPECT_THROW(conhecimentos.LoadFromString(Texto(Documento(body))), EConvertError);
    }

    // The other integers keep their digits; absent codes take their table's first value.
    const TIde& ide =
        Ler("<ide><cCT>-12</cCT><CFOP>5353</CFOP><mod>67</mod><serie>1.5</serie><tpCTe>7</tpCTe></ide>").ide;
    // cUF is absent and stays 0. cCT keeps its minus sign as -12, and serie 1.5 drops the point to
    // become 15. tpCTe 7 is no table value and tpAmb is absent, so they end up as tcNormal and
    // taProducao.
    EXPECT_EQ(ide.cUF, 0);
    EXPECT_EQ(ide.cCT, -12);
    EXPECT_EQ(ide.modelo, 67);
    EXPECT_EQ(ide.serie, 15);
    EXPECT_EQ(ide.tpCTe, TpcteTipoCTe::tcNormal);
    EXPECT_EQ(ide.tpAmb, TpcnTipoAmbiente::taProducao);
    EXPECT_EQ(ide.verProc, u"");
}

TEST_F(CTeReader, TheTakerInsideIde)
{
    const TIde& toma3 = Ler("<ide><cCT>1</cCT><CFOP>1</CFOP><mod>57</mod><toma3><toma>1</toma></toma3></ide>").ide;
    // toma3 holds only a code: 1 is tmExpedidor, and the toma4 group stays empty.
    EXPECT_EQ(toma3.toma03.Toma, TpcteTomador::tmExpedidor);
    EXPECT_EQ(toma3.toma4.CNPJCPF, u"");

    // toma4 and tomaTerceiro are accepted alike; code 4 sets both toma03.Toma and toma4.toma to
    // tmOutros.
    for (const std::string tag : {"toma4", "tomaTerceiro"}) {
        SCOPED_TRACE(tag);
        const TIde& ide = Ler("<ide><cCT>1</cCT><CFOP>1</CFOP><mod>57</mod><" + tag +
                              "><toma>4</toma><CPF>111</CPF><xNome>T</xNome><enderToma><xMun>M</xMun>"
                              "<CEP>01310-100</CEP></enderToma><email>e</email></" + tag + "></ide>")
                                  .ide;
        EXPECT_EQ(ide.toma03.Toma, TpcteTomador::tmOutros);
        EXPECT_EQ(ide.toma4.toma, TpcteTomador::tmOutros);
        EXPECT_EQ(ide.toma4.CNPJCPF, u"111");
        EXPECT_EQ(ide.toma4.xNome, u"T");
        EXPECT_EQ(ide.toma4.email, u"e");
        EXPECT_EQ(ide.toma4.enderToma.xMun, u"M");
        // CEP 01310-100 loses its hyphen, and its leading zero as an integer, giving 1310100.
        EXPECT_EQ(ide.toma4.enderToma.CEP, 1310100);
    }

    // The top-level taker search finds the taker element of ide first.
    const TCTe& cte = Ler("<ide><cCT>1</cCT><CFOP>1</CFOP><mod>57</mod><toma3><toma>0</toma></toma3></ide>"
                          "<toma><CNPJ>222</CNPJ></toma>");
    EXPECT_EQ(cte.toma.CNPJCPF, u"");
}

TEST_F(CTeReader, TheDeliveryForecastIsNamedByThePartFound)
{
    using enum TpcteTipoDataPeriodo;
    using enum TpcteTipoHorarioIntervalo;
    // With no compl at all the forecast is tdSemData and thSemHorario; a compl without Entrega
    // gives tdNaoInformado and thNaoInformado instead.
    const TEntrega& semCompl = Ler(std::string(kIde)).Compl.Entrega;
    EXPECT_EQ(semCompl.TipoData, tdSemData);
    EXPECT_EQ(semCompl.TipoHora, thSemHorario);

    const TEntrega& semEntrega = Ler("<compl><xObs>o</xObs></compl>").Compl.Entrega;
    EXPECT_EQ(semEntrega.TipoData, tdNaoInformado);
    EXPECT_EQ(semEntrega.TipoHora, thNaoInformado);

    const TEntrega& dia = Ler("<compl><Entrega><comData><tpPer>2</tpPer><dProg>2024-03-01</dProg></comData>"
                              "<comHora><tpHor>1</tpHor><hProg>10:30:00</hProg></comHora></Entrega></compl>")
                              .Compl.Entrega;
    // comData sets tdNaData, with tpPer 2 read as tdAteData, and comHora sets thNoHorario with
    // hProg stored as a time value.
    EXPECT_EQ(dia.TipoData, tdNaData);
    EXPECT_EQ(dia.comData.tpPer, tdAteData);
    EXPECT_DOUBLE_EQ(dia.comData.dProg.Value, Quando(2024, 3, 1));
    EXPECT_EQ(dia.TipoHora, thNoHorario);
    EXPECT_DOUBLE_EQ(dia.comHora.hProg.Value, EncodeTime(10, 30, 0).Value);

    // Several parts of one kind: the last one read decides.
    const TEntrega& periodo =
        Ler("<compl><Entrega><semData><tpPer>0</tpPer></semData><noPeriodo><tpPer>4</tpPer><dIni>2024-03-01</dIni>"
            "<dFim>2024-03-05</dFim></noPeriodo><noInter><tpHor>4</tpHor><hIni>8:00</hIni><hFim>18:15:30</hFim>"
            "</noInter></Entrega></compl>")
            .Compl.Entrega;
    // semData comes before noPeriodo, so tdNoPeriodo stands. hIni 8:00, without seconds, parses as
    // 8:00:00.
    EXPECT_EQ(periodo.TipoData, tdNoPeriodo);
    EXPECT_DOUBLE_EQ(periodo.noPeriodo.dFim.Value, Quando(2024, 3, 5));
    EXPECT_EQ(periodo.TipoHora, thNoIntervalo);
    EXPECT_DOUBLE_EQ(periodo.noInter.hIni.Value, EncodeTime(8, 0, 0).Value);
    EXPECT_DOUBLE_EQ(periodo.noInter.hFim.Value, EncodeTime(18, 15, 30).Value);

    // A time part without its time (comHora with no hProg, noInter with no hFim), an hour of 25,
    // or a word in place of a time each raise EConvertError.
    for (const std::string horas : {"<comHora><tpHor>1</tpHor></comHora>", "<noInter><hIni>8:00</hIni></noInter>",
                                    "<comHora><hProg>25:00</hProg></comHora>", "<comHora><hProg>dez</hProg></comHora>"}) {
        SCOPED_TRACE(horas);
        conhecimentos.Clear();
        EXPECT_THROW(conhecimentos.LoadFromString(Texto(Documento("<compl><Entrega>" + horas + "</Entrega></compl>"))),
                     EConvertError);
    }
}

TEST_F(CTeReader, ComplementaryTextsAndTheirLists)
{
    const TCompl& compl_ =
        Ler("<compl><xCaracAd>A</xCaracAd><fluxo><xOrig>O</xOrig><pass><xPass>P1</xPass></pass><pass><xPass>P2"
            "</xPass></pass><xDest>D</xDest></fluxo><ObsCont xCampo=\"Placa\"><xTexto>ABC1234</xTexto></ObsCont>"
            "<ObsCont xCampo=\"Motorista\"><xTexto>Z</xTexto></ObsCont><ObsFisco xCampo=\"F\"><xTexto>Y</xTexto>"
            "</ObsFisco></compl>")
            .Compl;
    // ObsCont and ObsFisco take xCampo from the attribute and xTexto from the child element; pass
    // items keep their text order.
    EXPECT_EQ(compl_.xCaracAd, u"A");
    EXPECT_EQ(compl_.fluxo.xOrig, u"O");
    EXPECT_EQ(compl_.fluxo.xDest, u"D");
    ASSERT_EQ(compl_.fluxo.pass.Count(), 2);
    EXPECT_EQ(compl_.fluxo.pass.ItemAt(1).xPass, u"P2");
    ASSERT_EQ(compl_.ObsCont.Count(), 2);
    EXPECT_EQ(compl_.ObsCont.ItemAt(0).xCampo, u"Placa");
    EXPECT_EQ(compl_.ObsCont.ItemAt(0).xTexto, u"ABC1234");
    EXPECT_EQ(compl_.ObsCont.ItemAt(1).xCampo, u"Motorista");
    ASSERT_EQ(compl_.ObsFisco.Count(), 1);
    EXPECT_EQ(compl_.ObsFisco.ItemAt(0).xCampo, u"F");
}

TEST_F(CTeReader, APartyNeverTakesItsPlacesIdentity)
{
    // Each nested place (locColeta, locEnt) carries its own CNPJ and xNome, which must not leak to
    // the party: rem names no xNome of its own and stays empty.
    const TCTe& cte =
        Ler("<emit><CNPJ>1</CNPJ><CRT></CRT><enderEmit><fone>9</fone></enderEmit></emit>"
            "<rem><CPF>2</CPF><locColeta><CNPJ>3</CNPJ><xNome>Coleta</xNome><xMun>C</xMun></locColeta></rem>"
            "<exped><CNPJ>4</CNPJ><xNome>E</xNome><enderExped><xMun>EM</xMun></enderExped></exped>"
            "<receb><CPF>5</CPF><enderReceb><cPais>1058</cPais></enderReceb></receb>"
            "<dest><CNPJ></CNPJ><CPF>6</CPF><xNome>D</xNome><ISUF>I</ISUF><enderDest><xLgr>L</xLgr></enderDest>"
            "<locEnt><CNPJ>7</CNPJ><xNome>Entrega</xNome></locEnt></dest>");
    EXPECT_EQ(cte.Emit.CNPJ, u"1");
    // An empty CRT gives crtNenhum; 3 gives crtRegimeNormal below.
    EXPECT_EQ(cte.Emit.CRT, TCRT::crtNenhum);
    EXPECT_EQ(cte.Emit.enderEmit.fone, u"9");
    EXPECT_EQ(cte.rem.CNPJCPF, u"2");
    EXPECT_EQ(cte.rem.xNome, u"");
    EXPECT_EQ(cte.rem.locColeta.CNPJCPF, u"3");
    EXPECT_EQ(cte.rem.locColeta.xNome, u"Coleta");
    EXPECT_EQ(cte.rem.locColeta.xMun, u"C");
    EXPECT_EQ(cte.exped.CNPJCPF, u"4");
    EXPECT_EQ(cte.exped.enderExped.xMun, u"EM");
    EXPECT_EQ(cte.receb.CNPJCPF, u"5");
    EXPECT_EQ(cte.receb.enderReceb.cPais, 1058);
    // dest's empty CNPJ does not block its CPF, so CNPJCPF is 6.
    EXPECT_EQ(cte.dest.CNPJCPF, u"6");
    EXPECT_EQ(cte.dest.xNome, u"D");
    EXPECT_EQ(cte.dest.ISUF, u"I");
    EXPECT_EQ(cte.dest.enderDest.xLgr, u"L");
    EXPECT_EQ(cte.dest.locEnt.CNPJCPF, u"7");
    EXPECT_EQ(cte.dest.locEnt.xNome, u"Entrega");

    const TCTe& crt = Ler("<emit><CRT>3</CRT></emit>");
    EXPECT_EQ(crt.Emit.CRT, TCRT::crtRegimeNormal);
}

TEST_F(CTeReader, AGtvDocumentReadsItsOwnGroups)
{
    // A GTVe under version 4.00, then wrapped in GTVeProc with an X after the wrapper's end tag.
    const std::string gtv = Documento(
        "<ide><cUF>35</cUF><cCT>7</cCT><CFOP>5353</CFOP><mod>64</mod><tpCTe>4</tpCTe><tpServ>9</tpServ></ide>"
        "<origem><xLgr>Rua A</xLgr><cMun>3550308</cMun><xMun>A</xMun><UF>SP</UF><fone>1</fone></origem>"
        "<destino><xMun>B</xMun><CEP>01310-100</CEP><fone>2</fone></destino>"
        "<detGTV><infEspecie><tpEspecie>1</tpEspecie><vEspecie>1500.50</vEspecie><tpNumerario>1</tpNumerario>"
        "</infEspecie><infEspecie><tpEspecie>3</tpEspecie><vEspecie>20</vEspecie><tpNumerario>2</tpNumerario>"
        "<xMoedaEstr>USD</xMoedaEstr></infEspecie><qCarga>12.3456</qCarga><infVeiculo><placa>ABC1D23</placa>"
        "<UF>SP</UF><RNTRC>12345678</RNTRC></infVeiculo></detGTV>",
        "4.00", "GTVe");
    const TCTe& cte = LerTexto(Processada(gtv, "100", "GTVeProc") + "X");
    // XMLOriginal keeps the whole text, trailing X included.
    EXPECT_TRUE(conhecimentos.Items(0).XMLOriginal().ends_with(u"</GTVeProc>X"));
    EXPECT_EQ(cte.ide.modelo, 64);
    EXPECT_EQ(cte.ide.tpCTe, TpcteTipoCTe::tcGTVe);
    EXPECT_EQ(cte.ide.tpServ, TpcteTipoServico::tsGTV);
    EXPECT_EQ(cte.origem.xLgr, u"Rua A");
    EXPECT_EQ(cte.origem.cMun, 3550308);
    EXPECT_EQ(cte.origem.xMun, u"A");
    // fone is given in both origem and destino, yet neither group reads it.
    EXPECT_EQ(cte.origem.fone, u"");
    EXPECT_EQ(cte.destino.CEP, 1310100);
    EXPECT_EQ(cte.destino.fone, u"");
    const TdetGTV& det = cte.detGTV;
    EXPECT_DOUBLE_EQ(det.qCarga, 12.3456);
    ASSERT_EQ(det.infEspecie.Count(), 2);
    // Here tpEspecie 1 is teNumerario and 3 is teMoeda, and tpNumerario 2 is tnEstrangeiro.
    EXPECT_EQ(det.infEspecie.ItemAt(0).tpEspecie, TEspecie::teNumerario);
    EXPECT_DOUBLE_EQ(det.infEspecie.ItemAt(0).vEspecie, 1500.5);
    EXPECT_EQ(det.infEspecie.ItemAt(1).tpEspecie, TEspecie::teMoeda);
    EXPECT_EQ(det.infEspecie.ItemAt(1).tpNumerario, TtpNumerario::tnEstrangeiro);
    EXPECT_EQ(det.infEspecie.ItemAt(1).xMoedaEstr, u"USD");
    ASSERT_EQ(det.infVeiculo.Count(), 1);
    EXPECT_EQ(det.infVeiculo.ItemAt(0).placa, u"ABC1D23");
    EXPECT_EQ(det.infVeiculo.ItemAt(0).RNTRC, u"12345678");
    // The protocol's cStat 100 comes from the protCTe that Processada adds.
    EXPECT_EQ(cte.procCTe.cStat, 100);
}

TEST_F(CTeReader, AnIcmsVariantIsReadOnlyWithItsCst)
{
    using enum TpcnCSTIcms;
    const TICMS& i00 = Ler("<imp><ICMS><ICMS00><CST>00</CST><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS>"
                           "</ICMS00></ICMS></imp>")
                           .imp.ICMS;
    EXPECT_EQ(i00.SituTrib, cst00);
    EXPECT_EQ(i00.ICMS00.CST, cst00);
    // Money is stored in ten-thousandths: 100.00 becomes Dinheiro(1000000) and 12.00 becomes
    // Dinheiro(120000).
    EXPECT_EQ(i00.ICMS00.vBC, Dinheiro(1000000));
    EXPECT_EQ(i00.ICMS00.pICMS, Dinheiro(120000));
    EXPECT_EQ(i00.ICMS00.vICMS, Dinheiro(120000));

    // ICMS45 accepts CST 41 and 51 but not 50, and ICMS00 and ICMSOutraUF need 00 and 90;
    // otherwise SituTrib stays cst00. The last case puts ICMS90 before ICMS20 in the text yet gets
    // cst90, so the reader's own order, not the text's, decides.
    const struct {
        const char* variante;
        TpcnCSTIcms situTrib;
    } casos[] = {
        {"<ICMS45><CST>41</CST></ICMS45>", cst41},
        {"<ICMS45><CST>51</CST></ICMS45>", cst51},
        {"<ICMS45><CST>50</CST></ICMS45>", cst00},
        {"<ICMS00><CST>20</CST><vBC>1</vBC></ICMS00>", cst00},
        {"<ICMS20><CST>20</CST></ICMS20>", cst20},
        {"<ICMS60><CST>60</CST></ICMS60>", cst60},
        {"<ICMS90><CST>90</CST></ICMS90>", cst90},
        {"<ICMSOutraUF><CST>90</CST><vBCOutraUF>5</vBCOutraUF></ICMSOutraUF>", cstICMSOutraUF},
        {"<ICMSOutraUF><CST>91</CST></ICMSOutraUF>", cst00},
        // Two that qualify: the later one in the reading order decides.
        {"<ICMS90><CST>90</CST></ICMS90><ICMS20><CST>20</CST></ICMS20>", cst90},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.variante);
        const TICMS& icms = Ler("<imp><ICMS>" + std::string(caso.variante) + "</ICMS></imp>").imp.ICMS;
        EXPECT_EQ(icms.SituTrib, caso.situTrib);
    }
    const TICMS& outra =
        Ler("<imp><ICMS><ICMSOutraUF><CST>90</CST><vBCOutraUF>5</vBCOutraUF></ICMSOutraUF></ICMS></imp>").imp.ICMS;
    EXPECT_EQ(outra.ICMSOutraUF.CST, cst90);
    EXPECT_EQ(outra.ICMSOutraUF.vBCOutraUF, Dinheiro(50000));
    // An ICMS00 whose CST is 20 is skipped as a whole, so its vBC of 1 is not kept.
    const TICMS& ignorado = Ler("<imp><ICMS><ICMS00><CST>20</CST><vBC>1</vBC></ICMS00></ICMS></imp>").imp.ICMS;
    EXPECT_EQ(ignorado.ICMS00.vBC, Dinheiro(0));
}

TEST_F(CTeReader, ValuesAreMoneyAndAValueBeyondItsRangeFails)
{
    const TCTe& cte = Ler("<vPrest><vTPrest>1500.456</vTPrest><vRec>abc</vRec><Comp><xNome>Frete</xNome>"
                          "<vComp>1.234,56</vComp></Comp><Comp><xNome>Pedagio</xNome><vComp>3</vComp></Comp></vPrest>"
                          "<imp><vTotTrib>1.5</vTotTrib><infAdFisco>F</infAdFisco><ICMSUFFim><vICMSUFFim>2</vICMSUFFim>"
                          "</ICMSUFFim><infTribFed><vCSLL>0.01</vCSLL></infTribFed></imp>");
    // 1500.456 keeps all three decimals as 15004560 ten-thousandths; abc gives 0 rather than an
    // error; 1.234,56 is read as 1234.56, which is 12345600.
    EXPECT_EQ(cte.vPrest.vTPrest, Dinheiro(15004560));
    EXPECT_EQ(cte.vPrest.vRec, Dinheiro(0));
    ASSERT_EQ(cte.vPrest.Comp.Count(), 2);
    EXPECT_EQ(cte.vPrest.Comp.ItemAt(0).vComp, Dinheiro(12345600));
    EXPECT_EQ(cte.vPrest.Comp.ItemAt(1).xNome, u"Pedagio");
    EXPECT_EQ(cte.imp.vTotTrib, Dinheiro(15000));
    EXPECT_EQ(cte.imp.infAdFisco, u"F");
    EXPECT_EQ(cte.imp.ICMSUFFim.vICMSUFFim, Dinheiro(20000));
    EXPECT_EQ(cte.imp.infTribFed.vCSLL, Dinheiro(100));

    // 922337203685478 times 10,000 is 9223372036854780000, past the int64 maximum of
    // 9223372036854775807, so it fails like 1e300 and -1e300.
    for (const std::string valor : {"1e300", "-1e300", "922337203685478"}) {
        SCOPED_TRACE(valor);
        conhecimentos.Clear();
        EXPECT_THROW(conhecimentos.LoadFromString(Texto(Documento("<vPrest><vTPrest>" + valor + "</vTPrest></vPrest>"))),
                     EConvertError);
    }
}

TEST_F(CTeReader, TheComplementedDocumentByLayout)
{
    const std::string body = "<infCteComp><chave>K1</chave><chCTe>C1</chCTe></infCteComp>"
                             "<infCteComp><chCTe>C2</chCTe></infCteComp>";
    // Layout 2 reads chave into infCteComp.chave. Under 3.00 the first group's chCTe goes there
    // and no list is filled. Under 4.00 chave stays empty and every group is listed in
    // infCteComp10.
    EXPECT_EQ(Ler(body, "2.00").infCteComp.chave, u"K1");
    const TCTe& v3 = Ler(body, "3.00");
    EXPECT_EQ(v3.infCteComp.chave, u"C1");
    EXPECT_EQ(v3.infCteComp10.Count(), 0);
    const TCTe& v4 = Ler(body, "4.00");
    EXPECT_EQ(v4.infCteComp.chave, u"");
    ASSERT_EQ(v4.infCteComp10.Count(), 2);
    EXPECT_EQ(v4.infCteComp10.ItemAt(1).chCTe, u"C2");
}

TEST_F(CTeReader, ClosingGroups)
{
    // A document with the closing groups, inside the protocol wrapper with cStat 100.
    const TCTe& cte = LerTexto(Processada(Documento(
        "<infCteAnu><chCTe>K</chCTe><dEmi>2024-02-29</dEmi></infCteAnu>"
        "<autXML><CNPJ>1</CNPJ></autXML><autXML><CPF>2</CPF></autXML><autXML><CNPJ>3</CNPJ></autXML>"
        "<infRespTec><CNPJ>9</CNPJ><xContato>X</xContato><idCSRT>01</idCSRT></infRespTec>"
        "<infCTeSupl><qrCodCTe><![CDATA[https://x?a=1&amp;b=2]]></qrCodCTe></infCTeSupl>"
        "<Signature><SignedInfo><Reference URI=\"#CTe1\"><DigestValue>D1</DigestValue></Reference></SignedInfo>"
        "<SignatureValue>S1</SignatureValue></Signature>"
        "<Signature><Reference URI=\"#CTe2\"><DigestValue>D2</DigestValue></Reference></Signature>")));
    EXPECT_EQ(cte.infCteAnu.chCTe, u"K");
    // 29 February 2024 is a valid date; 30 February fails at the end of this test.
    EXPECT_DOUBLE_EQ(cte.infCteAnu.dEmi.Value, Quando(2024, 2, 29));
    ASSERT_EQ(cte.autXML.Count(), 3);
    EXPECT_EQ(cte.autXML.ItemAt(1).CNPJCPF, u"2");
    EXPECT_EQ(cte.infRespTec.CNPJ, u"9");
    // idCSRT 01 is read as the integer 1.
    EXPECT_EQ(cte.infRespTec.idCSRT, 1);
    // The CDATA content comes back with &amp; turned into &.
    EXPECT_EQ(cte.infCTeSupl.qrCodCTe, u"https://x?a=1&b=2");
    // Of the two Signature elements, only the first one's URI, digest and signature value are
    // kept.
    EXPECT_EQ(cte.signature.URI, u"#CTe1");
    EXPECT_EQ(cte.signature.DigestValue, u"D1");
    EXPECT_EQ(cte.signature.SignatureValue, u"S1");
    EXPECT_EQ(cte.procCTe.cStat, 100);
    // tpAmb 2 in the protocol is read as taHomologacao.
    EXPECT_EQ(cte.procCTe.tpAmb, TpcnTipoAmbiente::taHomologacao);
    EXPECT_DOUBLE_EQ(cte.procCTe.dhRecbto.Value, Quando(2019, 5, 6, 14, 30));

    // Without the wrapper, procCTe keeps cStat 0.
    EXPECT_EQ(Ler(std::string(kIde)).procCTe.cStat, 0);
    conhecimentos.Clear();
    EXPECT_THROW(conhecimentos.LoadFromString(Texto(Documento("<infCteAnu><dEmi>2024-02-30</dEmi></infCteAnu>"))),
                 EConvertError);
}

}  // namespace
