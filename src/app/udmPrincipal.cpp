/*
 * Holds the configuration values read from the program INI and the activity list, and imports
 * "*.tmi" files. Keys 01 to 04 pass through EmbaralhaTexto(1, …) before they are stored, while
 * Path is stored as read. Each value is cut to its field's capacity when assigned.
 */
#include "app/udmPrincipal.h"

#include "app/uAtualizaVersaoSistema.h"
#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesEmbaralha.h"
#include "platform/IniFile.h"

#include <array>

// The module's creation: the release table, then an empty activity list.
TdmPrincipal::TdmPrincipal(QObject* parent) : QObject(parent)
{
    TAtualizaVersaoSistema::fncAtualizaVersoesDisponiveis();
}

void TdmPrincipal::CarregaDados()
{
    // The same call is applied to each of the four keys. A failure at one of them leaves that
    // value and the ones after it unchanged.
    const auto desembaralhado = [](const QString& chave) { return EmbaralhaTexto(1, LeConfiguracao(chave)); };
    dados_.Valor01.Atribui(desembaralhado(QStringLiteral("01")));
    dados_.Valor02.Atribui(desembaralhado(QStringLiteral("02")));
    dados_.Valor03.Atribui(desembaralhado(QStringLiteral("03")));
    dados_.Valor04.Atribui(desembaralhado(QStringLiteral("04")));
    dados_.Path.Atribui(LeConfiguracao(QStringLiteral("Path")));
}

void TdmPrincipal::AdicionaRegistroAtividade(TTipoAtividade Tipo, const QString& Titulo, const QString& Mensagem,
                                             int Origem)
{
    registroAtividade_.Insere(Tipo, Titulo, Mensagem, Origem);
}

void TdmPrincipal::ExcluiRegistroAtividade(int Origem)
{
    registroAtividade_.ExcluiOrigem(Origem);
}

bool TdmPrincipal::CarregaArquivoConfiguracao(const QString& NomeArquivo)
{
    static const std::array<QString, 4> chaves = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                                   QStringLiteral("04")};
    const IniFile configuracao(NomeArquivo);
    std::array<QString, 4> valores;
    for (std::size_t i = 0; i < chaves.size(); ++i)
        valores[i] = configuracao.ReadString(SecaoConfiguracao.toString(), chaves[i], QString());

    // A blank or missing 01 or 03 returns before any key is written, so the INI and the values in
    // memory stay as they were.
    if (valores[0].trimmed().isEmpty() || valores[2].trimmed().isEmpty())
        return false;
    for (std::size_t i = 0; i < chaves.size(); ++i)
        GravaConfiguracao(chaves[i], valores[i]);
    // The values are read again so that Dados reflects the keys just written.
    CarregaDados();
    // The rows of OrigemArquivoTmi report that the file is missing; it has now been loaded, so
    // they are removed.
    ExcluiRegistroAtividade(OrigemArquivoTmi);
    return true;
}
