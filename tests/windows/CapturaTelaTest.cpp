// A look at the main window on a real X server: the test starts Xvfb and runs itself
// again as a client of it, which shows the window with three rows and saves pictures
// of the window and of the whole screen in the build folder.
#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesEmbaralha.h"
#include "app/uFuncoesLog.h"
#include "app/udmPrincipal.h"
#include "windows/uPrincipal.h"

#include "app/SuporteTestes.h"
#include "support/ChildProcess.h"
#include "windows/BandejaFalsa.h"
#include "windows/RegistroMensagens.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

namespace {

constexpr char VariavelFilho[] = "TM_CAPTURA_XVFB";
const QString ArquivoJanela = QStringLiteral(TM_TEST_BINARY_DIR "/janela-principal-xvfb.png");
const QString ArquivoTela = QStringLiteral(TM_TEST_BINARY_DIR "/tela-xvfb.png");

// In the process started on Xvfb.
void CapturaJanela()
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TPastaComumTemporaria pasta;
    TRegistroMensagens mensagens;
    GravaConfiguracao("04", EmbaralhaTexto(0, QString::fromUtf8("Padaria e Confeitaria São João Ltda")));
    GravaConfiguracao("Path", "/home/fiscal/notas/xml");
    TdmPrincipal dm;
    const TArquivoLog log(pasta.PastaPrograma());
    TfrmPrincipal frm(dm, log, std::make_unique<TBandejaFalsa>());
    dm.AdicionaRegistroAtividade(TTipoAtividade::tpSuccess,
                                 QString::fromUtf8("14/04/2024 16:41:03 - 12.345.678/0001-95 - Padaria e Confeitaria São João Ltda"),
                                 "Envio de documento(s) realizado com sucesso (7).", 99);
    dm.AdicionaRegistroAtividade(TTipoAtividade::tpSuccess,
                                 QString::fromUtf8("15/04/2024 10:05:12 - 12.345.678/0001-95 - Padaria e Confeitaria São João Ltda"),
                                 "Envio de documento(s) realizado com sucesso (120).", 99);
    ASSERT_EQ(dm.cdsRegistroAtividade().rowCount(), 3);

    frm.TrayIconClick();
    ASSERT_TRUE(EsperaAte([&] { return frm.windowHandle() && frm.windowHandle()->isExposed(); }, 20000));
    EsperaAte([] { return false; }, 300);  // let the first paint settle
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(frm.geometry().topLeft(), PosicaoJanelaPrincipal(area, frm.size()));

    const QImage janela = frm.grab().toImage();
    const QImage tela = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    EXPECT_TRUE(janela.save(ArquivoJanela));
    EXPECT_TRUE(tela.save(ArquivoTela));
    EXPECT_EQ(tela.copy(frm.geometry()).convertToFormat(QImage::Format_RGB32),
              janela.convertToFormat(QImage::Format_RGB32))
        << "the screen shows the window as drawn, at its place";
    EXPECT_TRUE(mensagens.Mensagens().empty());
}

// Starts Xvfb on a display it picks itself; the display number, or -1.
int IniciaXvfb(QProcess& servidor, const QString& programa)
{
    servidor.start(programa, {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    QByteArray saida;
    while (!saida.contains('\n') && servidor.waitForReadyRead(20000))
        saida += servidor.readAllStandardOutput();
    bool ok = false;
    const int display = saida.trimmed().toInt(&ok);
    return ok ? display : -1;
}

}  // namespace

TEST(CapturaTela, JanelaPrincipalComTresLinhasSobXvfb)
{
    if (qEnvironmentVariableIsSet(VariavelFilho)) {
        CapturaJanela();
        return;
    }
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";

    QProcess servidor;
    EndsWithTheTest(servidor);
    const int display = IniciaXvfb(servidor, xvfb);
    ASSERT_GE(display, 0) << servidor.readAllStandardError().toStdString();

    QFile::remove(ArquivoJanela);
    QFile::remove(ArquivoTela);
    QProcess filho;
    EndsWithTheTest(filho);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("DISPLAY", ":" + QString::number(display));
    ambiente.insert("QT_QPA_PLATFORM", "xcb");
    ambiente.insert(VariavelFilho, "1");
    // The X client libraries keep allocations for the life of the process.
    ambiente.insert("ASAN_OPTIONS", ambiente.value("ASAN_OPTIONS") + ":detect_leaks=0");
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CapturaTela.*"});
    const bool terminou = filho.waitForFinished(120000);
    const QString saida = QString::fromUtf8(filho.readAll());
    servidor.terminate();
    servidor.waitForFinished(10000);

    ASSERT_TRUE(terminou) << saida.toStdString();
    EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    EXPECT_EQ(QImage(ArquivoJanela).size(), QSize(490, 338));
    EXPECT_EQ(QImage(ArquivoTela).size(), QSize(1280, 800));
}
