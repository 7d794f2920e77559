/*
 * Tests the message helpers and the exception handling of the windowed program. ExibeMensagem and
 * MostraErro are checked through the boxes a TRegistroMensagens records while it lives.
 * CriaCaixaMensagem is checked through the QMessageBox it returns. The handlers are checked by
 * throwing from a Qt event handler and from lambdas given to ExecutaProtegido.
 */
#include "windows/uFuncoesMensagem.h"
#include "windows/uTratamentoExcecao.h"

#include "app/SuporteTestes.h"
#include "windows/RegistroMensagens.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include <stdexcept>

TEST(ExibeMensagem, EveryBoxHasTheApplicationsCaption)
{
    TRegistroMensagens registro;
    EXPECT_EQ(ExibeMensagem("\"Prezado Cliente\"\rTexto", MB_ICONINFORMATION), IDOK);
    // MostraErro takes the short program name as title and MB_ICONERROR as flags, while
    // ExibeMensagem uses the longer caption; the recorded text keeps its \r, and only the box
    // turns it into \n.
    MostraErro("falhou");
    ASSERT_EQ(registro.Mensagens().size(), 2u);
    EXPECT_EQ(registro.Mensagens()[0].Titulo, QString::fromUtf8("Tamarel Soluções Corporativas"));
    EXPECT_EQ(registro.Mensagens()[0].Texto, "\"Prezado Cliente\"\rTexto");
    EXPECT_EQ(registro.Mensagens()[0].Flags, MB_ICONINFORMATION);
    EXPECT_EQ(registro.Mensagens()[1].Titulo, "RIRidezirodAr");
    EXPECT_EQ(registro.Mensagens()[1].Flags, MB_ICONERROR);
}

TEST(ExibeMensagem, TheBoxShowsPlainTextWithTheIconOfItsFlags)
{
    // The \r breaks, the accented letters and the literal <ENTER> check that the box shows plain
    // text; as rich text, <ENTER> would be read as a tag.
    const QString aviso = QString::fromUtf8(
        "\"Prezado Cliente\"\rO campo não está habilitado, provavelmente seu preenchimento é\rautomático. Posicione o "
        "cursor no 1º Item do formulário e percorra\ros campos pressionando <ENTER>.");
    // Only the icon bits decide the icon: MB_OK next to MB_ICONWARNING changes nothing, and MB_OK
    // alone gives no icon.
    const struct {
        int flags;
        QMessageBox::Icon icone;
    } casos[] = {{MB_ICONERROR, QMessageBox::Critical},
                 {MB_ICONWARNING | MB_OK, QMessageBox::Warning},
                 {MB_ICONINFORMATION, QMessageBox::Information},
                 {MB_OK, QMessageBox::NoIcon}};
    for (const auto& caso : casos) {
        const auto caixa = CriaCaixaMensagem(TituloMensagem.toString(), aviso, caso.flags);
        EXPECT_EQ(caixa->icon(), caso.icone) << caso.flags;
        EXPECT_EQ(caixa->windowTitle(), QString::fromUtf8("Tamarel Soluções Corporativas"));
        EXPECT_EQ(caixa->textFormat(), Qt::PlainText);
        EXPECT_EQ(caixa->text(), QString(aviso).replace(u'\r', u'\n'));
        EXPECT_EQ(caixa->buttons().size(), 1);
        EXPECT_EQ(caixa->standardButton(caixa->buttons().first()), QMessageBox::Ok);
        EXPECT_EQ(caixa->windowModality(), Qt::WindowModal) << "the tray icon stays live";
    }
    const auto caixa = CriaCaixaMensagem(TituloMensagem.toString(), aviso, MB_ICONWARNING);
    // Shown and grabbed to a PNG under the test binary folder, so the warning box can be looked
    // at.
    caixa->show();
    caixa->grab().save(QStringLiteral(TM_TEST_BINARY_DIR) + "/mensagem-aviso.png");
}

TEST(ExibeMensagem, WithoutADisplayTheBoxDoesNotWait)
{
    ASSERT_TRUE(SemTela());
    EXPECT_EQ(ExibeMensagem("\"Prezado Cliente\"\rsem tela", MB_ICONINFORMATION), IDOK);
}

namespace {

class TObjetoComFalha : public QObject {
public:
    int eventos = 0;

protected:
    bool event(QEvent* evento) override
    {
        if (evento->type() != QEvent::User)
            return QObject::event(evento);
        // The count grows before the throw, so the failing first event is counted and the second
        // one returns normally.
        if (++eventos == 1)
            throw std::runtime_error("falha no tratador");
        return true;
    }
};

}  // namespace

TEST(TratamentoExcecao, AnExceptionFromAnEventHandlerIsShownAndTheLoopGoesOn)
{
    TRegistroMensagens registro;
    TObjetoComFalha objeto;
    QCoreApplication::postEvent(&objeto, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&objeto, new QEvent(QEvent::User));
    // The second event being handled shows that the loop went on after the exception; the single
    // recorded box holds the first event's error.
    EXPECT_TRUE(EsperaAte([&] { return objeto.eventos == 2; }));
    ASSERT_EQ(registro.Mensagens().size(), 1u);
    EXPECT_EQ(registro.Mensagens()[0].Texto, "falha no tratador");
    EXPECT_EQ(registro.Mensagens()[0].Flags, MB_ICONERROR);
}

TEST(TratamentoExcecao, ExecutaProtegidoShowsAnyException)
{
    TRegistroMensagens registro;
    bool depois = false;
    ExecutaProtegido([] { throw std::invalid_argument("argumento"); });
    // A non-standard exception has no message of its own, so the generic text is shown; the third
    // call throws nothing and records nothing.
    ExecutaProtegido([] { throw 42; });
    ExecutaProtegido([&] { depois = true; });
    EXPECT_TRUE(depois);
    ASSERT_EQ(registro.Mensagens().size(), 2u);
    EXPECT_EQ(registro.Mensagens()[0].Texto, "argumento");
    EXPECT_EQ(registro.Mensagens()[1].Texto, "Erro desconhecido.");
}
