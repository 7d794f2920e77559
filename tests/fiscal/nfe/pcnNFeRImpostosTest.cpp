/*
 * Reads one-item documents through the NFeReader fixture and checks where the taxes of imposto and
 * impostoDevol land in the item. ComImposto builds the document with the total after the item, and
 * the NFeTaxes helpers Item and ICMS read its single det. The cases show every ICMS variant
 * filling the one TICMS, values that depend on another field or on the ide, and groups whose names
 * share a prefix staying apart.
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

// A document of one item with the given taxes, after an optional ide.
std::string ComImposto(std::string_view imposto, std::string_view ide = "")
{
    // The closing total is needed: the item tests show that items with no "<total" after them are
    // not read.
    return Documento(std::string(ide) + "<det nItem=\"1\"><prod><cProd>A</cProd></prod>" + std::string(imposto) +
                     "</det><total><ICMSTot><vNF>1.00</vNF></ICMSTot></total>");
}

class NFeTaxes : public NFeReader {
protected:
    // The reference points into the fixture's holder and holds only until the next read clears the
    // list.
    const TDetCollectionItem& Item(std::string_view imposto, std::string_view ide = "")
    {
        return Ler(ComImposto(imposto, ide)).Det.ItemAt(0);
    }
    const TICMS& ICMS(std::string_view grupo)
    {
        return Item("<imposto><ICMS>" + std::string(grupo) + "</ICMS></imposto>").Imposto.ICMS;
    }
};

TEST_F(NFeTaxes, ReadsEveryICMSVariantFromTheOneGroup)
{
    const TICMS& icms = ICMS("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC>"
                             "<pICMS>18.00</pICMS><vICMS>18.00</vICMS></ICMS00>");
    EXPECT_EQ(icms.orig, TpcnOrigemMercadoria::oeNacional);
    EXPECT_EQ(icms.CST, TpcnCSTIcms::cst00);
    EXPECT_EQ(icms.CSOSN, TpcnCSOSNIcms::csosnVazio);
    EXPECT_EQ(icms.modBC, TpcnDeterminacaoBaseIcms::dbiValorOperacao);
    // Currency counts ten-thousandths: 100.00 is 1000000 and 18.00 is 180000.
    EXPECT_EQ(icms.vBC, Currency{1000000});
    EXPECT_EQ(icms.pICMS, Currency{180000});
    EXPECT_EQ(icms.vICMS, Currency{180000});
    // Fields the group leaves out read back as 255, not as the enum's first value.
    EXPECT_EQ(static_cast<int>(icms.modBCST), 255);
    EXPECT_EQ(static_cast<int>(icms.motDesICMS), 255);
    // Absent from the group: the code table's first value, not the default.
    EXPECT_EQ(icms.indDeduzDeson, TIndicador::tiSim);
    // With no ICMS group in the item the field stays tiNao, so the tiSim above comes from reading
    // an ICMS group that lacks it.
    EXPECT_EQ(Item("<imposto><PIS/></imposto>").Imposto.ICMS.indDeduzDeson, TIndicador::tiNao);

    // Each variant sets only the code of its own kind, CST or CSOSN, and leaves the other at its
    // empty value.
    const struct {
        std::string_view grupo;
        TpcnCSTIcms CST;
        TpcnCSOSNIcms CSOSN;
    } casos[] = {
        {"<ICMSPart><CST>10</CST></ICMSPart>", TpcnCSTIcms::cstPart10, TpcnCSOSNIcms::csosnVazio},
        {"<ICMSPart><CST>90</CST></ICMSPart>", TpcnCSTIcms::cstPart90, TpcnCSOSNIcms::csosnVazio},
        {"<ICMSST><CST>41</CST></ICMSST>", TpcnCSTIcms::cstRep41, TpcnCSOSNIcms::csosnVazio},
        {"<ICMSST><CST>60</CST></ICMSST>", TpcnCSTIcms::cstRep60, TpcnCSOSNIcms::csosnVazio},
        {"<ICMS10><CST>10</CST></ICMS10>", TpcnCSTIcms::cst10, TpcnCSOSNIcms::csosnVazio},
        {"<ICMS90><CST>90</CST></ICMS90>", TpcnCSTIcms::cst90, TpcnCSOSNIcms::csosnVazio},
        {"<ICMSSN102><CSOSN>102</CSOSN></ICMSSN102>", TpcnCSTIcms::cstVazio, TpcnCSOSNIcms::csosn102},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grupo);
        const TICMS& variante = ICMS(c.grupo);
        EXPECT_EQ(variante.CST, c.CST);
        EXPECT_EQ(variante.CSOSN, c.CSOSN);
    }
}

TEST_F(NFeTaxes, ReadsTheReductionReasonOnlyWithAReduction)
{
    // motRedAdRem "9" is read as motOutros only when pRedAdRem is nonzero; with no reduction, or
    // with 0.00001, which is below a Currency's smallest unit, the field stays motTranspColetivo.
    const struct {
        std::string_view reducao;
        TmotRedAdRem motivo;
    } casos[] = {{"", TmotRedAdRem::motTranspColetivo},
                 {"<pRedAdRem>10.0000</pRedAdRem>", TmotRedAdRem::motOutros},
                 {"<pRedAdRem>0.00001</pRedAdRem>", TmotRedAdRem::motTranspColetivo}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.reducao);
        EXPECT_EQ(ICMS("<ICMS61>" + std::string(c.reducao) + "<motRedAdRem>9</motRedAdRem></ICMS61>").motRedAdRem,
                  c.motivo);
    }
}

TEST_F(NFeTaxes, TheIPIsCSTFollowsTheOperationUnlessTheGroupGivesOne)
{
    // With no CST in the IPI group, the CST follows tpNF: "0" gives ipi53 and "1" gives ipi03; an
    // ide without tpNF gives ipi53 and no ide at all gives ipi03, as absent and empty groups set
    // tpNF in the defaults test. A CST in IPINT or IPITrib wins over tpNF.
    const struct {
        std::string_view ide, ipi;
        TpcnCstIpi CST;
    } casos[] = {
        {"<ide><tpNF>0</tpNF></ide>", "<cEnq>999</cEnq>", TpcnCstIpi::ipi53},
        {"<ide><tpNF>1</tpNF></ide>", "<cEnq>999</cEnq>", TpcnCstIpi::ipi03},
        {"<ide><natOp>x</natOp></ide>", "<cEnq>999</cEnq>", TpcnCstIpi::ipi53},
        {"", "<cEnq>999</cEnq>", TpcnCstIpi::ipi03},
        {"<ide><tpNF>1</tpNF></ide>", "<IPINT><CST>53</CST></IPINT>", TpcnCstIpi::ipi53},
        {"<ide><tpNF>1</tpNF></ide>", "<IPITrib><CST>50</CST><vIPI>5.00</vIPI></IPITrib>", TpcnCstIpi::ipi50},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ipi);
        const TIPI& ipi = Item("<imposto><IPI>" + std::string(c.ipi) + "</IPI></imposto>", c.ide).Imposto.IPI;
        EXPECT_EQ(ipi.CST, c.CST);
    }
    // vIPI 5.00 is 50000 ten-thousandths.
    EXPECT_EQ(Item("<imposto><IPI><IPITrib><CST>50</CST><vIPI>5.00</vIPI></IPITrib></IPI></imposto>").Imposto.IPI.vIPI,
              Currency{50000});
}

TEST_F(NFeTaxes, ReturnedGoodsKeepTheirIPIApart)
{
    // The returned-goods IPI goes to the item's vIPIDevol, while the item's own IPI group keeps
    // cEnq and a zero vIPI.
    const TDetCollectionItem& item =
        Item("<imposto><IPI><cEnq>999</cEnq></IPI></imposto><impostoDevol><pDevol>100.00</pDevol><IPI>"
             "<vIPIDevol>12.34</vIPIDevol></IPI></impostoDevol>");
    // pDevol 100.00 is 1000000 and vIPIDevol 12.34 is 123400.
    EXPECT_EQ(item.pDevol, Currency{1000000});
    EXPECT_EQ(item.vIPIDevol, Currency{123400});
    EXPECT_EQ(item.Imposto.IPI.cEnq, u"999");
    EXPECT_EQ(item.Imposto.IPI.vIPI, Currency{});
}

TEST_F(NFeTaxes, GroupsWithSimilarNamesFillOnlyTheirOwn)
{
    // PISST and COFINSST begin with the names of PIS and COFINS; each group must fill only its own
    // structure, with no value spilling into the other.
    const TImposto& imposto =
        Item("<imposto><PIS><PISAliq><CST>01</CST><vBC>10.00</vBC><vPIS>0.17</vPIS></PISAliq></PIS>"
             "<PISST><vBC>20.00</vBC><vPIS>0.33</vPIS><indSomaPISST>1</indSomaPISST></PISST>"
             "<COFINS><COFINSOutr><CST>99</CST><vBC>30.00</vBC></COFINSOutr></COFINS>"
             "<COFINSST><vBC>40.00</vBC></COFINSST>"
             "<ISSQN><vBC>50.00</vBC><cMunFG>abc</cMunFG><cSitTrib>N</cSitTrib><indISSRet>2</indISSRet></ISSQN>"
             "</imposto>")
            .Imposto;
    EXPECT_EQ(imposto.PIS.CST, TpcnCstPis::pis01);
    EXPECT_EQ(imposto.PIS.vBC, Currency{100000});
    EXPECT_EQ(imposto.PIS.vPIS, Currency{1700});
    // The base of PISST is spelt vBc, with a lower-case c.
    EXPECT_EQ(imposto.PISST.vBc, Currency{200000});
    EXPECT_EQ(imposto.PISST.vPIS, Currency{3300});
    EXPECT_EQ(imposto.PISST.indSomaPISST, TIndSomaPISST::ispPISSTCompoe);
    EXPECT_EQ(imposto.COFINS.CST, TpcnCstCofins::cof99);
    EXPECT_EQ(imposto.COFINS.vBC, Currency{300000});
    EXPECT_EQ(imposto.COFINSST.vBC, Currency{400000});
    EXPECT_EQ(imposto.ISSQN.vBC, Currency{500000});
    // A cMunFG that is no number reads as 0 instead of rejecting the document.
    EXPECT_EQ(imposto.ISSQN.cMunFG, 0);
    EXPECT_EQ(imposto.ISSQN.cSitTrib, TpcnISSQNcSitTrib::ISSQNcSitTribNORMAL);
    EXPECT_EQ(imposto.ISSQN.indISSRet, TpcnindISSRet::iirSim);
    // ICMSUFDest, absent from the item, stays at zero.
    EXPECT_EQ(imposto.ICMSUFDest.vBCUFDest, Currency{});
}

}  // namespace
