// A look at the windows on a real X server: the test starts Xvfb and runs itself
// again as a client of it, which shows the main window with three rows, the
// parameters window, the required-field dialog, the About window and a help
// balloon, and saves pictures of each and of the whole screen in the build folder.
#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesEmbaralha.h"
#include "app/uFuncoesLog.h"
#include "app/udmPrincipal.h"
#include "controls/EditPadrao.h"
#include "controls/BalloonWindow.h"
#include "controls/TMBalloonHint.h"
#include "windows/uCadParametros.h"
#include "windows/uCampoObrigatorio.h"
#include "windows/uPrincipal.h"
#include "windows/uVersao.h"

#include "app/SuporteTestes.h"
#include "support/ChildProcess.h"
#include "support/SuporteJanelas.h"
#include "windows/BandejaFalsa.h"
#include "windows/RegistroMensagens.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

namespace {

constexpr char VariavelFilho[] = "TM_CAPTURA_XVFB";
const QString ArquivoJanela = QStringLiteral(TM_TEST_BINARY_DIR "/janela-principal-xvfb.png");
const QString ArquivoTela = QStringLiteral(TM_TEST_BINARY_DIR "/tela-xvfb.png");
const QString ArquivoBalao = QStringLiteral(TM_TEST_BINARY_DIR "/balao-xvfb.png");

// The other windows: picture file and client size.
const struct {
    const char* arquivo;
    QSize tamanho;
} OutrasJanelas[] = {{TM_TEST_BINARY_DIR "/parametros-xvfb.png", QSize(578, 106)},
                     {TM_TEST_BINARY_DIR "/campo-obrigatorio-xvfb.png", QSize(352, 341)},
                     {TM_TEST_BINARY_DIR "/sobre-xvfb.png", QSize(352, 241)}};

// Waits until the screen shows the window, then lets its first paint settle.
bool EsperaNaTela(const QWidget& janela)
{
    if (!EsperaAte([&] { return janela.windowHandle() && janela.windowHandle()->isExposed(); }, 20000))
        return false;
    EsperaAte([] { return false; }, 300);
    return true;
}

// Saves a picture of a window once it shows, as the screen shows it.
void SalvaJanela(QWidget& janela, const QString& arquivo)
{
    ASSERT_TRUE(EsperaNaTela(janela));
    const QImage imagem = janela.grab().toImage();
    EXPECT_TRUE(imagem.save(arquivo));
    const QImage tela = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    EXPECT_EQ(tela.copy(janela.geometry()).convertToFormat(QImage::Format_RGB32),
              imagem.convertToFormat(QImage::Format_RGB32))
        << arquivo.toStdString() << ": the screen shows the window as drawn, at its place";
}

// In the process started on Xvfb: the parameters window (with the focus in the folder
// field), the required-field dialog of a window with two blank fields, and About.
void CapturaOutrasJanelas(TfrmPrincipal& frm)
{
    AoAbrir<TfrmCadParametros>([](TfrmCadParametros& janela) {
        EsperaAte([&] { return janela.edtPasta()->hasFocus(); }, 5000);
        janela.edtPasta()->deselect();
        SalvaJanela(janela, OutrasJanelas[0].arquivo);
        janela.btbtnCancelar()->click();
    });
    frm.pmiParametros()->trigger();

    TfrmPadrao formulario;
    formulario.setWindowTitle("Cadastro");
    for (const char* descricao : {"Razão social", "CNPJ"}) {
        auto* campo = new TEditPadrao(&formulario);
        campo->setGeometry(10, 10 + 30 * static_cast<int>(formulario.children().size()), 300, 21);
        campo->setFieldRequired(true);
        campo->setMessageRequired(QString::fromUtf8(descricao));
    }
    formulario.show();
    AoAbrir<TfrmCampoObrigatorio>([](TfrmCampoObrigatorio& dialogo) {
        SalvaJanela(dialogo, OutrasJanelas[1].arquivo);
        dialogo.btnIgnorar()->click();
    });
    ValidaCamposObrigatorios(&formulario);
    formulario.hide();

    AoAbrir<TfrmVersao>([](TfrmVersao& sobre) {
        SalvaJanela(sobre, OutrasJanelas[2].arquivo);
        sobre.reject();
    });
    frm.pmiSobre()->trigger();
}

// In the process started on Xvfb: a help balloon over a white window. The server has no
// compositor: around the balloon's outline the window beneath must show, not black.
void CapturaBalao()
{
    QWidget fundo(nullptr, Qt::FramelessWindowHint);
    fundo.setGeometry(100, 100, 500, 300);
    QPalette branco = fundo.palette();
    branco.setColor(QPalette::Window, Qt::white);
    fundo.setPalette(branco);
    fundo.setAutoFillBackground(true);
    auto* campo = new TEditPadrao(&fundo);
    campo->setGeometry(50, 200, 300, 21);
    fundo.show();
    ASSERT_TRUE(EsperaNaTela(fundo));

    TTMBalloonHint balao;
    balao.setDefaultBalloonPosition(TBalloonPosition::bpLeftUp);
    balao.ActivateHint(campo, "Informe a pasta onde ficam\nos arquivos XML.", "\"Prezado Cliente\"",
                       TIconKind::ikInformation, 0);
    ASSERT_NE(balao.Balloon(), nullptr);
    const QWidget& janela = *balao.Balloon();
    ASSERT_TRUE(EsperaNaTela(janela));
    const QImage tela = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRect lugar = janela.geometry();
    EXPECT_TRUE(tela.copy(lugar.adjusted(-10, -10, 10, 10)).save(ArquivoBalao));
    for (const QPoint& canto : {lugar.topLeft(), lugar.topRight(), lugar.bottomLeft(), lugar.bottomRight()})
        EXPECT_EQ(tela.pixelColor(canto), QColor(Qt::white)) << canto.x() << "," << canto.y();
}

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
    ASSERT_TRUE(EsperaNaTela(frm));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(frm.geometry().topLeft(), PosicaoJanelaPrincipal(area, frm.size()));

    const QImage janela = frm.grab().toImage();
    const QImage tela = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    EXPECT_TRUE(janela.save(ArquivoJanela));
    EXPECT_TRUE(tela.save(ArquivoTela));
    EXPECT_EQ(tela.copy(frm.geometry()).convertToFormat(QImage::Format_RGB32),
              janela.convertToFormat(QImage::Format_RGB32))
        << "the screen shows the window as drawn, at its place";
    frm.hide();
    CapturaOutrasJanelas(frm);
    CapturaBalao();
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
    QFile::remove(ArquivoBalao);
    for (const auto& outra : OutrasJanelas)
        QFile::remove(outra.arquivo);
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
    EXPECT_FALSE(QImage(ArquivoBalao).isNull());
    for (const auto& outra : OutrasJanelas)
        EXPECT_EQ(QImage(outra.arquivo).size(), outra.tamanho) << outra.arquivo;
}
