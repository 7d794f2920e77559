#include "app/udmPrincipal.h"

#include "app/uAtualizaVersaoSistema.h"
#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesEmbaralha.h"
#include "app/uRecursos.h"

// The module's creation: the release table, then an empty activity list.
TdmPrincipal::TdmPrincipal(QObject* parent) : QObject(parent)
{
    TAtualizaVersaoSistema::fncAtualizaVersoesDisponiveis();
    for (std::size_t i = 0; i < imageList_.size(); ++i)
        imageList_[i] = ImagemRecurso(QStringLiteral("tipo-%1.png").arg(i)).toImage();
}

void TdmPrincipal::CarregaDados()
{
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
    std::size_t imagem = 2;
    switch (Tipo) {
    case TTipoAtividade::tpSuccess: imagem = 0; break;
    case TTipoAtividade::tpWarning: imagem = 1; break;
    default: break;
    }
    registroAtividade_.Insere(imageList_[imagem], Titulo, Mensagem, Origem);
}

void TdmPrincipal::ExcluiRegistroAtividade(int Origem)
{
    registroAtividade_.ExcluiOrigem(Origem);
}
