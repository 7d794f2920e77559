// The NF-e event holder and its reader: the rules of the reading. Plain values
// of real files are left to the golden dumps.
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/ProcessFormats.h"
#include "fiscal/nfe/pcnEnvEventoNFe.h"
#include "fiscal/nfe/pcnRetEnvEventoNFe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace pcnEventoNFe;

// The default key shared by every event and reply. When an event gives no usable authority code,
// cOrgao falls back on 35, which matches this key's first two digits.
const std::u16string kChave = u"35240112345678000199550010000000011000000010";

// A cancellation event; the parts given replace the defaults.
struct TPartesEvento {
    // Each field is inserted as it stands, so an empty string removes the element entirely. The
    // tests use this to read events that lack cOrgao, an author or verEvento.
    std::u16string Orgao = u"<cOrgao>35</cOrgao>";
    std::u16string Autor = u"<CNPJ>12345678000199</CNPJ>";
    std::u16string Chave = kChave;
    std::u16string DataEvento = u"2024-01-15T10:30:00-03:00";
    std::u16string Versao = u"<verEvento>1.00</verEvento>";
    // The justification has spaces around it and an escaped ampersand. The reader returns it
    // trimmed and unescaped as Erro & valor.
    std::u16string Detalhe = u"<descEvento>Cancelamento</descEvento><nProt>135240000000001</nProt>"
                             u"<xJust> Erro &amp; valor </xJust>";
};

// Builds the whole signed event. The Id is ID110111 followed by the key and 01, and the key also
// fills chNFe. The fixed Signature block supplies the URI #ID110111, the value sig and the
// certificate cert that the tests read back.
std::u16string Evento(const TPartesEvento& partes = {})
{
    return u"<evento versao=\"1.00\"><infEvento Id=\"ID110111" + partes.Chave + u"01\">" + partes.Orgao +
           u"<tpAmb>2</tpAmb>" + partes.Autor + u"<chNFe>" + partes.Chave + u"</chNFe><dhEvento>" +
           partes.DataEvento + u"</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>" + partes.Versao +
           u"<detEvento versao=\"1.00\">" + partes.Detalhe +
           u"</detEvento></infEvento><Signature><SignedInfo><Reference URI=\"#ID110111\"><DigestValue>abc="
           u"</DigestValue></Reference></SignedInfo><SignatureValue>sig</SignatureValue><KeyInfo><X509Data>"
           u"<X509Certificate>cert</X509Certificate></X509Data></KeyInfo></Signature></evento>";
}

// A reply to it.
std::u16string Resposta(std::u16string_view id, std::u16string_view cStat, std::u16string_view extra = {})
{
    // Builds one retEvento entry for kChave with the given Id and status. The extra text is
    // spliced in before dhRegEvento, which is how a test adds CPFDest. The reason text holds an é,
    // so the UTF-8 copy of the entry can be checked.
    return u"<retEvento versao=\"1.00\"><infEvento Id=\"" + std::u16string(id) + u"\"><tpAmb>2</tpAmb><cStat>" +
           std::u16string(cStat) + u"</cStat><xMotivo>Evento registrado é</xMotivo><chNFe>" +
           kChave + u"</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>" + std::u16string(extra) +
           u"<dhRegEvento>2024-01-15T10:31:00-03:00</dhRegEvento><nProt>135000000000002</nProt></infEvento>"
           u"</retEvento>";
}

// Reads a text into a new holder; the holder's only item, when there is one.
class Leitura {
public:
    // Resultado is initialised from the read. This works only because eventos is declared first
    // and is therefore already constructed; swapping the two fields would call LerXMLFromString on
    // an object not yet built.
    explicit Leitura(std::u16string texto) : Resultado(eventos.LerXMLFromString(std::move(texto))) {}

    // ItemAt(0) needs at least one item, so callers check Resultado or Count before using it.
    const TInfEventoCollectionItem& Item() const { return eventos.Evento.ItemAt(0); }

    TEventoNFe eventos;
    bool Resultado;
};

