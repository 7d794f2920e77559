/*
 * Checks how the mode groups under infCTeNorm are read: road, service-order road, air, waterway,
 * rail, pipeline and multimodal. CTeModes wraps each fragment in infModal, always with versaoModal
 * 3.00, and reads it under the document layout passed in. Any layout difference seen here
 * therefore follows the document's version and not that attribute. The results also pin rules that
 * are not visible in the tags: in several groups the first occurrence of a tag wins, some fields
 * move between layouts, and unparseable mode dates throw EConvertError.
 */
#include <string>

#include <gtest/gtest.h>

#include "CTeReaderTest.h"
#include "CTeTestDocuments.h"

namespace {

using namespace pcteCTe;
using ctetest::CTeReader;
using ctetest::Dinheiro;
using ctetest::Documento;
using ctetest::Texto;

class CTeModes : public CTeReader {
protected:
    const TInfCTeNorm& Modal(const std::string& modal, std::string_view versao = "3.00")
    {
        return Ler("<infCTeNorm><infModal versaoModal=\"3.00\">" + modal + "</infModal></infCTeNorm>", versao)
            .infCTeNorm;
    }
};

// ide states modal 02 and the groups sit directly under infCTeNorm, yet both rodo and aquav are
// read. The absent air group keeps an empty nOCA and nMinu 0.
TEST_F(CTeModes, EveryModeGroupFoundIsReadWhateverTheStatedMode)
{
    const TInfCTeNorm& norma =
        Ler("<ide><cCT>1</cCT><CFOP>5353</CFOP><mod>57</mod><modal>02</modal></ide><infCTeNorm>"
            "<rodo><RNTRC>R</RNTRC></rodo><aquav><xNavio>N</xNavio></aquav></infCTeNorm>")
            .infCTeNorm;
    EXPECT_EQ(norma.rodo.RNTRC, u"R");
    EXPECT_EQ(norma.aquav.xNavio, u"N");
    EXPECT_EQ(norma.aereo.nOCA, u"");
    EXPECT_EQ(norma.aereo.nMinu, 0);
}

TEST_F(CTeModes, RoadLoadIsChangedOnlyByAGivenCode)
{
    const struct {
        const char* lota;
        TpcteLotacao esperado;
    } casos[] = {{nullptr, TpcteLotacao::ltNao}, {"", TpcteLotacao::ltNao}, {"1", TpcteLotacao::ltSim},
                 {"0", TpcteLotacao::ltNao}};
    // Only "1" sets ltSim; absent, empty and "0" all leave ltNao.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.lota ? caso.lota : "(absent)");
        const std::string lota = caso.lota ? std::string("<lota>") + caso.lota + "</lota>" : "";
        EXPECT_EQ(Modal("<rodo>" + lota + "</rodo>").rodo.lota, caso.esperado);
    }
}

// Layout 2.00 states the expected delivery in the road group, for the
// documents carried that name none themselves; later layouts keep them apart.
TEST_F(CTeModes, TheRoadDeliveryDateOfLayout200ReachesTheDocumentsWithoutOne)
{
    const std::string documentos = "<infDoc><infNF><nDoc>1</nDoc></infNF><infNFe><chave>2</chave>"
                                   "<dPrev>2016-04-01</dPrev></infNFe><infOutros><nDoc>3</nDoc></infOutros></infDoc>";
    const std::string rodo = "<rodo><dPrev>2016-03-16</dPrev></rodo>";
    // EncodeDate builds the two expected days, which are compared through their Value.
    const TDateTime marco = EncodeDate(2016, 3, 16);
    const TDateTime abril = EncodeDate(2016, 4, 1);

    // Under 2.00, the road dPrev of 16 March fills the note and the other document, while the
    // electronic note keeps its own 1 April. Under 3.00, the note and the other document stay at
    // 0.
    const TInfCTeNorm& antigo = Modal(documentos + rodo, "2.00");
    EXPECT_EQ(antigo.infDoc.infNF.ItemAt(0).dPrev.Value, marco.Value);
    EXPECT_EQ(antigo.infDoc.infNFe.ItemAt(0).dPrev.Value, abril.Value);
    EXPECT_EQ(antigo.infDoc.infOutros.ItemAt(0).dPrev.Value, marco.Value);
    EXPECT_EQ(antigo.rodo.dPrev.Value, marco.Value);

    const TInfCTeNorm& novo = Modal(documentos + rodo, "3.00");
    EXPECT_EQ(novo.infDoc.infNF.ItemAt(0).dPrev.Value, 0);
    EXPECT_EQ(novo.infDoc.infOutros.ItemAt(0).dPrev.Value, 0);
}

