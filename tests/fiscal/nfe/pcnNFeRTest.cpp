/*
 * Checks the reading of whole NF-e documents through the NFeReader fixture. A processed layout
 * 4.00 file from the test data is read down to every group, then small texts check the Id and
 * versao attributes of infNFe and the errors they raise, the fields each layout version reads,
 * invalid dates, the defaults of absent groups and fields, the CDATA markers of the qrCode and the
 * avulsa group. Erro gives the message of the raised EFiscalException, and Ler expects exactly one
 * note.
 */
#include "fiscal/nfe/pcnNFeR.h"

#include <string>

#include <gtest/gtest.h>

#include "NFeReaderFixture.h"
#include "NFeTestDocuments.h"
#include "fiscal/common/FiscalException.h"

namespace {

using namespace pcnNFe;
using nfetest::Documento;
using nfetest::Texto;
using nfetest::NFeReader;
using nfetest::Quando;

TEST_F(NFeReader, ReadsEveryGroupOfADocument)
{
    // LoadFromFile reports success itself, so the file is read straight into the fixture's list,
    // not through Ler.
    ASSERT_TRUE(notas.LoadFromFile(std::filesystem::path(TM_TEST_DATA_DIR) / "nfe" / "nfeproc-400.xml"));
    ASSERT_EQ(notas.Count(), 1);
    const TNFe& nfe = notas.Items(0).NFe;

    EXPECT_EQ(nfe.infNFe.ID, u"NFe35240512345678000195550010000012341876543213");
    // Versao gives the version as a number; VersaoStr gives the attribute as it is written.
    EXPECT_EQ(nfe.infNFe.Versao(), 4);
    EXPECT_EQ(nfe.infNFe.VersaoStr(), u"versao=\"4.00\"");

    const TIde& ide = nfe.Ide;
    EXPECT_EQ(ide.cUF, 35);
    EXPECT_EQ(ide.cNF, 87654321);
    EXPECT_EQ(ide.natOp, u"Venda de produção do estabelecimento");
    EXPECT_EQ(ide.indPag, TpcnIndicadorPagamento::ipNenhum);
    EXPECT_EQ(ide.modelo, 55);
    EXPECT_EQ(ide.serie, 1);
    EXPECT_EQ(ide.nNF, 1234);
    EXPECT_DOUBLE_EQ(ide.dEmi.Value, Quando(2024, 5, 6, 14, 30));
    EXPECT_DOUBLE_EQ(ide.dSaiEnt.Value, Quando(2024, 5, 7, 8, 15, 30));
    EXPECT_EQ(ide.tpNF, TpcnTipoNFe::tnSaida);
    EXPECT_EQ(ide.idDest, TpcnDestinoOperacao::doInterestadual);
    EXPECT_EQ(ide.cMunFG, 3550308);
    EXPECT_EQ(ide.tpImp, TpcnTipoImpressao::tiRetrato);
    EXPECT_EQ(ide.tpEmis, TpcnTipoEmissao::teNormal);
    EXPECT_EQ(ide.cDV, 3);
    EXPECT_EQ(ide.tpAmb, TpcnTipoAmbiente::taProducao);
    EXPECT_EQ(ide.finNFe, TpcnFinalidadeNFe::fnDevolucao);
    EXPECT_EQ(ide.indFinal, TpcnConsumidorFinal::cfConsumidorFinal);
    EXPECT_EQ(ide.indPres, TpcnPresencaComprador::pcOutros);
    EXPECT_EQ(ide.indIntermed, TindIntermed::iiOperacaoComIntermediador);
    EXPECT_EQ(ide.procEmi, TpcnProcessoEmissao::peAplicativoContribuinte);
    EXPECT_EQ(ide.verProc, u"Emissor 2.1");
    // dhCont, absent from the file, stays 0.
    EXPECT_EQ(ide.dhCont.Value, 0);

    // Each of the four references is of a different kind, and the fields of the other kinds stay
    // at their empty values, as the first entry's RefNF.cUF and RefECF.modelo show.
    ASSERT_EQ(ide.NFref.Count(), 4);
    EXPECT_EQ(ide.NFref.ItemAt(0).refNFe, u"35240412345678000195550010000011111123456781");
    EXPECT_EQ(ide.NFref.ItemAt(0).RefNF.cUF, 0);
    EXPECT_EQ(ide.NFref.ItemAt(0).RefECF.modelo, TpcnECFModRef::ECFModRefVazio);
    const TRefNF& nf = ide.NFref.ItemAt(1).RefNF;
    EXPECT_EQ(nf.cUF, 33);
    EXPECT_EQ(nf.AAMM, u"2403");
    EXPECT_EQ(nf.CNPJ, u"98765432000110");
    EXPECT_EQ(nf.modelo, 1);
    EXPECT_EQ(nf.serie, 2);
    EXPECT_EQ(nf.nNF, 555);
    const TRefNFP& nfp = ide.NFref.ItemAt(2).RefNFP;
    EXPECT_EQ(nfp.cUF, 31);
    EXPECT_EQ(nfp.CNPJCPF, u"12345678909");
    EXPECT_EQ(nfp.IE, u"ISENTO");
    EXPECT_EQ(nfp.modelo, u"4");
    EXPECT_EQ(nfp.nNF, 77);
    const TRefECF& ecf = ide.NFref.ItemAt(3).RefECF;
    EXPECT_EQ(ecf.modelo, TpcnECFModRef::ECFModRef2B);
    EXPECT_EQ(ecf.nECF, u"12");
    EXPECT_EQ(ecf.nCOO, u"345678");

    const TEmit& emit = nfe.Emit;
    EXPECT_EQ(emit.CNPJCPF, u"12345678000195");
    EXPECT_EQ(emit.xNome, u"Irmãos Souza & Cia Ltda");
    EXPECT_EQ(emit.xFant, u"Souza Ferragens");
    EXPECT_EQ(emit.IE, u"111222333444");
    EXPECT_EQ(emit.CRT, TpcnCRT::crtRegimeNormal);
    EXPECT_EQ(emit.EnderEmit.xLgr, u"Rua Açaí");
    EXPECT_EQ(emit.EnderEmit.nro, u"100");
    EXPECT_EQ(emit.EnderEmit.cMun, 3550308);
    EXPECT_EQ(emit.EnderEmit.xMun, u"São Paulo");
    EXPECT_EQ(emit.EnderEmit.CEP, 1001000);
    EXPECT_EQ(emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(emit.EnderEmit.xPais, u"BRASIL");
    EXPECT_EQ(emit.EnderEmit.fone, u"1133334444");

    const TDest& dest = nfe.Dest;
    EXPECT_EQ(dest.CNPJCPF, u"12345678909");
    EXPECT_EQ(dest.xNome, u"José da Silva");
    EXPECT_EQ(dest.indIEDest, TpcnindIEDest::inNaoContribuinte);
    EXPECT_EQ(dest.Email, u"jose@example.com");
    EXPECT_EQ(dest.EnderDest.xCpl, u"Apto 12");
    EXPECT_EQ(dest.EnderDest.xBairro, u"Jardim América");
    EXPECT_EQ(dest.EnderDest.UF, u"RJ");
    EXPECT_EQ(dest.EnderDest.xPais, u"Brasil");

    EXPECT_EQ(nfe.Retirada.CNPJCPF, u"12345678000276");
    EXPECT_EQ(nfe.Retirada.xMun, u"Santos");
    // Retirada gives no country, so cPais is 0 and xPais empty, while Entrega reads 1058.
    EXPECT_EQ(nfe.Retirada.cPais, 0);
    EXPECT_EQ(nfe.Retirada.xPais, u"");
    EXPECT_EQ(nfe.Entrega.CNPJCPF, u"12345678909");
    EXPECT_EQ(nfe.Entrega.CEP, 20510000);
    EXPECT_EQ(nfe.Entrega.cPais, 1058);
    EXPECT_EQ(nfe.Entrega.Email, u"entrega@example.com");
    EXPECT_EQ(nfe.Entrega.IE, u"ISENTO");

    ASSERT_EQ(nfe.autXML.Count(), 3);
    EXPECT_EQ(nfe.autXML.ItemAt(0).CNPJCPF, u"11222333000181");
    EXPECT_EQ(nfe.autXML.ItemAt(1).CNPJCPF, u"98765432100");
    EXPECT_EQ(nfe.autXML.ItemAt(2).CNPJCPF, u"44555666000199");

    EXPECT_EQ(nfe.infRespTec.CNPJ, u"55666777000188");
    EXPECT_EQ(nfe.infRespTec.xContato, u"Maria Técnica");
    EXPECT_EQ(nfe.infRespTec.idCSRT, 1);
    EXPECT_EQ(nfe.infRespTec.hashCSRT, u"aWv6LeEM4X6u4+qBI2OYZ8grigw=");

    EXPECT_EQ(nfe.signature.URI, u"#NFe35240512345678000195550010000012341876543213");
    EXPECT_EQ(nfe.signature.DigestValue, u"q0Wb4Xh1cUQwbXq9m3gkVdq1Zb8=");
    EXPECT_EQ(nfe.signature.SignatureValue, u"U2lnbmF0dXJlVmFsdWVGb3JUZXN0cw==");
    EXPECT_EQ(nfe.signature.X509Certificate, u"Q2VydGlmaWNhdGVGb3JUZXN0cw==");

    EXPECT_EQ(nfe.infNFeSupl.qrCode,
              u"https://www.example.com/qrcode?p=35240512345678000195550010000012341876543213|2|1|1|ABCDEF");
    EXPECT_EQ(nfe.infNFeSupl.urlChave, u"https://www.example.com/consulta");

    const TProcNFe& prot = nfe.procNFe;
    EXPECT_EQ(prot.tpAmb, TpcnTipoAmbiente::taProducao);
    EXPECT_EQ(prot.verAplic, u"SP_NFE_PL009_V4");
    EXPECT_EQ(prot.chNFe, u"35240512345678000195550010000012341876543213");
    EXPECT_DOUBLE_EQ(prot.dhRecbto.Value, Quando(2024, 5, 6, 14, 31, 2));
    EXPECT_EQ(prot.nProt, u"135240000123456");
    EXPECT_EQ(prot.cStat, 100);
    EXPECT_EQ(prot.xMotivo, u"Autorizado o uso da NF-e");
    // The protocol's Versao reads as empty, even in a processed document.
    EXPECT_EQ(prot.Versao, u"");
}

TEST_F(NFeReader, AMissingKeyOrVersionIsAnError)
{
    // Errors are told apart by message: an Id with nothing after "NFe", or no Id, names Id; a
    // versao that is not a number, is negative or is absent names versao. A versao on the wrapper
    // before infNFe does not count.
    struct Case {
        const char* name;
        std::string text;
        std::u16string erro;
    } cases[] = {
        {"Id without digits", Documento("", "4.00", "NFe"), u"Não encontrei o atributo: Id"},
        {"no Id", "<NFe><infNFe versao=\"4.00\"></infNFe></NFe>", u"Não encontrei o atributo: Id"},
        {"version not a number", Documento("", "abc"), u"Não encontrei o atributo: versao"},
        {"version -1", Documento("", "-1"), u"Não encontrei o atributo: versao"},
        {"no version", "<NFe><infNFe Id=\"NFe1\"></infNFe></NFe>", u"Não encontrei o atributo: versao"},
        {"only the wrapper's version, before infNFe",
         "<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe1\"></infNFe></NFe></nfeProc>",
         u"Não encontrei o atributo: versao"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Erro(c.text), c.erro);
    }
}

TEST_F(NFeReader, ReadsTheKeyAndVersionAsWritten)
{
    struct Case {
        const char* versao;
        double Versao;
    } cases[] = {{"4.00", 4}, {"4,00", 4}, {"3.10", 3.1}, {"0", 2}, {" 2.00 ", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versao);
        const TNFe& nfe = Ler(Documento("", c.versao, "NFe-1"));
        EXPECT_EQ(nfe.infNFe.ID, u"NFe-1");
        EXPECT_DOUBLE_EQ(nfe.infNFe.Versao(), c.Versao);
    }
    // The versao of infNFe wins over the wrapper's 9.99.
    const TNFe& wrapped = Ler("<nfeProc versao=\"9.99\"><NFe><infNFe Id=\"NFe1\" versao=\"3.10\"></infNFe></NFe>"
                              "</nfeProc>");
    EXPECT_DOUBLE_EQ(wrapped.infNFe.Versao(), 3.1);
    // However the attributes are written.
    for (const char* infNFe : {"<infNFe Id='NFe1' versao='4.00'>", "<infNFe Id = \"NFe1\"\r\n versao=\t'4.00' >"}) {
        const TNFe& escrito = Ler(std::string("<NFe>") + infNFe + "</infNFe></NFe>");
        EXPECT_EQ(escrito.infNFe.ID, u"NFe1") << infNFe;
        EXPECT_DOUBLE_EQ(escrito.infNFe.Versao(), 4) << infNFe;
    }
}

TEST_F(NFeReader, TheLayoutVersionSelectsTheFieldsRead)
{
    // One ide and dest holding the fields of every layout: dEmi, dSaiEnt and hSaiEnt of layout 2;
    // dhEmi, dhSaiEnt, idDest, indFinal, indPres and dest's idEstrangeiro and IM of 3.10; and
    // indIntermed of 4.00.
    const std::string ide = "<ide><dEmi>2019-05-06</dEmi><dSaiEnt>2019-05-07</dSaiEnt><hSaiEnt>10:20:30</hSaiEnt>"
                            "<dhEmi>2019-06-01T08:00:00</dhEmi><dhSaiEnt>2019-06-02T09:00:00</dhSaiEnt>"
                            "<idDest>3</idDest><indFinal>1</indFinal><indPres>1</indPres>"
                            "<indIntermed>1</indIntermed></ide>"
                            "<dest><idEstrangeiro>X1</idEstrangeiro><indIEDest>2</indIEDest><IM>77</IM></dest>";
    // "0" reads as layout 2: the separate date and time fields are read and the later ones
    // ignored, which leaves idDest doInterna, indFinal cfNao and indIEDest inContribuinte.
    const TNFe& v2 = Ler(Documento(ide, "0"));
    EXPECT_DOUBLE_EQ(v2.Ide.dEmi.Value, Quando(2019, 5, 6));
    EXPECT_DOUBLE_EQ(v2.Ide.dSaiEnt.Value, Quando(2019, 5, 7));
    EXPECT_DOUBLE_EQ(v2.Ide.hSaiEnt.Value, EncodeTime(10, 20, 30).Value);
    EXPECT_EQ(v2.Ide.idDest, TpcnDestinoOperacao::doInterna);
    EXPECT_EQ(v2.Ide.indFinal, TpcnConsumidorFinal::cfNao);
    EXPECT_EQ(v2.Dest.indIEDest, TpcnindIEDest::inContribuinte);
    EXPECT_EQ(v2.Dest.idEstrangeiro, u"");
    EXPECT_EQ(v2.Dest.IM, u"");

    // Layout 3.10 takes dEmi and dSaiEnt from dhEmi and dhSaiEnt with their hours, leaves hSaiEnt
    // 0, reads indIEDest 2 as inIsento, and does not read indIntermed.
    const TNFe& v310 = Ler(Documento(ide, "3.10"));
    EXPECT_DOUBLE_EQ(v310.Ide.dEmi.Value, Quando(2019, 6, 1, 8));
    EXPECT_DOUBLE_EQ(v310.Ide.dSaiEnt.Value, Quando(2019, 6, 2, 9));
    EXPECT_EQ(v310.Ide.hSaiEnt.Value, 0);
    EXPECT_EQ(v310.Ide.idDest, TpcnDestinoOperacao::doExterior);
    EXPECT_EQ(v310.Ide.indFinal, TpcnConsumidorFinal::cfConsumidorFinal);
    EXPECT_EQ(v310.Ide.indPres, TpcnPresencaComprador::pcPresencial);
    EXPECT_EQ(v310.Ide.indIntermed, TindIntermed::iiSemOperacao);
    EXPECT_EQ(v310.Dest.indIEDest, TpcnindIEDest::inIsento);
    EXPECT_EQ(v310.Dest.idEstrangeiro, u"X1");
    EXPECT_EQ(v310.Dest.IM, u"77");

    const TNFe& v4 = Ler(Documento(ide, "4.00"));
    // indIntermed is read from layout 4.00 on.
    EXPECT_EQ(v4.Ide.indIntermed, TindIntermed::iiOperacaoComIntermediador);
}

TEST_F(NFeReader, AnInvalidDateOfTheLayoutIsAnError)
{
    // dhEmi without a time is invalid in 4.00; dEmi 2019-02-30 is an error only in 2.00, since
    // 4.00 does not read dEmi; dhRecbto "ontem" throws too.
    EXPECT_THROW(Ler(Documento("<ide><dhEmi>2019-05-06</dhEmi></ide>")), EConvertError);
    EXPECT_THROW(Ler(Documento("<ide><dEmi>2019-02-30</dEmi></ide>", "2.00")), EConvertError);
    EXPECT_THROW(Ler(Documento("<protNFe><dhRecbto>ontem</dhRecbto></protNFe>")), EConvertError);
    EXPECT_NO_THROW(Ler(Documento("<ide><dEmi>2019-02-30</dEmi></ide>", "4.00")));
}

TEST_F(NFeReader, AbsentGroupsAndFieldsKeepOrSetTheirDefaults)
{
    // With an empty body every group keeps the holder's defaults: modelo 55, verProc "NFeHolder",
    // tpNF saída, indIEDest inNaoContribuinte, nro "SEM NUMERO".
    const TNFe& semGrupos = Ler(Documento(""));
    EXPECT_EQ(semGrupos.Ide.modelo, 55);
    EXPECT_EQ(semGrupos.Ide.verProc, u"NFeHolder");
    EXPECT_EQ(semGrupos.Ide.tpNF, TpcnTipoNFe::tnSaida);
    EXPECT_EQ(semGrupos.Ide.NFref.Count(), 0);
    EXPECT_EQ(semGrupos.Dest.indIEDest, TpcnindIEDest::inNaoContribuinte);
    EXPECT_EQ(semGrupos.Emit.EnderEmit.nro, u"SEM NUMERO");
    EXPECT_EQ(semGrupos.procNFe.cStat, 0);
    EXPECT_EQ(semGrupos.procNFe.nProt, u"");
    EXPECT_EQ(semGrupos.signature.DigestValue, u"");
    EXPECT_EQ(semGrupos.signature.URI, u"");

    // A present but empty ide sets its own fields instead: modelo 0, an empty verProc and tpNF
    // entrada; cNF "00000000" reads as -2, as an absent cNF does below.
    const TNFe& vazios = Ler(Documento("<ide><cNF>00000000</cNF></ide><emit><enderEmit/></emit>"));
    EXPECT_EQ(vazios.Ide.cNF, -2);
    EXPECT_EQ(vazios.Ide.modelo, 0);
    EXPECT_EQ(vazios.Ide.verProc, u"");
    EXPECT_EQ(vazios.Ide.tpNF, TpcnTipoNFe::tnEntrada);
    EXPECT_EQ(vazios.Ide.tpAmb, TpcnTipoAmbiente::taProducao);
    EXPECT_EQ(vazios.Ide.indPag, TpcnIndicadorPagamento::ipNenhum);
    EXPECT_EQ(vazios.Emit.CRT, TpcnCRT::crtRegimeNormal);

    const TNFe& semCNF = Ler(Documento("<ide><nNF>1</nNF></ide>"));
    EXPECT_EQ(semCNF.Ide.cNF, -2);
}

TEST_F(NFeReader, CutsTheDataMarkersOffTheQrCode)
{
    // qrCode and urlChave are written in infNFeSupl, after infNFe.
    const auto comQrCode = [](std::string_view qrCode) {
        return "<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"></infNFe><infNFeSupl><qrCode>" + std::string(qrCode) +
               "</qrCode><urlChave>http://y/</urlChave></infNFeSupl></NFe>";
    };
    // The CDATA markers are cut off and the "&amp;" inside is still decoded to "&"; without CDATA
    // the entity is decoded the same way.
    const TNFe& cdata = Ler(comQrCode("<![CDATA[http://x/?p=1&amp;q=2]]>"));
    EXPECT_EQ(cdata.infNFeSupl.qrCode, u"http://x/?p=1&q=2");
    EXPECT_EQ(cdata.infNFeSupl.urlChave, u"http://y/");
    const TNFe& plain = Ler(comQrCode("a&amp;b"));
    EXPECT_EQ(plain.infNFeSupl.qrCode, u"a&b");
}

TEST_F(NFeReader, ReadsAnIssuingTaxOffice)
{
    // vDAR "1.234,565" keeps its three decimals: 12345650 ten-thousandths is 1234.565.
    const TNFe& nfe = Ler(Documento("<avulsa><CNPJ>00394460005887</CNPJ><xOrgao>SEFAZ</xOrgao><matr>42</matr>"
                                    "<xAgente>Ana</xAgente><UF>SP</UF><nDAR>9</nDAR><dEmi>2019-05-06</dEmi>"
                                    "<vDAR>1.234,565</vDAR><repEmi>R1</repEmi><dPag>2019-05-07</dPag></avulsa>"));
    EXPECT_EQ(nfe.Avulsa.CNPJ, u"00394460005887");
    EXPECT_EQ(nfe.Avulsa.xAgente, u"Ana");
    // dEmi inside avulsa is read at layout 4.00, where the dEmi of ide is not.
    EXPECT_DOUBLE_EQ(nfe.Avulsa.dEmi.Value, Quando(2019, 5, 6));
    EXPECT_EQ(nfe.Avulsa.vDAR, Currency{12345650});
    EXPECT_EQ(nfe.Avulsa.repEmi, u"R1");
    EXPECT_DOUBLE_EQ(nfe.Avulsa.dPag.Value, Quando(2019, 5, 7));
}

}  // namespace
