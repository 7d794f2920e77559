#include "app/uFuncoesConfiguracao.h"

#include "platform/IniFile.h"
#include "platform/SpecialFolders.h"

#include <QDir>

QString PastaPrograma()
{
    const QString pasta = SystemFolderByKind(10) + QStringLiteral("/Tamarel Zizadidezuv/TMConverter");
    QDir().mkpath(pasta);
    return pasta;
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
    IniFile(ArquivoConfiguracao()).WriteString(SecaoConfiguracao.toString(), Chave, Valor);
}
