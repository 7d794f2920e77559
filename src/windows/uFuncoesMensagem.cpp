/*
 * Every message box goes through one replaceable function kept in a function-local static. By
 * default it is ExibeNaTela, which writes the text to standard error when there is no display and
 * otherwise runs a box from CriaCaixaMensagem. Both paths return IDOK, the box having only an OK
 * button.
 */
#include "windows/uFuncoesMensagem.h"

#include "windows/uJanelaModal.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace {

QMessageBox::Icon Icone(int flags)
{
    // The icon flags sit in bits 4 to 7; 16, 48 and 64 map to icons, and any other value gives
    // none.
    switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString EmLinhas(QString texto)
{
    // QMessageBox breaks plain text at "\n", so each "\r" becomes one.
    return texto.replace(u'\r', u'\n');
}

int ExibeNaTela(const QString& titulo, const QString& texto, int flags)
{
    if (SemTela()) {
        std::fputs((EmLinhas(texto) + u'\n').toUtf8().constData(), stderr);
        std::fflush(stderr);
        return IDOK;
    }
    CriaCaixaMensagem(titulo, texto, flags)->exec();
    return IDOK;
}

TExibidorMensagem& Exibidor()
{
    static TExibidorMensagem exibidor = ExibeNaTela;
    return exibidor;
}

}  // namespace

std::unique_ptr<QMessageBox> CriaCaixaMensagem(const QString& Titulo, const QString& Texto, int Flags)
{
    auto caixa = std::make_unique<QMessageBox>(Icone(Flags), Titulo, EmLinhas(Texto), QMessageBox::Ok,
                                               QApplication::activeWindow());
    // Plain text keeps strings such as "<ENTER>" visible instead of being read as markup.
    caixa->setTextFormat(Qt::PlainText);
    TornaModalDoDono(*caixa);
    return caixa;
}

bool SemTela()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    const QString plataforma = QGuiApplication::platformName();
    return plataforma == u"offscreen" || plataforma == u"minimal";
}

int ExibeMensagem(const QString& Texto, int Flags)
{
    return Exibidor()(TituloMensagem.toString(), Texto, Flags);
}

void MostraErro(const QString& Texto)
{
    Exibidor()(TituloErro.toString(), Texto, MB_ICONERROR);
}

TExibidorMensagem DefineExibidorMensagem(TExibidorMensagem Novo)
{
    // An empty function restores the default display; the previous one is returned either way.
    return std::exchange(Exibidor(), Novo ? std::move(Novo) : TExibidorMensagem(ExibeNaTela));
}
