/*
 * Locates the program INI under a system folder and reads or writes keys of its one configuration
 * section, opening the file anew on each call.
 */
#include "app/uFuncoesConfiguracao.h"

#include "platform/IniFile.h"
#include "platform/SpecialFolders.h"

#include <QDir>

QString PastaPrograma()
{
    return SystemFolderByKind(10) + QStringLiteral("/Tamarel Zizadidezuv/TMConverter");
}

QString ArquivoConfiguracao()
{
    return PastaPrograma() + QStringLiteral("/RIRidezirodAr.ini");
}

QString LeConfiguracao(const QString& Chave)
{
    return IniFile(ArquivoConfiguracao()).ReadString(SecaoConfiguracao.toString(), Chave, QString());
}

void GravaConfiguracao(const QString& Chave, const QString& Valor)
{
    // The folder is made first so that the first write does not fail.
    QDir().mkpath(PastaPrograma());
    IniFile(ArquivoConfiguracao()).WriteString(SecaoConfiguracao.toString(), Chave, Valor);
}
