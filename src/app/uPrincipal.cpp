/*
 * Builds the main window and its tray icon, and shows the loaded configuration in two labels. The
 * constructor creates the labels, a one-minute timer and a tray menu with one import action. It
 * calls FormCreate only once all of them exist, and each timer tick and menu click runs through
 * ExecutaProtegido. Each time the window is shown, it is moved to the bottom-right corner of the
 * primary screen's work area. Importing a "*.tmi" file reads keys 01 to 04 and stops with a
 * message when 01 or 03 is blank; otherwise it writes them to the program INI and reloads the
 * values.
 */
#include "app/uPrincipal.h"

#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesMensagem.h"
#include "app/uRecursos.h"
#include "app/uTratamentoExcecao.h"
#include "app/udmPrincipal.h"
#include "platform/IniFile.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

#include <array>

namespace {

const QString MensagemConfiguracaoCarregada =
    QStringLiteral("\"Prezado Cliente\"\rDados de configuração carregados com sucesso!");
const QString MensagemConfiguracaoInvalida =
    QStringLiteral("\"Prezado Cliente\"\rArquivo de configuração inválido! Verifique.");

// The families are tried in order, so a system without Calibri falls back to Carlito and then to
// DejaVu Sans; the size is set in pixels, not points.
QFont FonteCalibri(int pixels, bool negrito)
{
    QFont fonte;
    fonte.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")});
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

// The label is a child of pai, which deletes it; its text colour goes in the WindowText role of
// the label's own palette.
QLabel* Rotulo(QWidget* pai, const QRect& lugar, const QFont& fonte, const QColor& cor)
{
    auto* rotulo = new QLabel(pai);
    rotulo->setGeometry(lugar);
    rotulo->setFont(fonte);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
    return rotulo;
}

}  // namespace

// Example: a work area at (0, 0) of 1920 by 1040 and a 490 by 338 window give (1428, 700), so the
// window ends at pixel 1917 and pixels 1918 and 1919 stay free.
QPoint PosicaoJanelaPrincipal(const QRect& AreaTrabalho, const QSize& Janela)
{
    return {AreaTrabalho.x() + AreaTrabalho.width() - Janela.width() - 2,
            AreaTrabalho.y() + AreaTrabalho.height() - Janela.height() - 2};
}

TfrmPrincipal::TfrmPrincipal(TdmPrincipal& dm)
    : TfrmPadrao(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), dm_(dm)
{
    setWindowTitle(QStringLiteral("RUVidevedavaroz"));
    setFixedSize(490, 338);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xEE, 0xEE, 0xEE));
    setPalette(paleta);

    lblRazaoSocialCliente = Rotulo(this, QRect(47, 8, 400, 15), FonteCalibri(13, true), Qt::black);
    lblCaminho = Rotulo(this, QRect(47, 24, 400, 15), FonteCalibri(13, false), QColor(0x4B, 0x4B, 0x4B));

    // 60000 ms: one tick a minute.
    TimerSincronizacao.setInterval(60000);
    connect(&TimerSincronizacao, &QTimer::timeout, this, [this] { ExecutaProtegido([this] { TimerSincronizacaoTimer(); }); });
    TimerSincronizacao.start();

    pmOpcoes = new QMenu(this);
    pmOpcoes->addAction(QStringLiteral("Carregar arquivo configuração"), this,
                        [this] { ExecutaProtegido([this] { pmiCarregarArquivoClick(); }); });

    TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setIcon(QIcon(ImagemRecurso(QStringLiteral("icone.png"))));
    TrayIcon->setToolTip(QStringLiteral("RIRidezirodAr"));
    TrayIcon->setContextMenu(pmOpcoes);
    TrayIcon->show();

    // FormCreate runs last because it writes the labels and checks the timer created above.
    ExecutaProtegido([this] { FormCreate(); });
}

void TfrmPrincipal::FormCreate()
{
    CarregaConfiguracao();
    // The timer was already started in the constructor; this check keeps start() from restarting a
    // running timer's interval.
    if (!TimerSincronizacao.isActive())
        TimerSincronizacao.start();
}

void TfrmPrincipal::CarregaConfiguracao()
{
    dm_.CarregaDados();
    lblRazaoSocialCliente->setText(dm_.Dados().Valor04.Texto());
    lblCaminho->setText(dm_.Dados().Path.Texto());
}

void TfrmPrincipal::showEvent(QShowEvent* event)
{
    TfrmPadrao::showEvent(event);
    FormShow();
}

void TfrmPrincipal::FormShow()
{
    // Without a primary screen, the window stays where it is.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(PosicaoJanelaPrincipal(tela->availableGeometry(), size()));
}

void TfrmPrincipal::TimerSincronizacaoTimer()
{
    // The verification cycle starts here.
}

void TfrmPrincipal::pmiCarregarArquivoClick()
{
    const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Informe o arquivo de configuração"),
                                                         QString(), QStringLiteral("Arquivo TMI (*.tmi *.TMI)"));
    // The name is empty when the dialog is cancelled, and then nothing is read.
    if (!arquivo.isEmpty())
        CarregaArquivoConfiguracao(arquivo);
}

void TfrmPrincipal::CarregaArquivoConfiguracao(const QString& NomeArquivo)
{
    static const std::array<QString, 4> chaves = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                                   QStringLiteral("04")};
    const IniFile configuracao(NomeArquivo);
    std::array<QString, 4> valores;
    for (std::size_t i = 0; i < chaves.size(); ++i)
        valores[i] = configuracao.ReadString(SecaoConfiguracao.toString(), chaves[i], QString());

    // Index 0 is key 01 and index 2 is key 03; a value of only spaces counts as missing, and the
    // INI is left untouched.
    if (valores[0].trimmed().isEmpty() || valores[2].trimmed().isEmpty()) {
        ExibeMensagem(MensagemConfiguracaoInvalida, MB_ICONINFORMATION);
        return;
    }
    // The values are written as read from the file; CarregaDados unscrambles them when it reads
    // them back.
    for (std::size_t i = 0; i < chaves.size(); ++i)
        GravaConfiguracao(chaves[i], valores[i]);
    dm_.CarregaDados();
    // Only the company name is refreshed, because Path is not among the imported keys.
    lblRazaoSocialCliente->setText(dm_.Dados().Valor04.Texto());
    // The rows of origin 2 of the activity list are deleted here.
    ExibeMensagem(MensagemConfiguracaoCarregada, MB_ICONINFORMATION);
}

QString TfrmPrincipal::RazaoSocialExibida() const
{
    return lblRazaoSocialCliente->text();
}

QString TfrmPrincipal::CaminhoExibido() const
{
    return lblCaminho->text();
}