TEST(EventoNFe, AnEventRequestAppendsOneItem)
{
    const ProcessFormats formatos;
    const std::u16string texto = Evento();
    const Leitura leitura(texto);

    ASSERT_TRUE(leitura.Resultado);
    ASSERT_EQ(leitura.eventos.Evento.Count(), 1);
    const TInfEventoCollectionItem& item = leitura.Item();
    EXPECT_EQ(item.XML, texto);
    // The fraction 0.4375 is 10.5 / 24, which is the 10:30 of dhEvento as written.
    EXPECT_EQ(item.InfEvento.dhEvento.Value, 45306.4375);  // the offset is ignored
    EXPECT_EQ(item.InfEvento.tpEvento, TpcnTpEvento::teCancelamento);
    EXPECT_EQ(item.InfEvento.DescEvento(), u"Cancelamento");
    EXPECT_EQ(item.InfEvento.TipoEvento(), u"110111");
    // verEvento 1.00 comes back as the number 1, with no trailing zeros.
    EXPECT_EQ(item.InfEvento.versaoEvento, u"1");
    EXPECT_EQ(item.InfEvento.detEvento.xJust, u"Erro & valor");
    // The event carries no xCondUso, so the fixed text is reported.
    EXPECT_EQ(item.InfEvento.detEvento.xCondUso(), kCondicaoUsoCCe);
    EXPECT_EQ(item.signature.URI, u"#ID110111");
    EXPECT_EQ(item.signature.X509Certificate, u"cert");
    // A bare event has no reply, so the reply part stays at its defaults: status 0 and no XML.
    EXPECT_EQ(item.RetInfEvento.cStat, 0);
    EXPECT_TRUE(item.RetInfEvento.XML.empty());
}

TEST(EventoNFe, TheAuthorityFallsBackOnTheKeyAndTheVersionIsWrittenAsANumber)
{
    const ProcessFormats formatos;
    // A present, non-zero cOrgao wins. An empty or zero code falls back on the key's 35. With no
    // key, or a key that does not start with digits, the result is 0.
    const struct {
        std::u16string orgao, chave;
        std::int32_t esperado;
    } orgaos[] = {
        {u"<cOrgao>41</cOrgao>", kChave, 41},
        {u"", kChave, 35},
        {u"<cOrgao>0</cOrgao>", kChave, 35},
        {u"", u"", 0},
        {u"", u"AB123", 0},
    };
    for (const auto& caso : orgaos) {
        TPartesEvento partes;
        partes.Orgao = caso.orgao;
        partes.Chave = caso.chave;
        const Leitura leitura(Evento(partes));
        ASSERT_TRUE(leitura.Resultado);
        EXPECT_EQ(leitura.Item().InfEvento.cOrgao(), caso.esperado);
    }

    // The version is written as a number with a decimal comma and no trailing zeros: 1.50 gives
    // 1,5, and a missing verEvento gives 0.
    const struct {
        std::u16string versao, esperada;
    } versoes[] = {
        {u"<verEvento>1.00</verEvento>", u"1"},
        {u"<verEvento>1.50</verEvento>", u"1,5"},
        {u"", u"0"},
    };
    for (const auto& caso : versoes) {
        TPartesEvento partes;
        partes.Versao = caso.versao;
        const Leitura leitura(Evento(partes));
        ASSERT_TRUE(leitura.Resultado);
        EXPECT_EQ(leitura.Item().InfEvento.versaoEvento, caso.esperada);
    }
}

TEST(EventoNFe, AnEventWithItsReplyCarriesTheReplysFirstEntry)
{
    // Two replies follow the event inside procEventoNFe. Only the first, ID135X with status 135,
    // is taken, and its CPFDest lands in CNPJDest.
    const std::u16string texto = u"<procEventoNFe versao=\"1.00\">" + Evento() +
                                 Resposta(u"ID135X", u"135", u"<CPFDest>12345678901</CPFDest>") +
                                 Resposta(u"ID136X", u"136") + u"</procEventoNFe>";
    const Leitura leitura(texto);

    ASSERT_TRUE(leitura.Resultado);
    ASSERT_EQ(leitura.eventos.Evento.Count(), 1);
    const TRetInfEvento& retorno = leitura.Item().RetInfEvento;
    EXPECT_EQ(retorno.Id, u"ID135X");
    EXPECT_EQ(retorno.cStat, 135);
    EXPECT_EQ(retorno.nProt, u"135000000000002");
    EXPECT_EQ(retorno.CNPJDest, u"12345678901");
    // The entry in UTF-8 behind the UTF-8 declaration.
    const std::string xml = retorno.XML;
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?><infEvento Id=\"ID135X\"><tpAmb>"));
    EXPECT_TRUE(xml.ends_with("</nProt></infEvento>"));
    // The é of the reason is there as the two UTF-8 bytes C3 A9.
    EXPECT_NE(xml.find("registrado \xC3\xA9<"), std::string::npos);
    // Reading the reply leaves the event part alone: the authority still comes from cOrgao 35.
    EXPECT_EQ(leitura.Item().InfEvento.cOrgao(), 35);
}

