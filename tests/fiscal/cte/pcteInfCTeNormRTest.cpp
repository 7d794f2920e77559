/*
 * Reads CT-e documents through the CTeReader fixture and checks how the content group infCTeNorm
 * is filled: document lists, transport and cargo units, dates, money, previous documents,
 * substitution, billing, GTV-e references and service orders. CTeContent wraps each fragment in
 * infCTeNorm and reads it under a chosen layout, 3.00 unless stated. Falha loads the same wrapping
 * and expects EConvertError. Several tests read one fragment under 2.00 and 3.00 to pin which tags
 * each layout reads. Money compares against Dinheiro in ten-thousandths, so 1.5 is
 * Dinheiro(15000).
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CTeReaderTest.h"
#include "CTeTestDocuments.h"

namespace {

using namespace pcteCTe;
using ctetest::CTeReader;
using ctetest::Dinheiro;
using ctetest::Documento;
using ctetest::Texto;

// Both helpers wrap the fragment in infCTeNorm. Norma passes a layout to Ler, while Falha passes
// none to Documento and only checks that loading throws EConvertError.
class CTeContent : public CTeReader {
protected:
    const TInfCTeNorm& Norma(const std::string& body, std::string_view versao = "3.00")
    {
        return Ler("<infCTeNorm>" + body + "</infCTeNorm>", versao).infCTeNorm;
    }
    void Falha(const std::string& body)
    {
        SCOPED_TRACE(body);
        EXPECT_THROW(conhecimentos.LoadFromString(Texto(Documento("<infCTeNorm>" + body + "</infCTeNorm>"))),
                     EConvertError);
    }
};

// Copies each cargo unit's qtdRat in collection order, so one vector comparison checks the count,
// the order and every value.
std::vector<double> QtdRat(const TinfUnidCargaCollection& unidades)
{
    std::vector<double> valores;
    for (int i = 0; i < unidades.Count(); ++i)
        valores.push_back(unidades.ItemAt(i).qtdRat);
    return valores;
}

// Ler gets this fragment with no infCTeNorm around it, so rodo and seg lie outside the content
// group. Every field therefore keeps its default: an empty RNTRC, no insurance and tiNao.
TEST_F(CTeContent, NothingOutsideTheContentGroupIsRead)
{
    const TCTe& cte = Ler("<rodo><RNTRC>1</RNTRC></rodo><seg><xSeg>S</xSeg></seg>");
    EXPECT_EQ(cte.infCTeNorm.rodo.RNTRC, u"");
    EXPECT_EQ(cte.infCTeNorm.seg.Count(), 0);
    EXPECT_EQ(cte.infCTeNorm.infCteSub.indAlteraToma, TIndicador::tiNao);
}

// The unit's own quantity counts only when it closes after its last cargo unit.
TEST_F(CTeContent, TheTransportUnitsApportionedQuantity)
{
    const std::string carga = "<infUnidCarga><qtdRat>2.5</qtdRat></infUnidCarga>"
                              "<infUnidCarga><qtdRat>3</qtdRat></infUnidCarga>";
    // Worked cases: a unit's own qtdRat is rounded to four places, so 1.23456 gives 1.2346, while
    // a cargo unit keeps 1.23456. A comma reads as a decimal point, text that is not a number
    // gives 0 without throwing, and 1e300 is accepted here.
    const struct {
        std::string unidade;
        double qtdRat;
        std::vector<double> carga;
    } casos[] = {
        {carga + "<qtdRat>1.25</qtdRat>", 1.25, {2.5, 3}},
        {carga, 0, {2.5, 3}},
        {"<qtdRat>1.23456</qtdRat>", 1.2346, {}},
        {"<qtdRat>1,5</qtdRat>", 1.5, {}},
        {"<qtdRat>abc</qtdRat>", 0, {}},
        {"<qtdRat>1e300</qtdRat>", 1e300, {}},
        {"<qtdRat>1.25</qtdRat>" + carga, 0, {2.5, 3}},
        {"</qtdRat><qtdRat>", 0, {}},
        {"<infUnidCarga><qtdRat>1.23456</qtdRat></infUnidCarga>", 0, {1.23456}},
    };
    // The same unit rules hold for notes, electronic notes and other documents, so every case runs
    // under all three.
    for (const std::string documento : {"infNF", "infNFe", "infOutros"}) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(documento + ": " + caso.unidade);
            const std::string item = "<" + documento + "><infUnidTransp>" + caso.unidade + "</infUnidTransp></" +
                                     documento + ">";
            const TInfDoc& doc = Norma("<infDoc>" + item + "</infDoc>").infDoc;
            // Picks the first item of whichever collection the case's document kind fills.
            const TinfUnidTranspNFCollection& unidades = documento == "infNF"    ? doc.infNF.ItemAt(0).infUnidTransp
                                                         : documento == "infNFe" ? doc.infNFe.ItemAt(0).infUnidTransp
                                                                                 : doc.infOutros.ItemAt(0).infUnidTransp;
            ASSERT_EQ(unidades.Count(), 1);
            EXPECT_DOUBLE_EQ(unidades.ItemAt(0).qtdRat, caso.qtdRat);
            EXPECT_EQ(QtdRat(unidades.ItemAt(0).infUnidCarga), caso.carga);
        }
    }
}

// The first note has a transport unit with a cargo unit C0 beside it. C0 is dropped entirely: it
// is kept neither on the note nor inside the transport unit. The note with only cargo units keeps
// both of them and their seals.
TEST_F(CTeContent, ADocumentWithTransportUnitsHasNoCargoUnitsOfItsOwn)
{
    const TInfDoc& doc = Norma(
        "<infDoc><infNF><infUnidTransp><idUnidTransp>T1</idUnidTransp><lacUnidTransp><nLacre>L1</nLacre>"
        "</lacUnidTransp><lacUnidTransp><nLacre>L2</nLacre></lacUnidTransp></infUnidTransp>"
        "<infUnidCarga><idUnidCarga>C0</idUnidCarga></infUnidCarga></infNF>"
        "<infNF><infUnidCarga><idUnidCarga>C1</idUnidCarga><lacUnidCarga><nLacre>L3</nLacre></lacUnidCarga>"
        "</infUnidCarga><infUnidCarga><idUnidCarga>C2</idUnidCarga></infUnidCarga></infNF>"
        "<infNFe><chave>1</chave></infNFe><infNFe><chave>2</chave></infNFe><infNFe><chave>3</chave></infNFe>"
        "</infDoc>")
                             .infDoc;
    ASSERT_EQ(doc.infNF.Count(), 2);
    const TInfNFCollectionItem& comTransporte = doc.infNF.ItemAt(0);
    ASSERT_EQ(comTransporte.infUnidTransp.Count(), 1);
    EXPECT_EQ(comTransporte.infUnidTransp.ItemAt(0).lacUnidTransp.Count(), 2);
    EXPECT_EQ(comTransporte.infUnidTransp.ItemAt(0).lacUnidTransp.ItemAt(1).nLacre, u"L2");
    EXPECT_EQ(comTransporte.infUnidTransp.ItemAt(0).infUnidCarga.Count(), 0);
    EXPECT_EQ(comTransporte.infUnidCarga.Count(), 0);

    const TInfNFCollectionItem& soCarga = doc.infNF.ItemAt(1);
    EXPECT_EQ(soCarga.infUnidTransp.Count(), 0);
    ASSERT_EQ(soCarga.infUnidCarga.Count(), 2);
    EXPECT_EQ(soCarga.infUnidCarga.ItemAt(0).lacUnidCarga.ItemAt(0).nLacre, u"L3");
    EXPECT_EQ(soCarga.infUnidCarga.ItemAt(1).idUnidCarga, u"C2");

    ASSERT_EQ(doc.infNFe.Count(), 3);
    // u'1' + i builds the keys "1", "2" and "3", which checks that the electronic notes keep their
    // order.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc.infNFe.ItemAt(i).chave, std::u16string(1, char16_t(u'1' + i)));
}

TEST_F(CTeContent, TheUnitOfAQuantityIsAnOrdinalWrittenAsAnInteger)
{
    const struct {
        const char* cUnid;
        int ordinal;
    } casos[] = {{"03", 3}, {"0", 0}, {"07", 7}, {"300", 300 % 256}};
    // cUnid is stored as an ordinal, so "300" wraps to 300 % 256, which is 44, and leading zeros
    // are accepted.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cUnid);
        const TInfCarga& carga =
            Norma(std::string("<infCarga><infQ><cUnid>") + caso.cUnid + "</cUnid></infQ></infCarga>").infCarga;
        EXPECT_EQ(Ordinal(carga.infQ.ItemAt(0).cUnid), caso.ordinal);
    }
    // A non-numeric, empty or absent cUnid throws rather than taking a default.
    Falha("<infCarga><infQ><cUnid>abc</cUnid></infQ></infCarga>");
    Falha("<infCarga><infQ><cUnid></cUnid></infQ></infCarga>");
    Falha("<infCarga><infQ><qCarga>1</qCarga></infQ></infCarga>");
}

// Impossible calendar dates and free text throw. 1e300 throws for vCarga and nPeso, although the
// same value reads into qtdRat.
TEST_F(CTeContent, BadDatesAndMoneyBeyondItsRangeFail)
{
    Falha("<infDoc><infNF><dEmi>2024-02-30</dEmi></infNF></infDoc>");
    Falha("<infDoc><infNFe><dPrev>amanha</dPrev></infNFe></infDoc>");
    Falha("<cobr><dup><dVenc>2024-13-01</dVenc></dup></cobr>");
    Falha("<infCarga><vCarga>1e300</vCarga></infCarga>");
    Falha("<infDoc><infNF><nPeso>1e300</nPeso></infNF></infDoc>");
}

// The document text holds "&amp;amp;": the whole-text pass leaves "&amp;".
TEST_F(CTeContent, DocumentNumbersOfInvoicesAndReferencesStayRaw)
{
    const TInfCTeNorm& norma =
        Norma("<infDocRef><nDoc>12&amp;amp;3</nDoc></infDocRef><infDoc><infNF><nDoc>12&amp;amp;3</nDoc></infNF>"
              "<infOutros><nDoc>12&amp;amp;3</nDoc></infOutros></infDoc>");
    EXPECT_EQ(norma.infDocRef.ItemAt(0).nDoc, u"12&amp;3");
    EXPECT_EQ(norma.infDoc.infNF.ItemAt(0).nDoc, u"12&amp;3");
    // Only infOutros decodes its number once more, to "12&3". infDocRef and infNF keep the text as
    // the whole-text pass left it.
    EXPECT_EQ(norma.infDoc.infOutros.ItemAt(0).nDoc, u"12&3");
}

TEST_F(CTeContent, PreviousElectronicDocumentsByLayout)
{
    const std::string docAnt = "<docAnt><emiDocAnt><CPF>1</CPF><idDocAnt><idDocAntPap><nDoc>9</nDoc></idDocAntPap>"
                               "<idDocAntEle><chave>K2</chave><chCTe>K3</chCTe></idDocAntEle></idDocAnt>"
                               "</emiDocAnt></docAnt>";
    // Layout 2.00 reads the electronic previous document's key from chave, and later layouts read
    // it from chCTe. The paper document reads the same in both layouts, and so does the CPF, which
    // is stored as CNPJCPF.
    for (const bool layout2 : {true, false}) {
        SCOPED_TRACE(layout2);
        const TEmiDocAntCollectionItem& emissor = Norma(docAnt, layout2 ? "2.00" : "3.00").docAnt.emiDocAnt.ItemAt(0);
        EXPECT_EQ(emissor.CNPJCPF, u"1");
        const TIdDocAntCollectionItem& id = emissor.idDocAnt.ItemAt(0);
        EXPECT_EQ(id.idDocAntPap.ItemAt(0).nDoc, u"9");
        EXPECT_EQ(id.idDocAntEle.ItemAt(0).chave, layout2 ? u"K2" : u"");
        EXPECT_EQ(id.idDocAntEle.ItemAt(0).chCTe, layout2 ? u"" : u"K3");
    }
}

// The insurance inside multimodal is added to the content group's seg list, with respSeg
// rsRemetente since the fragment names no responsible party. It is also copied into multimodal's
// own xSeg and nApol.
TEST_F(CTeContent, InsuranceNestedInTheMultimodalGroupCounts)
{
    const TInfCTeNorm& norma = Norma("<multimodal><COTM>C</COTM><seg><xSeg>S</xSeg><nApol>A</nApol></seg>"
                                     "</multimodal>");
    ASSERT_EQ(norma.seg.Count(), 1);
    EXPECT_EQ(norma.seg.ItemAt(0).respSeg, TpcteRspSeg::rsRemetente);
    EXPECT_EQ(norma.seg.ItemAt(0).nApol, u"A");
    EXPECT_EQ(norma.multimodal.xSeg, u"S");
    EXPECT_EQ(norma.multimodal.nApol, u"A");
}

TEST_F(CTeContent, TheSubstitutionData)
{
    const struct {
        const char* indAlteraToma;
        TIndicador esperado;
    } casos[] = {{nullptr, TIndicador::tiNao}, {"", TIndicador::tiNao}, {"0", TIndicador::tiNao},
                 {"1", TIndicador::tiSim}, {"7", TIndicador::tiSim}};
    // Absent, empty and "0" read as tiNao, and any other text, even "7", reads as tiSim.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.indAlteraToma ? caso.indAlteraToma : "(absent)");
        const std::string ind =
            caso.indAlteraToma ? std::string("<indAlteraToma>") + caso.indAlteraToma + "</indAlteraToma>" : "";
        EXPECT_EQ(Norma("<infCteSub>" + ind + "</infCteSub>").infCteSub.indAlteraToma, caso.esperado);
    }
    const std::string sub = "<infCteSub><chCte>K</chCte><tomaICMS><refNF><CNPJ>9</CNPJ><mod>01</mod><nro>5</nro>"
                            "</refNF></tomaICMS><tomaNaoICMS><refCteAnu>A</refCteAnu></tomaNaoICMS></infCteSub>";
    // refCteAnu directly under infCteSub is filled only in 2.00, while tomaNaoICMS.refCteAnu is
    // read in both layouts. nro is converted to the integer 5.
    for (const bool layout2 : {true, false}) {
        SCOPED_TRACE(layout2);
        const TInfCteSub& lida = Norma(sub, layout2 ? "2.00" : "3.00").infCteSub;
        EXPECT_EQ(lida.chCte, u"K");
        EXPECT_EQ(lida.refCteAnu, layout2 ? u"" : u"A");
        EXPECT_EQ(lida.tomaNaoICMS.refCteAnu, u"A");
        EXPECT_EQ(lida.tomaICMS.refNF.CNPJCPF, u"9");
        EXPECT_EQ(lida.tomaICMS.refNF.modelo, u"01");
        EXPECT_EQ(lida.tomaICMS.refNF.nro, 5);
    }
}

// fat's fields come from the first matching tag anywhere in cobr. nFat is F1 from cobr itself, not
// F2 from fat, and vOrig 7 comes from inside the first dup.
TEST_F(CTeContent, BillingIsReadFromTheBillingGroupItself)
{
    const TCobr& cobr = Norma("<cobr><nFat>F1</nFat><dup><nDup>1</nDup><vDup>1.5</vDup><vOrig>7</vOrig></dup>"
                              "<dup><nDup>2</nDup></dup><fat><nFat>F2</nFat><vLiq>3</vLiq></fat></cobr>")
                            .cobr;
    EXPECT_EQ(cobr.fat.nFat, u"F1");
    EXPECT_EQ(cobr.fat.vOrig, Dinheiro(70000));
    EXPECT_EQ(cobr.fat.vLiq, Dinheiro(30000));
    ASSERT_EQ(cobr.dup.Count(), 2);
    EXPECT_EQ(cobr.dup.ItemAt(0).vDup, Dinheiro(15000));
    EXPECT_EQ(cobr.dup.ItemAt(1).nDup, u"2");
}

// Tag names are case-sensitive, so the second reference's lowercase comp is ignored and it has no
// components. tpComp "2" reads as tcEmbarque.
TEST_F(CTeContent, GtvReferencesFindTheirComponentsOnlyInTheirOwnCase)
{
    const TinfGTVeCollection& gtve =
        Norma("<infGTVe><chCTe>G1</chCTe><Comp><tpComp>2</tpComp><vComp>5</vComp></Comp>"
              "<Comp><xComp>X</xComp></Comp></infGTVe><infGTVe><chCTe>G2</chCTe><comp><xComp>Y</xComp></comp>"
              "</infGTVe>")
            .infGTVe;
    ASSERT_EQ(gtve.Count(), 2);
    ASSERT_EQ(gtve.ItemAt(0).Comp.Count(), 2);
    EXPECT_EQ(gtve.ItemAt(0).Comp.ItemAt(0).tpComp, TtpComp::tcEmbarque);
    EXPECT_EQ(gtve.ItemAt(0).Comp.ItemAt(1).xComp, u"X");
    EXPECT_EQ(gtve.ItemAt(1).chCTe, u"G2");
    EXPECT_EQ(gtve.ItemAt(1).Comp.Count(), 0);
}

// LerTexto reads a document built for the CTeOS model. qCarga 10.12341 becomes Dinheiro(101234),
// which keeps four decimal places.
TEST_F(CTeContent, AServiceOrderReadsItsServiceAndReferences)
{
    const TInfCTeNorm& norma =
        LerTexto(Documento("<infCTeNorm><infServico><xDescServ>FRETE</xDescServ><infQ><qCarga>10.12341</qCarga>"
                           "</infQ></infServico><infDocRef><nDoc>31</nDoc><dEmi>2017-10-26</dEmi><vDoc>2.5</vDoc>"
                           "</infDocRef><infDocRef><chBPe>B</chBPe></infDocRef><infServVinc><infCTeMultimodal>"
                           "<chCTeMultimodal>M</chCTeMultimodal></infCTeMultimodal></infServVinc>"
                           "<infGlobalizado><xObs>O</xObs></infGlobalizado></infCTeNorm>",
                           "3.00", "CTeOS"))
            .infCTeNorm;
    EXPECT_EQ(norma.infServico.xDescServ, u"FRETE");
    EXPECT_EQ(norma.infServico.qCarga, Dinheiro(101234));
    ASSERT_EQ(norma.infDocRef.Count(), 2);
    EXPECT_DOUBLE_EQ(norma.infDocRef.ItemAt(0).dEmi.Value, ctetest::Quando(2017, 10, 26));
    EXPECT_EQ(norma.infDocRef.ItemAt(0).vDoc, Dinheiro(25000));
    EXPECT_EQ(norma.infDocRef.ItemAt(1).chBPe, u"B");
    EXPECT_EQ(norma.infServVinc.infCTeMultimodal.ItemAt(0).chCTeMultimodal, u"M");
    EXPECT_EQ(norma.infGlobalizado.xObs, u"O");
}

}  // namespace