// A vehicle's own fields are the first occurrences in its group, its owner's included.
TEST_F(CTeModes, RoadVehiclesOrdersAndDrivers)
{
    // Worked reading: nOcc "01" becomes 1, and the second order has no emiOcc, so its CNPJ is
    // empty. vValePed 1.5 becomes Dinheiro(15000). The vehicle's tpProp "T" maps to tpTerceiro,
    // and the owner's tpProp "1" maps to tpTACIndependente.
    const TRodo& rodo =
        Modal("<rodo><occ><nOcc>01</nOcc><emiOcc><CNPJ>E</CNPJ></emiOcc></occ><occ><serie>2</serie></occ>"
              "<valePed><vValePed>1.5</vValePed></valePed>"
              "<veic><placa>P1</placa><tpProp>T</tpProp><UF>SP</UF></veic>"
              "<veic><placa>P2</placa><prop><CPF>9</CPF><UF>PR</UF><tpProp>1</tpProp></prop><UF>RJ</UF></veic>"
              "<lacRodo><nLacre>L</nLacre></lacRodo><moto><xNome>M</xNome><CPF>1</CPF></moto></rodo>")
            .rodo;
    ASSERT_EQ(rodo.occ.Count(), 2);
    EXPECT_EQ(rodo.occ.ItemAt(0).nOcc, 1);
    EXPECT_EQ(rodo.occ.ItemAt(0).emiOcc.CNPJ, u"E");
    EXPECT_EQ(rodo.occ.ItemAt(1).emiOcc.CNPJ, u"");
    EXPECT_EQ(rodo.valePed.ItemAt(0).vValePed, Dinheiro(15000));
    ASSERT_EQ(rodo.veic.Count(), 2);
    EXPECT_EQ(rodo.veic.ItemAt(0).tpProp, TpcteTipoPropriedade::tpTerceiro);
    EXPECT_EQ(rodo.veic.ItemAt(0).UF, u"SP");
    // A vehicle with no prop group leaves the owner's CNPJCPF empty.
    EXPECT_EQ(rodo.veic.ItemAt(0).Prop.CNPJCPF, u"");
    const TVeicCollectionItem& segundo = rodo.veic.ItemAt(1);
    EXPECT_EQ(segundo.Prop.CNPJCPF, u"9");
    EXPECT_EQ(segundo.Prop.tpProp, TpcteProp::tpTACIndependente);
    EXPECT_EQ(segundo.UF, u"PR");
    EXPECT_EQ(rodo.lacRodo.ItemAt(0).nLacre, u"L");
    EXPECT_EQ(rodo.moto.ItemAt(0).CPF, u"1");
}