TEST(EventoNFe, ABatchReplyWithoutAnEventAppendsOneItemWithItsFirstEntry)
{
    const std::u16string texto = u"<retEnvEvento versao=\"1.00\"><idLote>7</idLote><cStat>128</cStat>" +
                                 Resposta(u"A", u"135") + Resposta(u"B", u"136") + Resposta(u"C", u"573") +
                                 u"</retEnvEvento>";
    // The batch reader keeps every entry (three here), together with idLote and the batch status.
    // It reads UTF-8 bytes, hence the conversion.
    TRetEventoNFe leitor;
    leitor.Leitor.SetArquivo(TextToUtf8Bytes(texto));
    ASSERT_TRUE(leitor.LerXml());
    EXPECT_EQ(leitor.idLote, 7);
    EXPECT_EQ(leitor.cStat, 128);
    ASSERT_EQ(leitor.retEvento.Count(), 3);
    EXPECT_EQ(leitor.retEvento.ItemAt(2).RetInfEvento.Id, u"C");

    // The same text read through the holder gives a single item whose reply is entry A.
    const Leitura leitura(texto);
    ASSERT_TRUE(leitura.Resultado);
    ASSERT_EQ(leitura.eventos.Evento.Count(), 1);
    const TInfEventoCollectionItem& item = leitura.Item();
    // The event part is not filled from the reply, even though the reply carries the key and type
    // 110111. So cOrgao is 0 and the type is unmapped. xCondUso still reports the fixed text,
    // which a TDetEvento that was never set does not.
    EXPECT_EQ(item.InfEvento.cOrgao(), 0);
    EXPECT_EQ(item.InfEvento.tpEvento, TpcnTpEvento::teNaoMapeado);
    EXPECT_EQ(item.InfEvento.detEvento.xCondUso(), kCondicaoUsoCCe);
    EXPECT_EQ(item.RetInfEvento.Id, u"A");
    EXPECT_EQ(item.RetInfEvento.cStat, 135);
}

TEST(EventoNFe, RepliesAreFoundInsideAnyWrapperAndWithoutEntries)
{
    // The retEnvEvento sits inside a SOAP body under other namespaces, and the reply is still
    // found.
    const std::u16string soap =
        u"<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
        u"<soap:Body><nfeRecepcaoEventoNFResult xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4\">"
        u"<retEnvEvento versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><idLote>1</idLote>"
        u"<cStat>128</cStat>" + Resposta(u"ID1", u"135") + u"</retEnvEvento></nfeRecepcaoEventoNFResult></soap:Body>"
        u"</soap:Envelope>";
    const Leitura envelopada(soap);
    ASSERT_TRUE(envelopada.Resultado);
    EXPECT_EQ(envelopada.Item().RetInfEvento.cStat, 135);

    // An empty retEvento still counts as a reply and appends one item, with every reply field at
    // its default.
    const Leitura vazia(u"<retEvento versao=\"1.00\"></retEvento>");
    ASSERT_TRUE(vazia.Resultado);
    ASSERT_EQ(vazia.eventos.Evento.Count(), 1);
    EXPECT_EQ(vazia.Item().RetInfEvento.cStat, 0);
    EXPECT_EQ(vazia.Item().RetInfEvento.Id, u"");

    const Leitura pendentes(u"<retEvento><infEvento><cStat>135</cStat><chNFePend>1</chNFePend><chNFePend>2"
                            u"</chNFePend></infEvento></retEvento>");
    ASSERT_TRUE(pendentes.Resultado);
    EXPECT_EQ(pendentes.Item().RetInfEvento.chNFePend.Count(), 0);  // not copied into the item
}

