/*
 * Tests how transport-document event texts are read through TEventoCTe. Its LerXMLFromString fills
 * the Evento list, sets XML to the text it was given and returns whether an event was found.
 * TRetEventoCTe is also driven directly through its Leitor to read lists of reply entries. Texts
 * come from the Evento and Resposta templates, sometimes edited with Trocado, and the fixture's
 * Item reads one text and expects exactly one item. Cases cover reply entries, empty and foreign
 * texts, invalid dates, the EPEC authority, correction letters, GTV entries, delivery proofs,
 * descriptions, CRLF file reading and a corpus check of the conditions-of-use text.
 */
#include "fiscal/cte/pcteEnvEventoCTe.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/cte/pcteRetEnvEventoCTe.h"
#include "support/Corpus.h"

namespace {

using namespace pcteEventoCTe;

// A 44-digit key used by every template unless a test passes its own; the EPEC test keeps its last
// 42 digits and swaps in other first two digits.
constexpr std::string_view kChave = "35240112345678000199570010000000011000000010";

// Turns a test's byte string into the UTF-16 text that the holder reads and that the XML fields
// are compared with.
std::u16string Texto(std::string_view bytes)
{
    return AnsiBytesToText(bytes);
}

// An event request of the type with the given details, the author's and the
// key's fields first.
std::string Evento(std::string_view tpEvento, std::string_view detalhe, std::string_view autor = "<CNPJ>12345678000199</CNPJ>",
                   std::string_view chave = kChave, std::string_view cOrgao = "35")
{
    // The Id is built as ID, then tpEvento, then K01, so Evento("110111", ...) yields ID110111K01.
    // The signature's Reference points at #IDK01 whatever the type, and an empty autor leaves the
    // author element out entirely.
    return "<eventoCTe versao=\"4.00\"><infEvento Id=\"ID" + std::string(tpEvento) + "K01\"><cOrgao>" +
           std::string(cOrgao) + "</cOrgao><tpAmb>2</tpAmb>" + std::string(autor) + "<chCTe>" + std::string(chave) +
           "</chCTe><dhEvento>2024-01-15T10:30:00-03:00</dhEvento><tpEvento>" + std::string(tpEvento) +
           "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"4.00\">" + std::string(detalhe) +
           "</detEvento></infEvento><Signature><SignedInfo><Reference URI=\"#IDK01\"><DigestValue>abc=</DigestValue>"
           "</Reference></SignedInfo><SignatureValue>sig</SignatureValue><KeyInfo><X509Data><X509Certificate>cert"
           "</X509Certificate></X509Data></KeyInfo></Signature></eventoCTe>";
}

std::string Resposta(int cStat, std::string_view dhRegEvento = "2024-01-15T10:31:00-03:00")
{
    // Every field carries cStat so entries can be told apart: Resposta(135) gives Id ID135,
    // xMotivo m135 and nProt 1352400000000135. tpEvento is always 110111.
    return "<infEvento Id=\"ID" + std::to_string(cStat) + "\"><tpAmb>2</tpAmb><cStat>" + std::to_string(cStat) +
           "</cStat><xMotivo>m" + std::to_string(cStat) + "</xMotivo><tpEvento>110111</tpEvento><dhRegEvento>" +
           std::string(dhRegEvento) + "</dhRegEvento><nProt>1352400000000" + std::to_string(cStat) +
           "</nProt></infEvento>";
}

// The text with its first occurrence of de replaced by para.
std::string Trocado(std::string texto, std::string_view de, std::string_view para)
{
    // de must occur in texto: when find returns npos, std::string::replace throws
    // std::out_of_range instead of returning the text unchanged.
    return texto.replace(texto.find(de), de.size(), para);
}

// Cancellation details shared by several tests; its xJust is what the first test expects back in
// detEvento.
const char* const kCancelamento = "<evCancCTe><descEvento>Cancelamento</descEvento><nProt>135240000000001</nProt>"
                                  "<xJust>Erro de digitacao</xJust></evCancCTe>";

// Fixture owning one TEventoCTe whose Evento list and XML persist between calls, so Item clears
// the list before each read.
class EventoCTe : public ::testing::Test {
protected:
    // The single item a text gives.
    const TInfEventoCollectionItem& Item(const std::string& texto)
    {
        // Cleared first so that the count checked below comes from this text only.
        holder.Evento.Clear();
        EXPECT_TRUE(holder.LerXMLFromString(Texto(texto)));
        EXPECT_EQ(holder.Evento.Count(), 1);
        // Returns a reference into holder.Evento, which is valid only until the next Item call
        // clears the list.
        return holder.Evento.ItemAt(0);
    }

