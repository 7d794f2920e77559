#pragma once

// Shared by the tests of the verification cycle and the mail dispatch.
#include "app/SuporteTestes.h"
#include "app/uFuncoesLog.h"
#include "app/uPainelCiclo.h"
#include "app/uRelogio.h"
#include "support/SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

// The account of the tests: value 01 holds these digits among other characters.
inline const QString ContaTeste = "12345678";
inline const QString DominioTeste = "example.test";
inline const QString EnderecoTeste = ContaTeste + "@" + DominioTeste;

// A valid NF-e file (a processed 4.00 document) made different by its number.
inline QByteArray NotaFiscalTeste(int numero)
{
    static const QByteArray modelo = ConteudoArquivo(TM_TEST_DATA_DIR "/nfe/nfeproc-400.xml");
    QByteArray nota = modelo;
    return nota.replace("<nNF>1234</nNF>", "<nNF>" + QByteArray::number(numero) + "</nNF>");
}

// The road group of the CT-e file below.
inline const QByteArray GrupoRodoviarioTeste = "<rodo><RNTRC>12345678</RNTRC></rodo>";

// A valid CT-e file (a processed 4.00 document) with the given transport mode:
// its code in ide and its group inside infModal.
inline QByteArray ConhecimentoTeste(const QByteArray& modal = "01", const QByteArray& grupo = GrupoRodoviarioTeste)
{
    static const QByteArray modelo = ConteudoArquivo(TM_TEST_DATA_DIR "/cte/cteproc-400.xml");
    QByteArray cte = modelo;
    return cte.replace("<modal>01</modal>", "<modal>" + modal + "</modal>").replace(GrupoRodoviarioTeste, grupo);
}

// A test server that takes one account, the one above unless told: the digits
// at the domain, the digits as password.
inline SmtpTestServerOptions OpcoesServidor(const QString& conta = ContaTeste)
{
    SmtpTestServerOptions opcoes;
    opcoes.User = conta + "@" + DominioTeste;
    opcoes.Password = conta;
    return opcoes;
}

// A port of 127.0.0.1 that nothing listens on: a connection to it is refused.
inline quint16 PortaFechada()
{
    QTcpServer servidor;
    if (!servidor.listen(QHostAddress::LocalHost))
        return 0;
    return servidor.serverPort();
}

// The deployment's settings pointing the mail at a test server.
inline QProcessEnvironment AmbienteCorreio(const SmtpTestServer& servidor)
{
    QProcessEnvironment ambiente;
    ambiente.insert("TM_MAIL_HOST", servidor.Host());
    ambiente.insert("TM_MAIL_PORT", QString::number(servidor.Port()));
    ambiente.insert("TM_MAIL_DOMAIN", DominioTeste);
    ambiente.insert("TM_MAIL_CA_FILE", servidor.CaFile());
    return ambiente;
}

// The names of the files attached to the messages the server accepted, in the order they arrived.
inline QStringList NomesRecebidos(const SmtpTestServer& servidor)
{
    QStringList nomes;
    for (const ReceivedMessage& mensagem : servidor.Messages())
        for (const ReceivedAttachment& anexo : mensagem.Attachments)
            nomes << anexo.FileName;
    return nomes;
}

// Records what a cycle shows; a hook may run when a dispatch is reported.
class TPainelFalso : public TPainelCiclo {
public:
    struct TEnvio {
        QString Titulo;
        QString Mensagem;
    };

    void IniciaIndicadoresAtividade() override { ++Inicios; }
    void ParaIndicadoresAtividade() override { ++Paradas; }
    void InformaEnvio(const QString& Titulo, const QString& Mensagem) override
    {
        Envios.push_back({Titulo, Mensagem});
        if (AoInformar)
            AoInformar();
    }

    int Inicios = 0;
    int Paradas = 0;
    std::vector<TEnvio> Envios;
    std::function<void()> AoInformar;
};

// The clock of a test: it stands where the test puts it, at first on 6 May
// 2024, 14:30:00; AoLer, when given, runs each time it is read.
struct TRelogioTeste {
    std::chrono::system_clock::time_point Agora{
        std::chrono::milliseconds(QDateTime(QDate(2024, 5, 6), QTime(14, 30)).toMSecsSinceEpoch())};
    std::function<void()> AoLer;

    TRelogio Relogio() const
    {
        return [this] {
            if (AoLer)
                AoLer();
            return Agora;
        };
    }
};

// A watched folder of the test: files written there look settled (modified a
// minute ago) unless asked otherwise. With a test clock, files are dated by it:
// a minute before it, or at it when not settled.
class TPastaTeste {
public:
    explicit TPastaTeste(const TRelogioTeste* relogio = nullptr) : relogio_(relogio) {}

    QString Caminho() const { return pasta_.path(); }
    QString Arquivo(const QString& nome) const { return pasta_.filePath(nome); }

    void Grava(const QString& nome, const QByteArray& conteudo, bool assentado = true) const
    {
        using std::chrono::minutes;
        GravaArquivo(Arquivo(nome), conteudo);
        const std::string arquivo = QFile::encodeName(Arquivo(nome)).toStdString();
        if (relogio_)
            std::filesystem::last_write_time(arquivo, HoraArquivo(relogio_->Agora) - (assentado ? minutes(1) : minutes(0)));
        else if (assentado)
            std::filesystem::last_write_time(arquivo, std::filesystem::file_time_type::clock::now() - minutes(1));
    }

    // The names of a folder ("" for the watched folder itself), sorted, without subfolders.
    QStringList Nomes(const QString& subpasta = QString()) const
    {
        return QDir(Arquivo(subpasta)).entryList(QDir::Files | QDir::System, QDir::Name);
    }

private:
    QTemporaryDir pasta_;
    const TRelogioTeste* relogio_;
};

// The dispatch's summary line as LinhasLog gives it.
inline QString Resumo(int lotes, int arquivos)
{
    return QString("@ VERIFICAÇÃO REALIZADA, QUANTIDADE DE PROCESSOS DISPARADOS: %1 - QUANTIDADE DE ARQUIVOS: %2")
        .arg(lotes, 4, 10, QChar('0'))
        .arg(arquivos, 4, 10, QChar('0'));
}

// The lines of the month's log: a dated line as "@ " + its text, an undated one as it is.
inline QStringList LinhasLog(const TPastaComumTemporaria& comum)
{
    static const QRegularExpression data(R"(^\d\d/\d\d/\d{4} \d\d:\d\d: )");
    QStringList linhas;
    const QDir pasta(comum.PastaPrograma());
    for (const QString& nome : pasta.entryList({"Cl-*.log"}, QDir::Files, QDir::Name)) {
        const QString texto = QString::fromUtf8(ConteudoArquivo(pasta.filePath(nome)));
        for (QString linha : texto.split("\r\n")) {
            if (data.match(linha).hasMatch())
                linha = "@ " + linha.mid(18);
            linhas << linha;
        }
        linhas.removeLast();  // after the last line end
    }
    return linhas;
}