TEST(EventoNFe, TheReaderKeepsEveryPendingKeyOfEachEntry)
{
    // SetArquivo takes plain bytes here, and the entries carry nothing but pending keys.
    TRetEventoNFe leitor;
    leitor.Leitor.SetArquivo("<retEnvEvento><retEvento><infEvento><chNFePend>1</chNFePend><chNFePend>2</chNFePend>"
                             "</infEvento></retEvento><retEvento><infEvento><chNFePend>3</chNFePend></infEvento>"
                             "</retEvento></retEnvEvento>");
    ASSERT_TRUE(leitor.LerXml());
    ASSERT_EQ(leitor.retEvento.Count(), 2);
    const TRetchNFePendCollection& primeira = leitor.retEvento.ItemAt(0).RetInfEvento.chNFePend;
    const TRetchNFePendCollection& segunda = leitor.retEvento.ItemAt(1).RetInfEvento.chNFePend;
    // Each key stays with its own entry, in document order: 1 and 2 in the first entry, 3 in the
    // second.
    ASSERT_EQ(primeira.Count(), 2);
    EXPECT_EQ(primeira.ItemAt(1).ChavePend, u"2");
    ASSERT_EQ(segunda.Count(), 1);
    EXPECT_EQ(segunda.ItemAt(0).ChavePend, u"3");
}

TEST(EventoNFe, TextsWithoutAnEventOrAReplyAddNothing)
{
    // One good read comes first, so each later failure can be shown to leave that single item in
    // place.
    TEventoNFe eventos;
    ASSERT_TRUE(eventos.LerXMLFromString(Evento()));
    // An NF-e, a CT-e event and reply, a CF-e, an event cut short, plain text and an empty text
    // each return false.
    const std::u16string textos[] = {
        u"<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide/></infNFe></NFe><protNFe>"
        u"<infProt><cStat>100</cStat></infProt></protNFe></nfeProc>",
        u"<eventoCTe versao=\"4.00\"><infEvento Id=\"ID1\"><chCTe>1</chCTe></infEvento></eventoCTe>",
        u"<retEventoCTe versao=\"4.00\"><infEvento><cStat>135</cStat></infEvento></retEventoCTe>",
        u"<CFe><infCFe Id=\"CFe1\" versao=\"0.08\"></infCFe></CFe>",
        u"<?xml version=\"1.0\"?><evento versao=\"1.00\"><infEvento Id=\"ID1\"><cOrgao>35</cOrgao>",  // cut short
        u"hello\r\n",
        u"",
    };
    for (const std::u16string& texto : textos) {
        EXPECT_FALSE(eventos.LerXMLFromString(texto));
        EXPECT_EQ(eventos.Evento.Count(), 1);
    }
}

TEST(EventoNFe, AnInvalidDateInTheEventOrInItsReplyRejectsTheText)
{
    TPartesEvento partes;
    // A day the month does not have makes dhEvento invalid.
    partes.DataEvento = u"2024-02-30T10:00:00";
    std::u16string respostaInvalida = Resposta(u"ID1", u"135");
    // Replaces the first 16 characters of dhRegEvento, leaving xx:00-03:00 in the reply.
    respostaInvalida.replace(respostaInvalida.find(u"2024-01-15T10:31"), 16, u"xx");
    for (const std::u16string& texto : {Evento(partes), Evento() + respostaInvalida}) {
        const Leitura leitura(texto);
        EXPECT_FALSE(leitura.Resultado);
        // A bad date rejects the whole text; not even the valid event in the second text is kept.
        EXPECT_EQ(leitura.eventos.Evento.Count(), 0);
    }
}

