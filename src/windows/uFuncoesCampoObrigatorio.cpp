#include "windows/uFuncoesCampoObrigatorio.h"

#include "windows/uFuncoesMensagem.h"
#include "controls/EditPadrao.h"
#include "windows/uCampoObrigatorio.h"

#include <QHash>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

namespace {

const QString MensagemCampoDesabilitado = QString::fromUtf8(
    "\"Prezado Cliente\"\rO campo não está habilitado, provavelmente seu preenchimento é\rautomático. Posicione o "
    "cursor no 1º Item do formulário e percorra\ros campos pressionando <ENTER>.");

// The tab widget whose page a widget is, or none.
QTabWidget* AbasDaPagina(const QWidget* pagina)
{
    const auto* pilha = qobject_cast<const QStackedWidget*>(pagina->parentWidget());
    return pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
}

// Positions in the window's tab order: the focus chain as the Tab key walks it (only
// widgets that take the focus by Tab themselves). A container takes the first position
// of what it holds; any other widget its place in the chain.
class TOrdemTabulacao {
public:
    explicit TOrdemTabulacao(QWidget* janela)
    {
        int posicao = 0;
        for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain(), ++posicao) {
            posicoesNaCadeia_.insert(w, posicao);
            if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
                continue;
            for (QWidget* c = w; c && c != janela; c = c->parentWidget()) {
                auto achado = posicoes_.find(c);
                if (achado == posicoes_.end())
                    posicoes_.insert(c, posicao);
                else if (*achado > posicao)
                    *achado = posicao;
            }
        }
    }

    int Posicao(const QWidget* w) const { return posicoes_.value(w, posicoesNaCadeia_.value(w, 0)); }

private:
    QHash<const QWidget*, int> posicoes_;
    QHash<const QWidget*, int> posicoesNaCadeia_;
};

QString SeisDigitos(int valor)
{
    return QString::number(valor).rightJustified(6, u'0');
}

// The sort key of a control: the tab positions of the control and of every container
// up to the window, outermost first (a tab page counts by its tab index). Empty when
// a tab page on the way is disabled.
QString ChaveOrdem(const QWidget* controle, const QWidget* janela, const TOrdemTabulacao& ordem)
{
    QString chave;
    for (const QWidget* w = controle; w && w != janela; w = w->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(w) && qobject_cast<const QTabWidget*>(w->parentWidget()))
            continue;  // the tab widget's own stack: its pages count by their tab index
        if (const QTabWidget* abas = AbasDaPagina(w)) {
            const int indice = abas->indexOf(w);
            if (!abas->isTabEnabled(indice))
                return QString();
            chave.prepend(SeisDigitos(indice));
        } else {
            chave.prepend(SeisDigitos(ordem.Posicao(w)));
        }
    }
    return chave;
}

}  // namespace

bool CampoObrigatorioVazio(const QWidget* Control)
{
    const auto* campo = qobject_cast<const TEditPadrao*>(Control);
    return campo && campo->FieldRequired() && campo->text().trimmed().isEmpty();
}

QString DescricaoCampoObrigatorio(const QWidget* Control)
{
    const auto* campo = qobject_cast<const TEditPadrao*>(Control);
    return campo ? campo->MessageRequired() : QString();
}

QList<TCampoObrigatorio> ListaCamposObrigatorios(QWidget* Form)
{
    const TOrdemTabulacao ordem(Form);
    QList<TCampoObrigatorio> lista;
    for (TEditPadrao* campo : Form->findChildren<TEditPadrao*>()) {
        if (campo->window() != Form || !CampoObrigatorioVazio(campo))
            continue;
        const QString chave = ChaveOrdem(campo, Form, ordem);
        if (!chave.isEmpty())
            lista.append({chave, campo});
    }
    std::stable_sort(lista.begin(), lista.end(),
                     [](const TCampoObrigatorio& a, const TCampoObrigatorio& b) { return a.Texto < b.Texto; });
    for (TCampoObrigatorio& item : lista)
        item.Texto = DescricaoCampoObrigatorio(item.Controle);
    return lista;
}

bool ValidaCamposObrigatorios(QWidget* Form)
{
    if (QWidget* ativo = Form->focusWidget())
        ativo->clearFocus();
    const QList<TCampoObrigatorio> lista = ListaCamposObrigatorios(Form);
    if (lista.isEmpty())
        return true;

    TfrmCampoObrigatorio frmCampoObrigatorio(Form);
    for (const TCampoObrigatorio& item : lista)
        frmCampoObrigatorio.AdicionaCampo(item);
    if (frmCampoObrigatorio.exec() != TfrmCampoObrigatorio::mrOk)
        return false;
    QWidget* controle = frmCampoObrigatorio.CampoSelecionado();
    if (!controle)
        return false;
    for (QWidget* w = controle; w && w != Form; w = w->parentWidget())
        if (QTabWidget* abas = AbasDaPagina(w))
            abas->setCurrentWidget(w);
    if (controle->isEnabled())
        controle->setFocus();
    else
        ExibeMensagem(MensagemCampoDesabilitado, MB_ICONWARNING);
    return false;
}
