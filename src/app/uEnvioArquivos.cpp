/*
 * Mails the cycle's batches as messages from the account to itself, then moves the accepted files
 * into ENVIADOS and reports the totals. Conecta loads the deployment settings, respects a pause
 * after a refused login, and connects. EnviarArquivos then re-cuts the batches to the server's
 * known size limits (Corta), builds each message, checks its size against its batch's limit and
 * sends it. TMemoriaEnvio is owned by the cycle and keeps refused logins and size limits from one
 * cycle to the next. Files of accepted batches move while the next message is sent, or after the
 * last one.
 */
#include "app/uEnvioArquivos.h"

#include "app/uArquivosPasta.h"
#include "app/uFormatos.h"
#include "app/uFuncoes.h"
#include "app/uFuncoesLog.h"
#include "app/uPainelCiclo.h"
#include "platform/DeploymentSettings.h"
#include "platform/PlatformException.h"

#include <QFileInfo>

#include <exception>
#include <utility>

namespace {

// Each "9" in the mask is a digit slot; every other character is copied as it stands.
constexpr QStringView MascaraCNPJ = u"99.999.999/9999-99";

// An error's message on one line: each CR LF pair becomes a blank, and so does
// a lone line break.
QString UmaLinha(const std::exception& erro)
{
    QString texto = QString::fromUtf8(erro.what());
    // The CR LF pairs are replaced first, so each pair becomes one blank rather than two.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto.replace(u'\r', u' ');
    texto.replace(u'\n', u' ');
    return texto;
}

QString Quatro(int valor)
{
    // The count is padded to at least four digits: 7 gives "0007", while 12345 stays as it is.
    return QString::number(valor).rightJustified(4, u'0');
}

QString Nomeados(const QStringList& Nomes)
{
    return PlatformException::Visible(Nomes.join(QStringLiteral(", ")));
}

// The batches as the cycle gave them, not measured yet.
std::deque<TLoteEnvio> Fila(const std::vector<QStringList>& Lotes)
{
    std::deque<TLoteEnvio> fila;
    for (const QStringList& lote : Lotes) {
        // The queued batches carry only names at this point; sizes and limits are filled in when
        // Corta measures the files.
        TLoteEnvio& naFila = fila.emplace_back();
        for (const QString& nome : lote)
            naFila.Anexos.push_back({nome});
    }
    return fila;
}

// Where the limit of a file alone comes from, as its line says it.
QString OrigemLimite(const TLimitesServidor& Limites)
{
    // A size the server actually refused is named in preference to the limit it announced.
    if (Limites.Recusada > 0)
        return QStringLiteral("O SERVIDOR RECUSOU UMA MENSAGEM DE %1 BYTES").arg(Limites.Recusada);
    return QStringLiteral("LIMITE DE %1 BYTES ANUNCIADO PELO SERVIDOR, MENOS %2 BYTES DE MARGEM")
        .arg(Limites.Anunciado)
        .arg(Limites.Margem);
}

// What a refused login's line adds: when the account is tried again.
QString AvisoPausaLogin()
{
    return QStringLiteral(" - LOGIN RECUSADO: NOVA TENTATIVA EM %1 MINUTOS OU APOS ALTERACAO DA CONFIGURACAO")
        .arg(TRecusaLogin::Pausa.count());
}

}  // namespace

QString CNPJComMascara(const QString& Texto)
{
    // Digits fill the mask's slots in order. Missing digits become blanks and extra ones are
    // dropped, so "12345" gives "12.345.   /    -  ". The result is empty when the text has no
    // digit at all.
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
                               std::chrono::milliseconds EsperaCriacaoPasta, TMemoriaEnvio& Memoria)
    : valores_(std::move(Valores)),
      painel_(Painel),
      log_(Log),
      relogio_(std::move(Relogio)),
      ambiente_(std::move(Ambiente)),
      esperaCriacaoPasta_(EsperaCriacaoPasta),
      memoria_(Memoria)
{
}

