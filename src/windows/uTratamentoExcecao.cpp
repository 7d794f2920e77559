/*
 * Shows the exception being handled in the error box, both for guarded handlers and for any event
 * delivered by the application.
 */
#include "windows/uTratamentoExcecao.h"

#include "windows/uFuncoesMensagem.h"

#include <exception>

void MostraExcecaoAtual()
{
    try {
        // Rethrowing lets the catch clauses test the exception's type; with no exception being
        // handled, the program would end.
        throw;
    } catch (const std::exception& e) {
        MostraErro(QString::fromUtf8(e.what()));
    } catch (...) {
        MostraErro(QStringLiteral("Erro desconhecido."));
    }
}

bool TAplicacao::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        MostraExcecaoAtual();
        return false;
    }
}