    TEventoCTe holder;
};

TEST_F(EventoCTe, AnEventWithItsReplyGivesOneItemCarryingTheFirstReplyEntry)
{
    // Two reply entries, 135 then 136. The holder's item takes the first entry's status, protocol
    // and XML, while the standalone reader below keeps both and reports the last entry's status.
    const std::string resposta = Resposta(135) + Resposta(136);
    const std::string texto = "<procEventoCTe versao=\"4.00\">" + Evento("110111", kCancelamento) +
                              "<retEventoCTe versao=\"4.00\">" + resposta + "</retEventoCTe></procEventoCTe>";
    const TInfEventoCollectionItem& item = Item(texto);

    // XML holds the whole text that was read, wrapper and all, not just the event.
    EXPECT_EQ(holder.XML, Texto(texto));
    EXPECT_EQ(item.InfEvento.Id, u"ID110111K01");
    EXPECT_EQ(item.InfEvento.tpEvento, TpcnTpEvento::teCancelamento);
    EXPECT_EQ(item.InfEvento.versaoEvento, u"4.00");
    EXPECT_EQ(item.InfEvento.detEvento.xJust, u"Erro de digitacao");
    EXPECT_EQ(item.signature.URI, u"#IDK01");
    EXPECT_EQ(item.signature.X509Certificate, u"cert");
    EXPECT_EQ(item.RetInfEvento.cStat, 135);
    EXPECT_EQ(item.RetInfEvento.nProt, u"1352400000000135");
    // RetInfEvento.XML is only the first entry's text, not the whole retEventoCTe element.
    EXPECT_EQ(item.RetInfEvento.XML, Texto(Resposta(135)));

    // The reader keeps every entry, and the last one's status as its own.
    TRetEventoCTe leitor;
    // TRetEventoCTe is fed the same bytes directly, without the UTF-16 conversion, and lists every
    // infEvento entry under the wrapper.
    leitor.Leitor.SetArquivo(texto);
    ASSERT_TRUE(leitor.LerXml());
    EXPECT_EQ(leitor.retEvento.Count(), 2);
    EXPECT_EQ(leitor.cStat, 136);
    EXPECT_EQ(leitor.xMotivo, u"m136");
    EXPECT_EQ(leitor.versao, u"4.00");
}

TEST_F(EventoCTe, AReplyWithoutEntriesIsReadAsOneEmptyEntry)
{
    // A reply wrapper with no infEvento still yields one entry, in the reader and in the holder
    // alike, with cStat 0 and empty XML.
    const std::string texto = "<retEventoCTe versao=\"4.00\"></retEventoCTe>";
    TRetEventoCTe leitor;
    leitor.Leitor.SetArquivo(texto);
    ASSERT_TRUE(leitor.LerXml());
    EXPECT_EQ(leitor.retEvento.Count(), 1);

    const TInfEventoCollectionItem& item = Item(texto);
    EXPECT_EQ(item.RetInfEvento.cStat, 0);
    EXPECT_TRUE(item.RetInfEvento.XML.empty());
    // xCondUso() returns the fixed correction-letter text even though no detail element was read,
    // so it does not depend on the text.
    EXPECT_EQ(item.InfEvento.detEvento.xCondUso(), kCondicaoUsoCCe);
}

TEST_F(EventoCTe, AnNFeEventIsReadToo)
{
    // The holder also accepts the NFe element names. The key sits in chNFe, so chCTe stays empty
    // while the reply's cStat still comes through.
    const std::string texto = "<procEventoNFe><evento versao=\"1.00\"><infEvento Id=\"ID1\"><chNFe>" +
                              std::string(kChave) + "</chNFe><tpEvento>110111</tpEvento></infEvento></evento>"
                              "<retEvento versao=\"1.00\">" + Resposta(135) + "</retEvento></procEventoNFe>";
    const TInfEventoCollectionItem& item = Item(texto);
    EXPECT_EQ(item.InfEvento.Id, u"ID1");
    EXPECT_TRUE(item.InfEvento.chCTe.empty());
    EXPECT_EQ(item.RetInfEvento.cStat, 135);
}

TEST_F(EventoCTe, TextsWithoutAnEventOrReplyAddNothingButAreKept)
{
    // Each text lacks a complete event or reply: other documents, plain text, an empty string, a
    // near-miss root name, and two events cut off before their end tags. Each read returns false
    // and adds no item, yet XML is still set to the text.
    for (const std::string texto : {"<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"></infNFe></NFe>",
                                    "<CFe><infCFe Id=\"CFe1\"></infCFe></CFe>", "hello\r\n", "",
                                    "<retEventoCTeX></retEventoCTeX>",
                                    // An event's start tag without its end tag, cut short.
                                    "<eventoCTe versao=\"4.00\"><infEventoCTe Id=\"ID1\"><cOrgao>35</cOrgao>",
                                    "<?xml version=\"1.0\"?>\r\n<evento versao=\"4.00\"><infEvento>"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(holder.LerXMLFromString(Texto(texto)));
        EXPECT_EQ(holder.Evento.Count(), 0);
        EXPECT_EQ(holder.XML, Texto(texto));
    }
}

// A value that is no date fails the whole read, the reply's included.
TEST_F(EventoCTe, AnInvalidDateAnywhereMakesTheTextNoEvent)
{
    const std::string gtv = "<infGTV><nDoc>1</nDoc><dEmi>2024-13-01</dEmi></infGTV>";
    const std::string comResposta =
        "<procEventoCTe>" + Evento("110111", kCancelamento) + "<retEventoCTe>" + Resposta(135, "xx") +
        "</retEventoCTe></procEventoCTe>";
    // Each text has one bad date: 30 February in dhEvento through Trocado, day 32, a hash time
    // that is not a date, hour 25, a day-first date, month 13 in the GTV's dEmi, and xx as the
    // reply's dhRegEvento. Every one makes the whole read return false with no item kept.
    for (const std::string& texto :
         {Trocado(Evento("110111", kCancelamento), "2024-01-15", "2024-02-30"),
          Evento("110180", "<dhEntrega>2024-01-32T00:00:00</dhEntrega>"),
          Evento("110180", "<dhHashEntrega>x</dhHashEntrega>"),
          Evento("110190", "<dhTentativaEntrega>2024-01-15T25:00:00</dhTentativaEntrega>"),
          Evento("110190", "<dhHashTentativaEntrega>15/01/2024</dhHashTentativaEntrega>"),
          Evento("110170", gtv), comResposta}) {
        SCOPED_TRACE(texto);
        // Cleared on each pass so that a zero count shows this text added nothing.
        holder.Evento.Clear();
        EXPECT_FALSE(holder.LerXMLFromString(Texto(texto)));
        EXPECT_EQ(holder.Evento.Count(), 0);
    }
}

TEST_F(EventoCTe, TheAuthorityOfAnEPECFollowsTheKeyAndOtherwiseTheStoredCode)
{
    // Each case gives the event type, the stored cOrgao, a key that may be empty, and the value
    // cOrgao() must return.
    struct Caso {
        std::string_view tpEvento;
        std::string_view cOrgao;
        std::string chave;
        std::int32_t esperado;
    };
    const std::string resto = std::string(kChave.substr(2));
    // For EPEC (110113), the key's first two digits decide and the stored code plays no part: 35
    // and 26 give 43, 41 gives 35, 30 gives 0 and an empty key gives 35. For other types a nonzero
    // stored code wins (99 stays 99), while zero falls back to the key's first two digits (52), or
    // to 0 when there is no key.
    for (const Caso& caso : {
             Caso{"110113", "99", "35" + resto, 43},
             Caso{"110113", "99", "41" + resto, 35},
             Caso{"110113", "35", "30" + resto, 0},
             Caso{"110113", "99", "", 35},
             Caso{"110113", "0", "26" + resto, 43},
             Caso{"110111", "0", "52" + resto, 52},
             Caso{"110111", "0", "", 0},
             Caso{"110111", "99", "52" + resto, 99},
         }) {
        SCOPED_TRACE(std::string(caso.tpEvento) + " " + std::string(caso.cOrgao) + " " + caso.chave);
        // The author is the placeholder CNPJ 1 and the details are empty, so only the type, the
        // stored code and the key vary.
        const TInfEvento& infEvento =
            Item(Evento(caso.tpEvento, "", "<CNPJ>1</CNPJ>", caso.chave, caso.cOrgao)).InfEvento;
        EXPECT_EQ(infEvento.cOrgao(), caso.esperado);
    }
}

TEST_F(EventoCTe, ACorrectionLetterKeepsItsCorrectionsInOrderAndTheFixedConditionsOfUse)
{
    std::string detalhe = "<evCCeCTe><descEvento>Carta de Correcao</descEvento>";
    for (const char* campo : {"a", "b", "c"})
        detalhe += std::string("<infCorrecao><grupoAlterado>ide</grupoAlterado><campoAlterado>") + campo +
                   "</campoAlterado><valorAlterado>1</valorAlterado><nroItemAlterado>2</nroItemAlterado>"
                   "</infCorrecao>";
    // The text carries its own xCondUso of outro, yet the accessor below still returns the fixed
    // constant.
    detalhe += "<xCondUso>outro</xCondUso></evCCeCTe>";
    const TDetEvento& det = Item(Evento("110110", detalhe)).InfEvento.detEvento;

    ASSERT_EQ(det.infCorrecao.Count(), 3);
    EXPECT_EQ(det.infCorrecao.ItemAt(0).campoAlterado, u"a");
    EXPECT_EQ(det.infCorrecao.ItemAt(2).campoAlterado, u"c");
    // nroItemAlterado is read as an integer, 2 from the text.
    EXPECT_EQ(det.infCorrecao.ItemAt(2).nroItemAlterado, 2);
    EXPECT_EQ(det.xCondUso(), kCondicaoUsoCCe);
}

TEST_F(EventoCTe, GTVEntriesHoldTheirOwnKindsOfValuablesAndParties)
{
    const std::string detalhe =
        "<evGTV><descEvento>Informacoes da GTV</descEvento>"
        "<infGTV><nDoc>1</nDoc><dEmi>2024-01-15</dEmi><qCarga>1.5</qCarga>"
        "<infEspecie><tpEspecie>2</tpEspecie><vEspecie>10.00</vEspecie></infEspecie>"
        "<infEspecie><tpEspecie>9</tpEspecie><vEspecie>20.00</vEspecie></infEspecie>"
        "<rem><CPF>1</CPF><xNome>Remetente</xNome></rem><dest><CNPJ>2</CNPJ><UF>SP</UF></dest></infGTV>"
        "<infGTV><nDoc>2</nDoc><rem><CNPJ>3</CNPJ></rem></infGTV></evGTV>";
    // The first infGTV has two infEspecie entries and both parties; the second has only a sender;
    // the event's author is a CPF.
    const TDetEvento& det = Item(Evento("110170", detalhe, "<CPF>12345678901</CPF>")).InfEvento.detEvento;

    ASSERT_EQ(det.infGTV.Count(), 2);
    const TInfGTVCollectionItem& primeira = det.infGTV.ItemAt(0);
    ASSERT_EQ(primeira.infEspecie.Count(), 2);
    // In event details, tpEspecie 2 maps to teCheque and 9 maps to teNumerario.
    EXPECT_EQ(primeira.infEspecie.ItemAt(0).tpEspecie, TEspecie::teCheque);
    EXPECT_EQ(primeira.infEspecie.ItemAt(1).tpEspecie, TEspecie::teNumerario);
    // vEspecie 20.00 is stored scaled by 10,000, as Currency{200000}.
    EXPECT_EQ(primeira.infEspecie.ItemAt(1).vEspecie, Currency{200000});
    // A CPF and a CNPJ both land in CNPJCPF.
    EXPECT_EQ(primeira.rem.CNPJCPF, u"1");
    EXPECT_EQ(primeira.dest.CNPJCPF, u"2");
    EXPECT_EQ(det.infGTV.ItemAt(1).infEspecie.Count(), 0);
    EXPECT_EQ(det.infGTV.ItemAt(1).rem.CNPJCPF, u"3");
}

// The details may name other parties; the author is the one named before them.
TEST_F(EventoCTe, TheAuthorIsReadBeforeTheDetails)
{
    // The sender's CNPJ 99 inside the details must not become the author. With a CPF author, the
    // CNPJ field holds that CPF; with no author it stays empty rather than picking up 99.
    const std::string detalhe = "<evGTV><infGTV><rem><CNPJ>99</CNPJ></rem></infGTV></evGTV>";
    EXPECT_EQ(Item(Evento("110170", detalhe, "<CPF>12345678901</CPF>")).InfEvento.CNPJ, u"12345678901");
    EXPECT_EQ(Item(Evento("110170", detalhe, "")).InfEvento.CNPJ, u"");
}

TEST_F(EventoCTe, ADeliveryProofKeepsEveryDeliveredKeyAndItsSignature)
{
    std::string detalhe = "<evCECTe><descEvento>Comprovante de Entrega do CT-e</descEvento><nProt>1</nProt>"
                          "<dhEntrega>2024-01-15T10:30:00</dhEntrega>";
    // Three infEntrega keys, 1 to 3, follow the delivery time, and each becomes one item in text
    // order.
    for (int i = 1; i <= 3; ++i)
        detalhe += "<infEntrega><chNFe>" + std::to_string(i) + "</chNFe></infEntrega>";
    detalhe += "</evCECTe>";
    const TInfEventoCollectionItem& item = Item(Evento("110180", detalhe));

    const TInfEntregaCollection& entregas = item.InfEvento.detEvento.infEntrega;
    ASSERT_EQ(entregas.Count(), 3);
    EXPECT_EQ(entregas.ItemAt(0).chNFe, u"1");
    EXPECT_EQ(entregas.ItemAt(2).chNFe, u"3");
    // dhEntrega is a day count whose fraction is the time of day: 0.4375 of a day is 10.5 hours,
    // the 10:30 in the text.
    EXPECT_EQ(item.InfEvento.detEvento.dhEntrega.Value, 45306.4375);
    // The signature comes from the eventoCTe's own Signature element and is read along with the
    // event.
    EXPECT_EQ(item.signature.DigestValue, u"abc=");
    EXPECT_EQ(item.signature.SignatureValue, u"sig");
}

TEST(EventoCTeDescricao, DescriptionsFollowTheCTeTable)
{
    // The instance DescEvento and the static DescricaoTipoEvento are pinned to their own strings,
    // which are spelled differently for teAutCteComplementar. For teRegistroPassagemNFe the static
    // one gives Não Definido while the instance one gives an empty string. TipoEvento gives the
    // numeric code, 110170 for teGTV.
    TInfEvento infEvento;
    infEvento.tpEvento = TpcnTpEvento::teAutCteComplementar;
    EXPECT_EQ(infEvento.DescEvento(), u"Autorizado CTe Complemetnar");
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(TpcnTpEvento::teAutCteComplementar), u"Autorizado CTe Complementar");
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(TpcnTpEvento::teCancelamento), u"CANCELAMENTO DO CT-e");
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(TpcnTpEvento::teMDFeCancelado2), u"MDF-e Cancelado");
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(TpcnTpEvento::teRegistroPassagemNFe), u"Não Definido");
    infEvento.tpEvento = TpcnTpEvento::teRegistroPassagemNFe;
    EXPECT_EQ(infEvento.DescEvento(), u"");
    infEvento.tpEvento = TpcnTpEvento::teGTV;
    EXPECT_EQ(infEvento.TipoEvento(), u"110170");
}