TEST_F(CTeModes, AServiceOrdersRoadGroupReadsTheCharterWithoutAVehicle)
{
    const struct {
        const char* fretamento;
        TtpFretamento esperado;
    } casos[] = {{"", TtpFretamento::tfNenhum},
                 {"<tpFretamento></tpFretamento>", TtpFretamento::tfNenhum},
                 {"<tpFretamento>1</tpFretamento>", TtpFretamento::tfEventual},
                 {"<tpFretamento>2</tpFretamento><dhViagem>2024-03-01T10:30:00-03:00</dhViagem>",
                  TtpFretamento::tpContinuo}};
    // An empty or missing tpFretamento reads as tfNenhum. A rodoOS with no veic leaves the plate
    // empty while TAF is still read.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fretamento);
        const TRodoOS& rodoOS =
            LerTexto(Documento(std::string("<infCTeNorm><rodoOS><TAF>T</TAF><infFretamento>") + caso.fretamento +
                                   "</infFretamento></rodoOS></infCTeNorm>",
                               "3.00", "CTeOS"))
                .infCTeNorm.rodoOS;
        EXPECT_EQ(rodoOS.TAF, u"T");
        EXPECT_EQ(rodoOS.veic.placa, u"");
        EXPECT_EQ(rodoOS.infFretamento.tpFretamento, caso.esperado);
    }
    // rodoOS is also read in a document of the default model. The expected moment is Quando built
    // from the written clock time, 10:30 on 1 March, with no shift for the -03:00 offset.
    EXPECT_DOUBLE_EQ(Modal("<rodoOS><infFretamento><dhViagem>2024-03-01T10:30:00-03:00</dhViagem>"
                           "</infFretamento></rodoOS>")
                         .rodoOS.infFretamento.dhViagem.Value,
                     ctetest::Quando(2024, 3, 1, 10, 30));
    // UF is MG, the owner's, because it occurs before the vehicle's SP inside veic.
    const TVeicOS& veic = Modal("<rodoOS><veic><placa>P</placa><prop><CNPJ>1</CNPJ><UF>MG</UF></prop>"
                                "<UF>SP</UF></veic></rodoOS>")
                              .rodoOS.veic;
    EXPECT_EQ(veic.placa, u"P");
    EXPECT_EQ(veic.UF, u"MG");
    EXPECT_EQ(veic.prop.CNPJCPF, u"1");
}

TEST_F(CTeModes, AirHandlingCodesByLayout)
{
    const struct {
        const char* versao;
        const char* codigo;
        TpInfManu esperado;
    } casos[] = {{"3.00", "01", TpInfManu::imCEEAV}, {"3.00", "15", TpInfManu::imPI970},
                 {"4.00", "99", TpInfManu::imOUTRO}, {"2.00", "1", TpInfManu::imCEEAV},
                 {"2.00", "9", TpInfManu::imAAGA},   {"2.00", "99", TpInfManu::imOUTRO},
                 {"2.00", "10", TpInfManu::imCEEAV}, {"3.00", "1", TpInfManu::imCEEAV}};
    // Worked cases: under 2.00, "10" is outside that layout's table and falls back to imCEEAV
    // without throwing, and so does "1" under 3.00. "9" means imAAGA only in 2.00, and "15" maps
    // to imPI970 in 3.00. The second code, 99, reads as imOUTRO in every layout.
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.versao) + " " + caso.codigo);
        const TAereo& aereo = Modal(std::string("<aereo><nMinu>12</nMinu><natCarga><cInfManu>") + caso.codigo +
                                        "</cInfManu><cInfManu>99</cInfManu></natCarga></aereo>",
                                    caso.versao)
                                  .aereo;
        EXPECT_EQ(aereo.nMinu, 12);
        ASSERT_EQ(aereo.natCarga.cinfManu.Count(), 2);
        EXPECT_EQ(aereo.natCarga.cinfManu.ItemAt(0).nInfManu, caso.esperado);
        EXPECT_EQ(aereo.natCarga.cinfManu.ItemAt(1).nInfManu, TpInfManu::imOUTRO);
    }
}

