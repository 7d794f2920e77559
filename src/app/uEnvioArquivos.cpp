#include "app/uEnvioArquivos.h"

#include "app/uArquivosPasta.h"
#include "app/uFormatos.h"
#include "app/uFuncoes.h"
#include "app/uFuncoesLog.h"
#include "app/uLotesEnvio.h"
#include "app/uPainelCiclo.h"
#include "app/uRecusaLogin.h"
#include "platform/DeploymentSettings.h"
#include "platform/PlatformException.h"

#include <QFileInfo>

#include <exception>
#include <optional>
#include <utility>

namespace {

constexpr QStringView MascaraCNPJ = u"99.999.999/9999-99";

// An error's message on one line: each CR LF pair becomes a blank, and so does
// a lone line break.
QString UmaLinha(const std::exception& erro)
{
    QString texto = QString::fromUtf8(erro.what());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto.replace(u'\r', u' ');
    texto.replace(u'\n', u' ');
    return texto;
}

QString Quatro(int valor)
{
    return QString::number(valor).rightJustified(4, u'0');
}

// Reply of a server that takes no message of this size.
constexpr int RespostaTamanhoExcedido = 552;

// What a refused login's line adds: when the account is tried again.
QString AvisoPausaLogin()
{
    return QStringLiteral(" - LOGIN RECUSADO: NOVA TENTATIVA EM %1 MINUTOS OU APOS ALTERACAO DA CONFIGURACAO")
        .arg(TRecusaLogin::Pausa.count());
}

}  // namespace

QString CNPJComMascara(const QString& Texto)
{
    const QString digitos = ExtraiDigitos(Texto);
    if (digitos.isEmpty())
        return {};
    QString texto;
    qsizetype proximo = 0;
    for (const QChar c : MascaraCNPJ) {
        if (c != u'9')
            texto += c;
        else
            texto += proximo < digitos.size() ? digitos[proximo++] : QChar(u' ');
    }
    return texto;
}

TEnvioArquivos::TEnvioArquivos(TValoresCiclo Valores, TPainelCiclo& Painel, const TArquivoLog& Log,
                               TRelogio Relogio, QProcessEnvironment Ambiente,
                               std::chrono::milliseconds EsperaCriacaoPasta, TRecusaLogin& RecusaLogin)
    : valores_(std::move(Valores)),
      painel_(Painel),
      log_(Log),
      relogio_(std::move(Relogio)),
      ambiente_(std::move(Ambiente)),
      esperaCriacaoPasta_(EsperaCriacaoPasta),
      recusaLogin_(RecusaLogin)
{
}

void TEnvioArquivos::EnviarArquivos(const std::vector<QStringList>& Lotes)
{
    int lotesEnviados = 0;
    int arquivosEnviados = 0;

    QString endereco;
    if (!Conecta(endereco))
        return;
    const std::optional<qint64> limite = SMTP.SizeLimit();
    const std::vector<QStringList> lotes = limite ? CortaPorTamanho(Lotes, *limite, endereco) : Lotes;
    // The files of the batches the server took move while it takes in the next
    // message, or when no message follows.
    QStringList aceitos;
    const auto moveAceitos = [&] { MoverEnviados(std::exchange(aceitos, {})); };
    for (const QStringList& lote : lotes) {
        try {
            MontaMensagem(endereco, lote);
            SMTP.Send(IdMessage, moveAceitos);
        } catch (const std::exception& erro) {
            const auto* recusa = dynamic_cast<const SmtpException*>(&erro);
            const bool excedeu = recusa && recusa->ReplyCode() == RespostaTamanhoExcedido;
            const QString arquivos = PlatformException::Visible(lote.join(QStringLiteral(", ")));
            Registra(QStringLiteral("ERRO TRANSMISSAO: ") + UmaLinha(erro) +
                     (excedeu ? QStringLiteral(" - ARQUIVOS: ") + arquivos : QString()));
            continue;
        }
        aceitos += lote;
        ++lotesEnviados;
        arquivosEnviados += int(lote.size());
    }
    moveAceitos();
    SMTP.Disconnect();

    if (arquivosEnviados > 0) {
        const QString titulo = FormataDataHora(DataHoraLocal(relogio_()), true) + QStringLiteral(" - ") +
                               CNPJComMascara(valores_.Valor03) + QStringLiteral(" - ") + valores_.Valor04;
        const QString mensagem = QStringLiteral("Envio de documento(s) realizado com sucesso (") +
                                 QString::number(arquivosEnviados) + QStringLiteral(").");
        painel_.InformaEnvio(titulo, mensagem);
    }
    Registra(QStringLiteral("VERIFICAÇÃO REALIZADA, QUANTIDADE DE PROCESSOS DISPARADOS: ") + Quatro(lotesEnviados) +
             QStringLiteral(" - QUANTIDADE DE ARQUIVOS: ") + Quatro(arquivosEnviados));
}

