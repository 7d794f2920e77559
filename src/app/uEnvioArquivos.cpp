#include "app/uEnvioArquivos.h"

#include "app/uArquivosPasta.h"
#include "app/uFormatos.h"
#include "app/uFuncoes.h"
#include "app/uFuncoesLog.h"
#include "app/uPainelCiclo.h"
#include "platform/DeploymentSettings.h"
#include "platform/PlatformException.h"

#include <exception>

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
                               std::chrono::milliseconds EsperaCriacaoPasta)
    : valores_(std::move(Valores)),
      painel_(Painel),
      log_(Log),
      relogio_(std::move(Relogio)),
      ambiente_(std::move(Ambiente)),
      esperaCriacaoPasta_(EsperaCriacaoPasta)
{
}

void TEnvioArquivos::EnviarArquivos(const std::vector<QStringList>& Lotes)
{
    int lotesEnviados = 0;
    int arquivosEnviados = 0;

    QString endereco;
    try {
        const DeploymentSettings configuracao = DeploymentSettings::Load(ambiente_);
        configuracao.CheckMail();
        endereco = valores_.Conta + u'@' + configuracao.MailDomain;
        SMTP.Connect({configuracao.MailHost, configuracao.MailPort, configuracao.MailCaFile, endereco, valores_.Conta});
    } catch (const std::exception& erro) {
        Registra(QStringLiteral("ERRO CONEXAO: ") + UmaLinha(erro));
        return;
    }

    for (const QStringList& lote : Lotes) {
        try {
            MontaMensagem(endereco, lote);
            SMTP.Send(IdMessage);
        } catch (const std::exception& erro) {
            Registra(QStringLiteral("ERRO TRANSMISSAO: ") + UmaLinha(erro));
            continue;
        }
        MoverEnviados(lote);
        ++lotesEnviados;
        arquivosEnviados += int(lote.size());
    }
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

void TEnvioArquivos::MontaMensagem(const QString& Endereco, const QStringList& Lote)
{
    IdMessage.Clear();
    IdMessage.SetSubject(ExtraiDigitos(valores_.Valor03));
    IdMessage.SetSender(Endereco);
    IdMessage.SetRecipients(Endereco);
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
    for (const QString& nome : Lote)
        MoveParaSubpasta(valores_.Path, QStringLiteral("ENVIADOS"), nome, valores_.Inicio, esperaCriacaoPasta_);
}

void TEnvioArquivos::Registra(const QString& Texto) const
{
    log_.AcrescentaLinhaLog(Texto, true, DataHoraLocal(relogio_()));
}