TEST_F(CTeModes, WaterwayContainersWithTheirSealsAndDocuments)
{
    const TAquav& aquav =
        Modal("<aquav><vPrest>10</vPrest><direc>S</direc><tpNav>1</tpNav><balsa><xBalsa>B1</xBalsa></balsa>"
              "<balsa><xBalsa>B2</xBalsa></balsa><detCont><nCont>C1</nCont><lacre><nLacre>L1</nLacre></lacre>"
              "<lacre><nLacre>L2</nLacre></lacre><infDoc><infNF><serie>7</serie><unidRat>1.5</unidRat></infNF>"
              "<infNFe><chave>K</chave><unidRat>2.25</unidRat></infNFe></infDoc></detCont>"
              "<detCont><nCont>C2</nCont></detCont></aquav>")
            .aquav;
    // vPrest 10 becomes Dinheiro(100000), direc "S" reads as drSul and tpNav "1" reads as
    // tnCabotagem.
    EXPECT_EQ(aquav.vPrest, Dinheiro(100000));
    EXPECT_EQ(aquav.direc, TpcteDirecao::drSul);
    EXPECT_EQ(aquav.tpNav, TTipoNavegacao::tnCabotagem);
    EXPECT_EQ(aquav.balsa.Count(), 2);
    ASSERT_EQ(aquav.detCont.Count(), 2);
    const TdetContCollectionItem& cont = aquav.detCont.ItemAt(0);
    // Seals come from lowercase lacre tags and land in Lacre. Each container holds its own infDoc,
    // so the second container has no seals and no notes.
    EXPECT_EQ(cont.Lacre.Count(), 2);
    EXPECT_EQ(cont.infDoc.infNF.ItemAt(0).serie, u"7");
    EXPECT_DOUBLE_EQ(cont.infDoc.infNF.ItemAt(0).unidRat, 1.5);
    EXPECT_EQ(cont.infDoc.infNFe.ItemAt(0).chave, u"K");
    EXPECT_EQ(aquav.detCont.ItemAt(1).Lacre.Count(), 0);
    EXPECT_EQ(aquav.detCont.ItemAt(1).infDoc.infNF.Count(), 0);
}

TEST_F(CTeModes, RailFreightRailwaysAndWagonsByLayout)
{
    const std::string ferroEnv = "<ferroEnv><CNPJ>1</CNPJ><enderFerro><xMun>A</xMun><CEP>01310-100</CEP>"
                                 "</enderFerro></ferroEnv><ferroEnv><CNPJ>2</CNPJ></ferroEnv>";
    const std::string vagoes = "<detVag><nVag>1</nVag><cap>2.5</cap></detVag><detVag><nVag>2</nVag></detVag>"
                               "<detVag><nVag>3</nVag></detVag>";
    const std::string novo = "<ferrov><tpTraf>1</tpTraf><fluxo>F</fluxo><trafMut><respFat>2</respFat>"
                             "<ferrEmi>2</ferrEmi><vFrete>5</vFrete><chCTeFerroOrigem>K</chCTeFerroOrigem>" +
                             ferroEnv + "</trafMut>" + vagoes + "</ferrov>";
    // With tpTraf 1 (ttMutuo) under 3.00 and 4.00, vFrete and ferroEnv are read from inside
    // trafMut, and ferrEmi 2 reads as tmDestino. The CEP 01310-100 becomes the integer 1310100,
    // and detVag is not read.
    for (const char* versao : {"3.00", "4.00"}) {
        SCOPED_TRACE(versao);
        const TFerrov& ferrov = Modal(novo, versao).ferrov;
        EXPECT_EQ(ferrov.tpTraf, TpcteTipoTrafego::ttMutuo);
        EXPECT_EQ(ferrov.trafMut.ferrEmi, TpcteTrafegoMutuo::tmDestino);
        EXPECT_EQ(ferrov.trafMut.chCTeFerroOrigem, u"K");
        EXPECT_EQ(ferrov.vFrete, Dinheiro(50000));
        ASSERT_EQ(ferrov.ferroEnv.Count(), 2);
        EXPECT_EQ(ferrov.ferroEnv.ItemAt(0).enderFerro.CEP, 1310100);
        EXPECT_EQ(ferrov.detVag.Count(), 0);
    }

    // Without trafMut, the later layout reads fluxo but leaves vFrete at 0 and ferroEnv empty,
    // although both appear directly under ferrov.
    const TFerrov& semTrafego =
        Modal("<ferrov><fluxo>F</fluxo><vFrete>5</vFrete>" + ferroEnv + vagoes + "</ferrov>").ferrov;
    EXPECT_EQ(semTrafego.fluxo, u"F");
    EXPECT_EQ(semTrafego.vFrete, Dinheiro(0));
    EXPECT_EQ(semTrafego.ferroEnv.Count(), 0);

    // Layout 2.00 takes vFrete, ferroEnv and all three wagons directly from ferrov. cap 2.5
    // becomes Dinheiro(25000), and respFat stays at tmOrigem.
    const TFerrov& antigo = Modal("<ferrov><vFrete>5</vFrete>" + ferroEnv + vagoes + "</ferrov>", "2.00").ferrov;
    EXPECT_EQ(antigo.vFrete, Dinheiro(50000));
    ASSERT_EQ(antigo.ferroEnv.Count(), 2);
    EXPECT_EQ(antigo.ferroEnv.ItemAt(0).enderFerro.xMun, u"A");
    ASSERT_EQ(antigo.detVag.Count(), 3);
    EXPECT_EQ(antigo.detVag.ItemAt(0).cap, Dinheiro(25000));
    EXPECT_EQ(antigo.trafMut.respFat, TpcteTrafegoMutuo::tmOrigem);

    // Under 2.00, a trafMut group still gives respFat 2 as tmDestino, but chCTeFerroOrigem stays
    // empty.
    const TFerrov& antigoComTrafego =
        Modal("<ferrov><trafMut><respFat>2</respFat><chCTeFerroOrigem>K</chCTeFerroOrigem></trafMut></ferrov>",
              "2.00")
            .ferrov;
    EXPECT_EQ(antigoComTrafego.trafMut.respFat, TpcteTrafegoMutuo::tmDestino);
    EXPECT_EQ(antigoComTrafego.trafMut.chCTeFerroOrigem, u"");
}

