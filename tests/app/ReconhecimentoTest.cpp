/*
 * Tests TReconhecedor, which offers one file to a list of recognition steps in order, and the real
 * steps that PassosReconhecimento builds over THoldersFiscais. Each step is cleared and asked to
 * load the file, and the first step that recognises it ends the search. A step that declines or
 * raises is cleared at once. A step flagged to defer keeps its load until the end and is cleared
 * only if no later step recognises the file. A file that is missing, not regular, too large or too
 * recent reaches no step, and only some exception kinds are reported.
 */
#include "app/uReconhecimento.h"

#include "app/SuporteCiclo.h"
#include "app/uTiposDocumento.h"
#include "fiscal/common/FiscalException.h"
#include "platform/WatchedFiles.h"
#include "support/Corpus.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>


namespace {

// Sim recognises the file; Nao loads it and declines; Lanca raises on load; Adiante sets the
// step's deferral flag and declines.
enum class TResposta { Sim, Nao, Lanca, Adiante };

// Steps that answer as scripted and write down each call ("L1" cleared, "C1" loaded).
std::vector<TPassoReconhecimento> PassosRoteirizados(const std::vector<TResposta>& respostas, QStringList& chamadas)
{
    std::vector<TPassoReconhecimento> passos;
    for (std::size_t i = 0; i < respostas.size(); ++i) {
        const QString numero = QString::number(i + 1);
        const TResposta resposta = respostas[i];
        // The lambdas hold the call list by reference, so the list must outlive any recogniser
        // built from these steps. Step numbers count from 1.
        passos.push_back({[&chamadas, numero] { chamadas << "L" + numero; },
                          [&chamadas, numero, resposta](const std::filesystem::path&) {
                              chamadas << "C" + numero;
                              if (resposta == TResposta::Lanca)
                                  throw EFiscalException(u"Não encontrei o atributo: Id");
                          },
                          [resposta] { return resposta == TResposta::Sim; }, resposta == TResposta::Adiante});
    }
    return passos;
}

}  // namespace

TEST(Reconhecedor, AsksTheStepsInOrderUntilOneRecognisesTheFile)
{
    using enum TResposta;
    const struct {
        std::vector<TResposta> respostas;
        bool reconhecido;
        QStringList chamadas;
    } casos[] = {
        {{Sim, Sim}, true, {"L1", "C1"}},
        // A step that does not recognise the file is emptied at once, and so
        // is one that raises; one whose answer a later step gives, at the end.
        {{Nao, Sim, Sim}, true, {"L1", "C1", "L1", "L2", "C2"}},
        {{Lanca, Sim}, true, {"L1", "C1", "L1", "L2", "C2"}},
        {{Lanca, Nao, Lanca}, false, {"L1", "C1", "L1", "L2", "C2", "L2", "L3", "C3", "L3"}},
        {{Adiante, Nao}, false, {"L1", "C1", "L2", "C2", "L2", "L1"}},
        {{Adiante, Sim}, true, {"L1", "C1", "L2", "C2"}},
        {{}, false, {}},
    };
    TPastaTeste pasta;
    pasta.Grava("nota.xml", "<NFe/>");
    // Trace of {Adiante, Nao}: step 1 is cleared and loaded, then kept. Step 2 is cleared, loaded,
    // and cleared again when it declines. Only then, with no step left, is step 1 cleared.
    for (const auto& caso : casos) {
        QStringList chamadas;
        // A fresh call list for each case, since the steps write into it.
        const TReconhecedor reconhecedor(PassosRoteirizados(caso.respostas, chamadas));
        EXPECT_EQ(reconhecedor.ArquivoFiscalValido(pasta.Caminho(), "nota.xml"), caso.reconhecido);
        EXPECT_EQ(chamadas, caso.chamadas) << chamadas.join(' ').toStdString();
    }
}