void TEnvioArquivos::EnviarArquivos(const std::vector<QStringList>& Lotes)
{
    int lotesEnviados = 0;
    int arquivosEnviados = 0;

    // Without a connection nothing is sent, moved or reported. Conecta has already logged why, or
    // stayed silent during a login pause.
    const std::optional<SmtpAccount> conta = Conecta();
    if (!conta)
        return;
    const QString& endereco = conta->UserName;
    IniciaMensagem(endereco);
    // This is the size of the message without attachments, taken after IniciaMensagem has set the
    // subject, sender and recipients; Corta adds each file's encoded size to it.
    const qint64 tamanhoBase = IdMessage.BaseSize();
    std::deque<TLoteEnvio> fila = Corta(Fila(Lotes), tamanhoBase);
    // The files of the batches the server took move while it takes in the next
    // message, or when no message follows.
    QStringList aceitos;
    // std::exchange hands over the list and leaves it empty. Each name is therefore moved only
    // once, although both Send and the end of the loop call this.
    const auto moveAceitos = [&] { MoverEnviados(std::exchange(aceitos, {})); };
    while (!fila.empty()) {
        TLoteEnvio lote = std::move(fila.front());
        fila.pop_front();
        const QStringList nomes = lote.Nomes();
        qint64 enviada = 0;
        try {
            MontaMensagem(endereco, nomes);
            MimeContent conteudo = IdMessage.Open();
            // If the message outgrew its batch's limit after Corta measured it, the batch is
            // logged and skipped, and its files stay in the folder.
            if (!DentroDoLimite(conteudo.Size(), lote))
                continue;
            enviada = SMTP.Send(IdMessage, conteudo, moveAceitos);
        } catch (const SmtpMessageTooLarge& erro) {
            // The refused size is remembered with the time and tightens the limit used by later
            // cuts.
            memoria_.LimiteTamanho.Recusada(erro.Size(), relogio_());
            // A single file cannot be split. When the connection survives, it is dropped from the
            // queue instead of being tried again.
            const bool divide = nomes.size() > 1;
            Registra(QStringLiteral("ERRO TRANSMISSAO: ") + UmaLinha(erro) + QStringLiteral(" - ARQUIVOS: ") +
                     Nomeados(nomes) + (divide ? QStringLiteral(" - ENVIO EM MENSAGENS MENORES") : QString()));
            // The connection kept, the refused files (a lone one stays) and
            // those still waiting are cut again to what the server takes.
            if (SMTP.Connected()) {
                if (divide)
                    fila.push_front(std::move(lote));
                fila = Corta(std::move(fila), tamanhoBase);
            }
            continue;
        } catch (const std::exception& erro) {
            // Any other error is logged and the loop goes on to the next batch; the batch's files
            // stay for a later cycle.
            Registra(QStringLiteral("ERRO TRANSMISSAO: ") + UmaLinha(erro));
            continue;
        }
        // The size the server accepted is remembered as well.
        memoria_.LimiteTamanho.Aceita(enviada);
        aceitos += nomes;
        ++lotesEnviados;
        arquivosEnviados += int(nomes.size());
    }
    // This moves the accepted batches for which no later message called the callback.
    moveAceitos();
    SMTP.Disconnect();

    // The tray notice appears only when at least one file went. Its title joins the date, the
    // masked CNPJ and Valor04.
    if (arquivosEnviados > 0) {
        const QString titulo = FormataDataHora(DataHoraLocal(relogio_()), true) + QStringLiteral(" - ") +
                               CNPJComMascara(valores_.Valor03) + QStringLiteral(" - ") + valores_.Valor04;
        const QString mensagem = QStringLiteral("Envio de documento(s) realizado com sucesso (") +
                                 QString::number(arquivosEnviados) + QStringLiteral(").");
        painel_.InformaEnvio(titulo, mensagem);
    }
    // The totals are logged with four digits each, also when they are zero.
    Registra(QStringLiteral("VERIFICAÇÃO REALIZADA, QUANTIDADE DE PROCESSOS DISPARADOS: ") + Quatro(lotesEnviados) +
             QStringLiteral(" - QUANTIDADE DE ARQUIVOS: ") + Quatro(arquivosEnviados));
}