TEST(EventoCTeArquivo, AFileIsReadAsLinesEndedByCRLF)
{
    const auto caminho = std::filesystem::path(TM_TEST_BINARY_DIR) / "evento-cte-linhas.xml";
    const std::string evento = Evento("110111", kCancelamento);
    // Writes the event split by a bare LF after its first 20 bytes.
    std::ofstream(caminho, std::ios::binary) << evento.substr(0, 20) << "\n" << evento.substr(20);
    TEventoCTe holder;
    EXPECT_TRUE(holder.LerXML(caminho));
    // The file is read as lines and rejoined with CRLF, including after the last line: 20 bytes,
    // CRLF, the rest, CRLF.
    EXPECT_EQ(holder.XML, Texto(evento.substr(0, 20) + "\r\n" + evento.substr(20) + "\r\n"));
    std::filesystem::remove(caminho);

    // Reading the removed file throws EFOpenError and leaves the item from the previous read in
    // place, so a failed open does not clear the list.
    EXPECT_THROW(holder.LerXML(caminho), EFOpenError);
    EXPECT_EQ(holder.Evento.Count(), 1);
}

// The fixed text is the one real correction letters carry.
TEST(EventoCTeCorpus, TheConditionsOfUseAreThoseOfARealCorrectionLetter)
{
    TM_REQUIRE_CORPUS();
    std::ifstream in(corpus::kFolder / "cte-event" / "nfelib-eventocte-cce-300-bare.xml", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Checks, after the same byte-to-text conversion, that the corpus correction letter holds
    // kCondicaoUsoCCe exactly as its xCondUso element.
    EXPECT_NE(Texto(bytes).find(u"<xCondUso>" + std::u16string(kCondicaoUsoCCe) + u"</xCondUso>"),
              std::u16string::npos);
}

}  // namespace