// A fault of the program is swallowed like any error, but written to standard
// error with the file's name; an input error is not.
TEST(Reconhecedor, ReportsFaultsOfTheProgramButNotInputErrors)
{
    const struct {
        std::function<void()> lanca;
        const char* relato;  // nullptr: nothing written
    } casos[] = {
        {[] { throw EFiscalException(u"Não encontrei o atributo: Id"); }, nullptr},
        {[] { throw EConvertError(u"'x' is not a valid integer value"); }, nullptr},
        {[] { throw EFOpenError(u"Cannot open file"); }, nullptr},
        {[] { throw std::out_of_range("basic_string::substr"); }, "basic_string::substr"},
        {[] { throw EListError(u"List index out of bounds (11)"); }, "List index out of bounds (11)"},
        {[] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {[] { throw 42; }, "exceção desconhecida"},
    };
    TPastaTeste pasta;
    pasta.Grava("nota.xml", "<NFe/>");
    for (const auto& caso : casos) {
        int limpezas = 0;
        // A single step with no deferral flag given: its load throws the case's exception and its
        // answer is no.
        const TReconhecedor reconhecedor({{[&limpezas] { ++limpezas; },
                                           [&caso](const std::filesystem::path&) { caso.lanca(); },
                                           [] { return false; }}});
        // Standard error is captured across the call to see what the recogniser writes there.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(reconhecedor.ArquivoFiscalValido(pasta.Caminho(), "nota.xml"));
        const std::string relato = testing::internal::GetCapturedStderr();
        // Two clearings: one before the load and one after the load raised.
        EXPECT_EQ(limpezas, 2);
        if (caso.relato) {
            // A report names the file and carries the exception's text; a thrown int, which has no
            // text, is reported with a fixed phrase.
            EXPECT_NE(relato.find("nota.xml"), std::string::npos) << relato;
            EXPECT_NE(relato.find(caso.relato), std::string::npos) << relato;
        } else {
            // Fiscal, conversion and file-open errors count as input errors and leave standard
            // error empty.
            EXPECT_EQ(relato, "");
        }
    }
}

TEST(Reconhecedor, NoStepOpensAFileThatIsNotReady)
{
    TPastaTeste pasta;
    // A FIFO: a step that opened it would block waiting for a writer.
    ASSERT_EQ(mkfifo(QFile::encodeName(pasta.Arquivo("fila.xml")).constData(), 0600), 0);  // opening it would block
    // A folder whose name ends in .xml.
    ASSERT_TRUE(QDir(pasta.Caminho()).mkdir("pasta.xml"));
    pasta.Grava("enorme.xml", "");
    // One byte past kMaxReadableSize.
    std::filesystem::resize_file(QFile::encodeName(pasta.Arquivo("enorme.xml")).toStdString(), kMaxReadableSize + 1);
    // Written with the current time, so the file does not look settled.
    pasta.Grava("recente.xml", "<NFe/>", false);

    QStringList chamadas;
    const TReconhecedor reconhecedor(PassosRoteirizados({TResposta::Sim}, chamadas));
    // The folder is given with its trailing "/" here: the name is joined all the same.
    for (const QString& nome : QStringList{"fila.xml", "pasta.xml", "enorme.xml", "recente.xml", "sumido.xml"})
        EXPECT_FALSE(reconhecedor.ArquivoFiscalValido(pasta.Caminho() + "/", nome)) << nome.toStdString();
    // Not even a clearing ran, so these checks happen before any step. sumido.xml was never
    // written.
    EXPECT_EQ(chamadas, QStringList{});
}

TEST(PassosReconhecimento, RecogniseNFeAndNFeEventFilesAndNoOtherKindAtTheirSteps)
{
    TPastaTeste pasta;
    const QByteArray nota = NotaFiscalTeste(1);
    // Guards that the template's own number was actually replaced.
    ASSERT_TRUE(nota.contains("<nNF>1</nNF>"));
    // The bare NFe element, running from "<NFe " through "</NFe>"; the +6 adds that closing tag's
    // six characters.
    const QByteArray documento = nota.mid(nota.indexOf("<NFe "), nota.indexOf("</NFe>") + 6 - nota.indexOf("<NFe "));
    // Recognised: the processed note, the bare element after an XML declaration, two elements back
    // to back, and an NF-e event. Refused: an MDF-e, the note cut in half, an empty file, and
    // binary bytes.
    const struct {
        const char* nome;
        QByteArray conteudo;
        bool reconhecido;
    } casos[] = {
        {"processada.xml", nota, true},
        {"bare.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + documento, true},
        {"duas.xml", documento + documento, true},
        {"evento.xml", "<procEventoNFe versao=\"1.00\"><evento><infEvento Id=\"ID110111\"/></evento></procEventoNFe>",
         true},
        {"outra.xml", "<?xml version=\"1.0\"?><MDFe><infMDFe Id=\"MDFe1\" versao=\"3.00\"/></MDFe>", false},
        {"cortada.xml", nota.left(nota.size() / 2), false},
        {"vazia.xml", "", false},
        {"binaria.xml", QByteArray("\x00\xFF\xFE<NFe", 7), false},
    };
    THoldersFiscais holders;
    const TReconhecedor reconhecedor(PassosReconhecimento(holders));
    for (const auto& caso : casos) {
        pasta.Grava(caso.nome, caso.conteudo);
        EXPECT_EQ(reconhecedor.ArquivoFiscalValido(pasta.Caminho(), caso.nome), caso.reconhecido) << caso.nome;
    }
}

TEST(PassosReconhecimento, RecogniseTransportDocumentsOfEveryModeAtTheCTeStep)
{
    // The template is in road mode; the other modes swap in their own code and infModal group.
    const QByteArray rodoviario = ConhecimentoTeste();
    ASSERT_TRUE(rodoviario.contains(GrupoRodoviarioTeste));
    // A CT-e OS or GTV-e made of the same document under its own root and wrapper.
    const auto outroModelo = [&](const QByteArray& raiz, const QByteArray& wrapper, const QByteArray& grupo) {
        QByteArray texto = ConhecimentoTeste("01", grupo);
        // Renames the root element and replaces every cteProc with the given wrapper. GTV-e gets
        // an empty mode group.
        return texto.replace("<CTe ", "<" + raiz + " ").replace("</CTe>", "</" + raiz + ">").replace("cteProc", wrapper);
    };
    const struct {
        const char* nome;
        QByteArray conteudo;
    } casos[] = {
        {"rodoviario.xml", rodoviario},
        {"aereo.xml", ConhecimentoTeste("02", "<aereo><nMinu>123</nMinu><dPrevAereo>2024-05-07</dPrevAereo><natCarga>"
                                              "<xDime>1X1X1</xDime><cInfManu>01</cInfManu></natCarga><tarifa><CL>G"
                                              "</CL><vTar>1.00</vTar></tarifa></aereo>")},
        {"aquaviario.xml", ConhecimentoTeste("03", "<aquav><vPrest>350.00</vPrest><vAFRMM>1.00</vAFRMM><xNavio>Navio"
                                                   "</xNavio><nViag>1</nViag><direc>N</direc><irin>IRIN</irin><tpNav>0"
                                                   "</tpNav></aquav>")},
        {"ferroviario.xml", ConhecimentoTeste("04", "<ferrov><tpTraf>1</tpTraf><trafMut><respFat>1</respFat><ferrEmi>1"
                                                    "</ferrEmi><vFrete>350.00</vFrete></trafMut><fluxo>F1</fluxo>"
                                                    "</ferrov>")},
        {"dutoviario.xml", ConhecimentoTeste("05", "<duto><vTar>1.123456</vTar><dIni>2024-05-06</dIni><dFim>2024-05-07"
                                                   "</dFim></duto>")},
        {"multimodal.xml", ConhecimentoTeste("06", "<multimodal><COTM>1</COTM><indNegociavel>1</indNegociavel>"
                                                   "</multimodal>")},
        {"cteos.xml", outroModelo("CTeOS", "cteOSProc", "<rodoOS><TAF>123456789012</TAF></rodoOS>")},
        {"gtve.xml", outroModelo("GTVe", "GTVeProc", "")},
        {"MAIUSCULO.XML", rodoviario},
    };
    TPastaTeste pasta;
    THoldersFiscais holders;
    const TReconhecedor reconhecedor(PassosReconhecimento(holders));
    for (const auto& caso : casos) {
        pasta.Grava(caso.nome, caso.conteudo);
        EXPECT_TRUE(reconhecedor.ArquivoFiscalValido(pasta.Caminho(), caso.nome)) << caso.nome;
        // The CT-e holder counts one after every file, so its step empties the holder before each
        // load. The NF-e holder stays empty after its step declines.
        EXPECT_EQ(holders.NFe.NotasFiscais().Count(), 0) << caso.nome;
        EXPECT_EQ(holders.CTe.Conhecimentos().Count(), 1) << caso.nome;
    }
}

// The CT-e event reader also reads NF-e events, which the NF-e event step takes first.
TEST(PassosReconhecimento, RecogniseCTeEventsAtTheirStepAfterTheNFeEvents)
{
    const QByteArray evento = "<eventoCTe versao=\"4.00\"><infEvento Id=\"ID110111\"><tpEvento>110111</tpEvento>"
                              "</infEvento></eventoCTe>";
    const QByteArray resposta = "<retEventoCTe versao=\"4.00\"><infEvento><cStat>135</cStat></infEvento></retEventoCTe>";
    const struct {
        const char* nome;
        QByteArray conteudo;
        int eventosNFe;
        int eventosCTe;
    } casos[] = {
        {"evento.xml", evento, 0, 1},
        {"resposta.xml", resposta, 0, 1},
        {"processado.xml", "<procEventoCTe versao=\"4.00\">" + evento + resposta + "</procEventoCTe>", 0, 1},
        {"eventonfe.xml", "<evento versao=\"1.00\"><infEvento Id=\"ID110111\"/></evento>", 1, 0},
    };
    TPastaTeste pasta;
    THoldersFiscais holders;
    const TReconhecedor reconhecedor(PassosReconhecimento(holders));
    for (const auto& caso : casos) {
        pasta.Grava(caso.nome, caso.conteudo);
        // Cleared by hand because when the NF-e event step takes a file, the CT-e event step never
        // runs and would still hold the previous file's event.
        holders.CTe.EventoCTe().Evento.Clear();
        EXPECT_TRUE(reconhecedor.ArquivoFiscalValido(pasta.Caminho(), caso.nome)) << caso.nome;
        EXPECT_EQ(holders.NFe.EventoNFe().Evento.Count(), caso.eventosNFe) << caso.nome;
        EXPECT_EQ(holders.CTe.EventoCTe().Evento.Count(), caso.eventosCTe) << caso.nome;
    }
}

TEST(PassosReconhecimento, CorpusFilesAreRecognisedOnlyWhenTheyAreOfAKnownKind)
{
    TM_REQUIRE_CORPUS();
    THoldersFiscais holders;
    const TReconhecedor reconhecedor(PassosReconhecimento(holders));
    const QDir corpus(QString::fromStdString(corpus::kFolder.string()));
    for (const QString& tipo : corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A corpus subfolder is a known kind when its name equals the Nome of one of
        // TiposDocumento. Every file in it must be recognised exactly when that holds.
        const auto tipos = TiposDocumento();
        const bool conhecido = std::any_of(tipos.begin(), tipos.end(), [&](const TTipoDocumento& conhecido) {
            return tipo.toStdString() == conhecido.Nome;
        });
        const QString pasta = corpus.filePath(tipo);
        // Only files are offered; nested folders are skipped.
        for (const QString& nome : QDir(pasta).entryList(QDir::Files))
            EXPECT_EQ(reconhecedor.ArquivoFiscalValido(pasta, nome), conhecido) << (tipo + "/" + nome).toStdString();
    }
}

// A receipt or a cancellation is recognised when the receipt load finds its
// key, whatever the cancellation's own load does afterwards.
TEST(PassosReconhecimento, RecogniseCFeFilesByTheKeyTheReceiptLoadFinds)
{
    TPastaTeste pasta;
    const QByteArray chave = "CFe35240112345678000199590000123450000011234567";
    const struct {
        const char* nome;
        QByteArray conteudo;
        bool reconhecido;
    } casos[] = {
        {"recibo.xml",
         "<CFe><infCFe Id=\"" + chave + "\" versao=\"0.08\"><ide><nserieSAT>1</nserieSAT><dEmi>20240115</dEmi></ide>"
         "<det nItem=\"1\"><prod><cProd>1</cProd></prod></det><total/></infCFe></CFe>",
         true},
        {"cancelamento.xml",
         "<CFeCanc><infCFe Id=\"" + chave + "\" chCanc=\"" + chave + "\"><dEmi>20240115</dEmi></infCFe></CFeCanc>", true},
        {"cancelamento-data-ruim.xml",
         "<CFeCanc><infCFe Id=\"" + chave + "\"><dEmi>20241301</dEmi><ide><dEmi>20240115</dEmi></ide></infCFe></CFeCanc>",
         true},
        {"pedido-sem-id.xml", "<CFe><infCFe versaoDadosEnt=\"0.08\"><ide/></infCFe></CFe>", false},
        {"so-prefixo.xml", "<CFe><infCFe Id=\"CFe\"/></CFe>", false},
        {"data-ruim.xml", "<CFe><infCFe Id=\"" + chave + "\"><ide><dEmi>20241301</dEmi></ide></infCFe></CFe>", false},
        {"aspas-trocadas.xml",
         "<CFe><infCFe Id=\"" + chave + "\" versao=\"0.08\"><det nItem='1'></det><total/></infCFe></CFe>", true},
    };
    // A cancellation is recognised even with a bad date of its own, since the receipt load has
    // already found the key. A receipt with a bad date, with no Id, or with an Id that is only the
    // prefix is refused. Single quotes on an attribute make no difference.
    THoldersFiscais holders;
    const TReconhecedor reconhecedor(PassosReconhecimento(holders));
    for (const auto& caso : casos) {
        pasta.Grava(caso.nome, caso.conteudo);
        EXPECT_EQ(reconhecedor.ArquivoFiscalValido(pasta.Caminho(), caso.nome), caso.reconhecido) << caso.nome;
    }
}
