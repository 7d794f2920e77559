#include "app/udmPrincipal.h"

#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesEmbaralha.h"

TdmPrincipal::TdmPrincipal(QObject* parent) : QObject(parent) {}

void TdmPrincipal::CarregaDados()
{
    const auto desembaralhado = [](const QString& chave) { return EmbaralhaTexto(1, LeConfiguracao(chave)); };
    dados_.Valor01.Atribui(desembaralhado(QStringLiteral("01")));
    dados_.Valor02.Atribui(desembaralhado(QStringLiteral("02")));
    dados_.Valor03.Atribui(desembaralhado(QStringLiteral("03")));
    dados_.Valor04.Atribui(desembaralhado(QStringLiteral("04")));
    dados_.Path.Atribui(LeConfiguracao(QStringLiteral("Path")));
}