TEST(EventoNFe, TheDetailsKeepTheirTotalsEveryAuthorisedPartyAndTheSignature)
{
    TPartesEvento partes;
    // An EPEC detail with its own IE ahead of a dest block that has another IE, plus two autXML
    // parties, one given by CNPJ and one by CPF.
    partes.Detalhe = u"<descEvento>EPEC</descEvento><cOrgaoAutor>35</cOrgaoAutor><tpAutor>1</tpAutor>"
                     u"<IE>111</IE><dest><UF>SP</UF><CNPJ>1</CNPJ><IE>222</IE></dest><vNF>100.00</vNF>"
                     u"<vICMS>18.00</vICMS><vST>2.50</vST><autXML><CNPJ>99</CNPJ></autXML><autXML><CPF>98</CPF></autXML>";
    const Leitura leitura(Evento(partes));

    ASSERT_TRUE(leitura.Resultado);
    const TDetEvento& detalhe = leitura.Item().InfEvento.detEvento;
    // Money is held in ten-thousandths: 100.00 gives 1,000,000, 18.00 gives 180,000 and 2.50 gives
    // 25,000.
    EXPECT_EQ(detalhe.vNF.Units, 1'000'000);
    EXPECT_EQ(detalhe.vICMS.Units, 180'000);
    EXPECT_EQ(detalhe.vST.Units, 25'000);
    EXPECT_EQ(detalhe.IE, u"111");  // the first of the details
    EXPECT_EQ(detalhe.dest.IE, u"222");
    EXPECT_EQ(detalhe.dest.CNPJCPF, u"1");
    ASSERT_EQ(detalhe.autXML.Count(), 2);
    // Both autXML parties are kept in order, and the CPF lands in CNPJCPF just as the CNPJ does.
    EXPECT_EQ(detalhe.autXML.ItemAt(0).CNPJCPF, u"99");
    EXPECT_EQ(detalhe.autXML.ItemAt(1).CNPJCPF, u"98");
    EXPECT_EQ(leitura.Item().signature.SignatureValue, u"sig");
}

TEST(EventoNFe, TheAuthorIsNeverAPartyOfTheDetails)
{
    const struct {
        std::u16string autor, esperado;
    } casos[] = {
        {u"<CPF>12345678901</CPF>", u"12345678901"},
        {u"<CNPJ>12345678000199</CNPJ>", u"12345678000199"},
        {u"", u""},
    };
    for (const auto& caso : casos) {
        TPartesEvento partes;
        partes.Autor = caso.autor;
        // The details carry a dest CNPJ and an autXML CNPJ, so a reader that picked up any CNPJ
        // would fill InfEvento.CNPJ from them.
        partes.Detalhe = u"<dest><CNPJ>11111111000111</CNPJ></dest><autXML><CNPJ>99</CNPJ></autXML>";
        const Leitura leitura(Evento(partes));
        ASSERT_TRUE(leitura.Resultado);
        // The author's CPF or CNPJ fills CNPJ. With no author, CNPJ stays empty instead of taking
        // the dest's value.
        EXPECT_EQ(leitura.Item().InfEvento.CNPJ, caso.esperado);
    }
}

TEST(EventoNFe, ConditionsOfUseAreTheFixedTextOnlyWhenTheEventStatesNone)
{
    TDetEvento detalhe;
    // A TDetEvento that was never set reports nothing. Only an explicit empty value turns into the
    // fixed text, and any other value is kept.
    EXPECT_EQ(detalhe.xCondUso(), u"");
    detalhe.SetxCondUso(u"outro");
    EXPECT_EQ(detalhe.xCondUso(), u"outro");
    detalhe.SetxCondUso(u"");
    EXPECT_EQ(detalhe.xCondUso(), kCondicaoUsoCCe);
    // Only the two ends of the fixed text are checked.
    EXPECT_TRUE(kCondicaoUsoCCe.starts_with(u"A Carta de Correcao e disciplinada"));
    EXPECT_TRUE(kCondicaoUsoCCe.ends_with(u"; III - a data de emissao ou de saida."));
}

TEST(EventoNFe, EventTypesHaveShortAndLongDescriptions)
{
    const struct {
        TpcnTpEvento tipo;
        std::u16string curta, longa;
    } casos[] = {
        {TpcnTpEvento::teCCe, u"Carta de Correcao", u"CARTA DE CORREÇÃO ELETRÔNICA"},
        {TpcnTpEvento::teCancelamento, u"Cancelamento", u"CANCELAMENTO DE NF-e"},
        {TpcnTpEvento::teEPECNFe, u"EPEC", u"EPEC"},
        {TpcnTpEvento::teMDFeAutorizado2, u"MDF-e Autorizado", u"MDF-e Autorizado"},
        {TpcnTpEvento::teAtorInteressadoNFe, u"Ator interessado na NF-e", u"Ator interessado na NF-e"},
        {TpcnTpEvento::tePrestDesacordo, u"", u"Não Definido"},
        {TpcnTpEvento::teNaoMapeado, u"", u"Não Definido"},
    };
    // The short description comes from the instance and the long one from the static
    // DescricaoTipoEvento. Types without a text give an empty short description and Não Definido
    // as the long one.
    for (const auto& caso : casos) {
        TInfEvento infEvento;
        infEvento.tpEvento = caso.tipo;
        EXPECT_EQ(infEvento.DescEvento(), caso.curta);
        EXPECT_EQ(TInfEvento::DescricaoTipoEvento(caso.tipo), caso.longa);
    }
    TInfEvento infEvento;
    infEvento.tpEvento = TpcnTpEvento::teCCe;
    // TipoEvento is the numeric code as text: 110110 here, against 110111 for a cancellation.
    EXPECT_EQ(infEvento.TipoEvento(), u"110110");
}

class EventoNFeArquivoTest : public ::testing::Test {
protected:
    // Writes the bytes unchanged to a file named after the running test, in a folder under the
    // test binary directory that it creates if needed. A second call within the same test
    // overwrites the file.
    std::filesystem::path Grava(const std::string& bytes) const
    {
        const std::filesystem::path pasta = std::filesystem::path(TM_TEST_BINARY_DIR) / "eventonfe";
        std::filesystem::create_directories(pasta);
        const std::filesystem::path arquivo =
            pasta / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".xml");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anyone reads it.
        std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << bytes;
        return arquivo;
    }
};

TEST_F(EventoNFeArquivoTest, AFileIsReadAsLinesInItsEncoding)
{
    // Lines end in LF, and the text holds UTF-8 bytes for ç and ã.
    const std::string evento = "<evento>\n<infEvento>\n<detEvento><xCorrecao>Corre\xC3\xA7\xC3\xA3o</xCorrecao>"
                               "</detEvento></infEvento></evento>";
    // A byte-order mark or no declaration means the file is read as UTF-8. An ISO-8859-1
    // declaration reads each byte as one character, so each accented letter comes back as two.
    const struct {
        std::string bytes;
        std::u16string correcao;
    } casos[] = {
        {"\xEF\xBB\xBF" + evento, u"Correção"},
        {evento, u"Correção"},
        {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>" + evento, u"CorreÃ§Ã£o"},
    };
    for (const auto& caso : casos) {
        TEventoNFe eventos;
        ASSERT_TRUE(eventos.LerXML(Grava(caso.bytes)));
        ASSERT_EQ(eventos.Evento.Count(), 1);
        const TInfEventoCollectionItem& item = eventos.Evento.ItemAt(0);
        EXPECT_EQ(item.InfEvento.detEvento.xCorrecao, caso.correcao);
        // The file is read as lines, so every LF becomes CR LF and a CR LF is added after the last
        // line.
        EXPECT_TRUE(item.XML.starts_with(u"<evento>\r\n<infEvento>\r\n")) << TextToUtf8Bytes(item.XML);
        EXPECT_TRUE(item.XML.ends_with(u"</evento>\r\n"));
    }
}

TEST_F(EventoNFeArquivoTest, AFileThatCannotBeReadRaisesTheFileError)
{
    // Grava is called only to get the folder. Reading a missing file, or the folder itself, throws
    // EFOpenError and appends nothing.
    const std::filesystem::path pasta = Grava("").parent_path();
    TEventoNFe eventos;
    EXPECT_THROW(eventos.LerXML(pasta / "absent.xml"), EFOpenError);
    EXPECT_THROW(eventos.LerXML(pasta), EFOpenError);
    EXPECT_EQ(eventos.Evento.Count(), 0);
}

}  // namespace