TEST_F(CTeModes, PipelineAndMultimodal)
{
    const TInfCTeNorm& norma =
        Modal("<duto><vTar>12.3456789</vTar><dIni>2024-03-01</dIni></duto><multimodal><COTM>C</COTM>"
              "<indNegociavel>1</indNegociavel><seg><CNPJ>S1</CNPJ><nAver>A</nAver></seg><CNPJ>S2</CNPJ>"
              "</multimodal>");
    // vTar 12.3456789 rounds to four places, 12.3457, as Dinheiro(123457). The multimodal CNPJ is
    // S1 from inside seg, the first CNPJ in the group, rather than the later S2.
    EXPECT_EQ(norma.duto.vTar, Dinheiro(123457));
    EXPECT_DOUBLE_EQ(norma.duto.dIni.Value, ctetest::Quando(2024, 3, 1));
    EXPECT_EQ(norma.multimodal.indNegociavel, TpcnindNegociavel::inNegociavel);
    EXPECT_EQ(norma.multimodal.CNPJ, u"S1");
    EXPECT_EQ(norma.multimodal.nAver, u"A");
}

TEST_F(CTeModes, BadModeDatesFail)
{
    // Each fragment holds one impossible or unparseable date: 30 February, plain text, a trailing
    // character, a word and month 00. Every one must throw EConvertError.
    for (const std::string modal :
         {"<rodo><dPrev>2024-02-30</dPrev></rodo>", "<aereo><dPrevAereo>x</dPrevAereo></aereo>",
          "<duto><dFim>2024-1-1x</dFim></duto>", "<rodoOS><infFretamento><dhViagem>ontem</dhViagem>"
                                                  "</infFretamento></rodoOS>",
          "<rodo><occ><dEmi>2024-00-10</dEmi></occ></rodo>"}) {
        SCOPED_TRACE(modal);
        EXPECT_THROW(conhecimentos.LoadFromString(Texto(Documento("<infCTeNorm>" + modal + "</infCTeNorm>"))),
                     EConvertError);
    }
}

}  // namespace
