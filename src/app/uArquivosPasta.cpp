/*
 * Supports the watched folder: it builds file names and system paths from folder texts, lists the
 * entries matching a mask in collated order, tells a file still being written, and moves files
 * into a subfolder. MoveParaSubpasta skips recent files, creates the destination at most once per
 * call while running the event loop through the waits, and counts the moves that succeed. The
 * readiness check and the move itself are done by the platform layer.
 */
#include "app/uArquivosPasta.h"

#include "platform/WatchedFiles.h"

#include <QCollator>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// This is the number of waits after a subfolder is created; each lasts the caller's EsperaCriacao.
constexpr int EsperasCriacao = 4;

// Runs the event loop for a while, so the windows stay alive while the caller waits.
void EsperaProcessandoEventos(std::chrono::milliseconds Duracao)
{
    // A local loop is quit by a one-shot timer, so events, user commands included, keep being
    // handled during the wait.
    QEventLoop laco;
    QTimer::singleShot(Duracao, &laco, &QEventLoop::quit);
    laco.exec();
}

}  // namespace

std::filesystem::path CaminhoSistema(const QString& Nome)
{
    return std::filesystem::path(QFile::encodeName(Nome).toStdString());
}

QString ArquivoNaPasta(const QString& Pasta, const QString& Nome)
{
    return Pasta.endsWith(u'/') ? Pasta + Nome : Pasta + u'/' + Nome;
}

QStringList ListaArquivos(const QString& Mascara)
{
    const qsizetype barra = Mascara.lastIndexOf(u'/');
    const QString pasta = barra < 0 ? QStringLiteral(".") : Mascara.left(barra + 1);
    const QString padrao = Mascara.mid(barra + 1);
    QStringList nomes =
        QDir(pasta).entryList({padrao}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Unsorted);
    // Names beginning with "." are dropped here, even though QDir::Hidden let them into the
    // listing.
    nomes.removeIf([](const QString& nome) { return nome.startsWith(u'.'); });

    QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(nomes.begin(), nomes.end(), [&collator](const QString& a, const QString& b) {
        const int ordem = collator.compare(a, b);
        return ordem != 0 ? ordem < 0 : a < b;  // names equal but for case keep a fixed order
    });
    return nomes;
}

bool ArquivoRecente(const QString& Pasta, const QString& Nome, std::filesystem::file_time_type Inicio)
{
    return CheckFileReadiness(CaminhoSistema(ArquivoNaPasta(Pasta, Nome)), Inicio) == FileReadiness::BeingWritten;
}

int MoveParaSubpasta(const QString& Pasta, const QString& Subpasta, const QStringList& Nomes,
                     std::filesystem::file_time_type Inicio, std::chrono::milliseconds EsperaCriacao)
{
    const QString destino = ArquivoNaPasta(Pasta, Subpasta);
    // pastaVista turns true at the first file that passes the recent check. So the check, creation
    // and waits happen at most once per call, and not at all when every file is recent.
    bool pastaVista = false;
    int movidos = 0;
    for (const QString& nome : Nomes) {
        if (ArquivoRecente(Pasta, nome, Inicio))
            continue;
        // A folder that cannot be created is not waited for: the moves fail at once.
        if (!std::exchange(pastaVista, true) && !QFileInfo(destino).isDir() && QDir().mkpath(destino))
            for (int i = 0; i < EsperasCriacao; ++i)
                EsperaProcessandoEventos(EsperaCriacao);
        // MoveFileReplacing's bool result adds one for each file that moved; a failed move is
        // simply not counted.
        movidos += MoveFileReplacing(CaminhoSistema(ArquivoNaPasta(Pasta, nome)),
                                     CaminhoSistema(ArquivoNaPasta(destino, nome)));
    }
    return movidos;
}