bool TEnvioArquivos::Conecta(QString& Endereco)
{
    SmtpAccount conta;
    try {
        const DeploymentSettings configuracao = DeploymentSettings::Load(ambiente_);
        configuracao.CheckMail();
        Endereco = valores_.Conta + u'@' + configuracao.MailDomain;
        conta = {configuracao.MailHost, configuracao.MailPort, configuracao.MailCaFile, Endereco, valores_.Conta};
        // The refusal was logged when it came; the pause passes in silence.
        if (recusaLogin_.EmPausa(conta, relogio_()))
            return false;
        SMTP.Connect(conta);
    } catch (const SmtpLoginRefused& erro) {
        recusaLogin_.Registra(conta, relogio_());
        Registra(QStringLiteral("ERRO CONEXAO: ") + UmaLinha(erro) + AvisoPausaLogin());
        return false;
    } catch (const std::exception& erro) {
        Registra(QStringLiteral("ERRO CONEXAO: ") + UmaLinha(erro));
        return false;
    }
    recusaLogin_.Esquece();
    return true;
}

std::vector<QStringList> TEnvioArquivos::CortaPorTamanho(const std::vector<QStringList>& Lotes, qint64 Limite,
                                                         const QString& Endereco)
{
    IniciaMensagem(Endereco);
    std::vector<TAnexoLote> anexos;
    for (const QStringList& lote : Lotes) {
        for (const QString& nome : lote) {
            const QString arquivo = ArquivoNaPasta(valores_.Path, nome);
            // A file gone since it was examined counts as empty: its batch fails and names it.
            const qint64 bytes = QFileInfo(arquivo).size();
            anexos.push_back({nome, bytes, IdMessage.AttachmentSize(arquivo, bytes)});
        }
    }
    TLotesCortados cortados = CortaLotes(anexos, IdMessage.BaseSize(), Limite);
    for (const TArquivoExcedente& arquivo : cortados.Excedentes)
        Registra(QStringLiteral("ERRO TAMANHO: %1 - ARQUIVO DE %2 BYTES, MENSAGEM DE %3 BYTES, "
                                "ACIMA DO LIMITE DE %4 BYTES DO SERVIDOR")
                     .arg(PlatformException::Visible(arquivo.Nome), QString::number(arquivo.Bytes),
                          QString::number(arquivo.TamanhoMensagem), QString::number(Limite)));
    return std::move(cortados.Lotes);
}

void TEnvioArquivos::IniciaMensagem(const QString& Endereco)
{
    IdMessage.Clear();
    IdMessage.SetSubject(ExtraiDigitos(valores_.Valor03));
    IdMessage.SetSender(Endereco);
    IdMessage.SetRecipients(Endereco);
}

void TEnvioArquivos::MontaMensagem(const QString& Endereco, const QStringList& Lote)
{
    IniciaMensagem(Endereco);
    for (const QString& nome : Lote) {
        // What was written after the cycle examined it may be no fiscal document.
        if (ArquivoRecente(valores_.Path, nome, valores_.Inicio))
            throw PlatformException(PlatformException::Visible(nome) + " was written again after it was examined");
        IdMessage.AddAttachment(ArquivoNaPasta(valores_.Path, nome));
    }
}

void TEnvioArquivos::MoverEnviados(const QStringList& Lote)
{
    // A file that does not move stays in the folder and goes again in a later cycle.
    MoveParaSubpasta(valores_.Path, QStringLiteral("ENVIADOS"), Lote, valores_.Inicio, esperaCriacaoPasta_);
}

void TEnvioArquivos::Registra(const QString& Texto) const
{
    log_.AcrescentaLinhaLog(Texto, true, DataHoraLocal(relogio_()));
}