std::optional<SmtpAccount> TEnvioArquivos::Conecta()
{
    SmtpAccount conta;
    try {
        // The settings are read again from the environment on every call; CheckMail's failure is
        // handled by the generic branch below.
        const DeploymentSettings configuracao = DeploymentSettings::Load(ambiente_);
        configuracao.CheckMail();
        const QString endereco = valores_.Conta + u'@' + configuracao.MailDomain;
        conta = {configuracao.MailHost, configuracao.MailPort, configuracao.MailCaFile, endereco, valores_.Conta};
        // The limits are tied to the account before the pause check, so the stored limits follow
        // the account being used.
        memoria_.LimiteTamanho.UsaConta(conta);
        // The refusal was logged when it came; the pause passes in silence.
        if (memoria_.RecusaLogin.EmPausa(conta, relogio_()))
            return std::nullopt;
        SMTP.Connect(conta);
        // The size limit the server announces on connecting is remembered with the time.
        memoria_.LimiteTamanho.Conectado(SMTP.SizeLimit(), relogio_());
    } catch (const SmtpLoginRefused& erro) {
        // conta is filled in before Connect, so the refusal is recorded against the account that
        // was tried.
        memoria_.RecusaLogin.Registra(conta, relogio_());
        Registra(QStringLiteral("ERRO CONEXAO: ") + UmaLinha(erro) + AvisoPausaLogin());
        return std::nullopt;
    } catch (const std::exception& erro) {
        Registra(QStringLiteral("ERRO CONEXAO: ") + UmaLinha(erro));
        return std::nullopt;
    }
    // A successful connection clears any earlier login refusal.
    memoria_.RecusaLogin.Esquece();
    return conta;
}

TAnexoLote TEnvioArquivos::Medido(const QString& Nome) const
{
    const QString arquivo = ArquivoNaPasta(valores_.Path, Nome);
    // A file gone since it was examined counts as empty: its batch fails and names it.
    const qint64 bytes = QFileInfo(arquivo).size();
    // The file's raw size and its size as an attachment are both kept; the attachment size is what
    // counts against the message limit.
    return {Nome, bytes, IdMessage.AttachmentSize(arquivo, bytes)};
}

std::deque<TLoteEnvio> TEnvioArquivos::Corta(std::deque<TLoteEnvio> Lotes, qint64 TamanhoBase)
{
    const TLimitesServidor limites = memoria_.LimiteTamanho.Limites();
    // While no limit is known (default-constructed limits), the batches pass on as they came,
    // unmeasured.
    if (limites.Mensagem == TLimitesMensagem{})
        return Lotes;
    std::vector<TAnexoLote> anexos;
    // Every file of every batch is measured again and pooled, so CortaLotes regroups them from
    // scratch. Each file it reports as too large on its own gets an ERRO TAMANHO line.
    for (const TLoteEnvio& lote : Lotes)
        for (const TAnexoLote& anexo : lote.Anexos)
            anexos.push_back(Medido(anexo.Nome));
    TLotesCortados cortados = CortaLotes(anexos, TamanhoBase, limites.Mensagem);
    for (const TArquivoExcedente& arquivo : cortados.Excedentes)
        Registra(QStringLiteral("ERRO TAMANHO: %1 - ARQUIVO DE %2 BYTES, MENSAGEM DE %3 BYTES, "
                                "ACIMA DO LIMITE DE %4 BYTES (%5)")
                     .arg(PlatformException::Visible(arquivo.Nome), QString::number(arquivo.Bytes),
                          QString::number(arquivo.TamanhoMensagem), QString::number(limites.Mensagem.Arquivo),
                          OrigemLimite(limites)));
    return std::move(cortados.Lotes);
}

bool TEnvioArquivos::DentroDoLimite(qint64 Tamanho, const TLoteEnvio& Lote) const
{
    // Lote.Limite() is the limit Corta assigned to the batch.
    if (Tamanho <= Lote.Limite())
        return true;
    Registra(QStringLiteral("ERRO TRANSMISSAO: MENSAGEM DE %1 BYTES, ACIMA DO LIMITE DE %2 BYTES "
                            "(ARQUIVOS ALTERADOS DURANTE O ENVIO) - ARQUIVOS: %3")
                 .arg(QString::number(Tamanho), QString::number(Lote.Limite()), Nomeados(Lote.Nomes())));
    return false;
}

void TEnvioArquivos::IniciaMensagem(const QString& Endereco)
{
    IdMessage.Clear();
    // The subject is the CNPJ's digits, and the sender and recipient are the same address.
    IdMessage.SetSubject(ExtraiDigitos(valores_.Valor03));
    IdMessage.SetSender(Endereco);
    IdMessage.SetRecipients(Endereco);
}

void TEnvioArquivos::MontaMensagem(const QString& Endereco, const QStringList& Lote)
{
    // The message is rebuilt from a cleared state, so a batch never carries the previous batch's
    // attachments.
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
    // Every line from the sender is dated with the injected clock.
    log_.AcrescentaLinhaLog(Texto, true, DataHoraLocal(relogio_()));
}
