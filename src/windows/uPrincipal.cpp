/*
 * The main tray window. The constructor builds the widgets, then the tray menu, then starts a
 * one-minute timer whose ticks run the verification cycle. Every signal handler is wrapped by
 * Liga, or by the menu's own lambda, in ExecutaProtegido, so an exception shows the error box and
 * the loop goes on. Tray commands pass through ExecutaComando, which allows one open command
 * window at a time. They also remove the tray menu while running, and the dialog commands keep the
 * cycle's timer stopped. Activity rows carry an origin, and clicking a row runs the menu command
 * of that origin.
 */
#include "windows/uPrincipal.h"

#include "app/udmPrincipal.h"
#include "platform/IniFile.h"
#include "windows/uBandeja.h"
#include "windows/uCadParametros.h"
#include "windows/uDialogoArquivos.h"
#include "windows/uFontes.h"
#include "windows/uFuncoesMensagem.h"
#include "windows/uGradeAtividade.h"
#include "windows/uImagemClicavel.h"
#include "windows/uJanelaModal.h"
#include "windows/uRecursos.h"
#include "windows/uTratamentoExcecao.h"
#include "windows/uVersao.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>

namespace {

const QString MensagemConfiguracaoCarregada =
    QStringLiteral("\"Prezado Cliente\"\rDados de configuração carregados com sucesso!");
const QString MensagemConfiguracaoInvalida =
    QStringLiteral("\"Prezado Cliente\"\rArquivo de configuração inválido! Verifique.");

// The rows written for missing configuration values.
const QString TituloArquivoTmi = QStringLiteral("Arquivo TMI");
const QString MensagemArquivoTmi = QStringLiteral("Informe o diretório dos arquivo de configuração (.TMI)");
const QString TituloParametros = QStringLiteral("Parâmetros");
const QString MensagemParametros = QStringLiteral("Parâmetros de configuração não definidos.");

// Index of the tray picture shown while no cycle runs; it is within the 25 tray pictures.
constexpr int QuadroRepousoBandeja = 12;
// The balloon stays up for 120000 ms, two minutes.
constexpr int TempoBalaoMs = 120000;

const QColor CorFundo(0xEE, 0xEE, 0xEE);

// Creates a child control already named and placed; the parent widget owns it.
template <class Controle>
Controle* Cria(QWidget* pai, const char* nome, const QRect& lugar)
{
    auto* controle = new Controle(pai);
    controle->setObjectName(QString::fromLatin1(nome));
    controle->setGeometry(lugar);
    return controle;
}

// A label whose text colour is set through the palette's WindowText role.
QLabel* Rotulo(QWidget* pai, const char* nome, const QRect& lugar, const QFont& fonte, const QColor& cor)
{
    auto* rotulo = Cria<QLabel>(pai, nome, lugar);
    rotulo->setFont(fonte);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
    return rotulo;
}

}  // namespace

// The dialog accepts only an existing file; the caller owns the returned dialog.
std::unique_ptr<TDialogoArquivos> CriaOpenDialog(QWidget* Dono)
{
    auto dialogo = std::make_unique<TDialogoArquivos>(Dono, QStringLiteral("Informe o arquivo de configuração"));
    dialogo->setNameFilter(QStringLiteral("Arquivo TMI (*.tmi *.TMI)"));
    dialogo->setAcceptMode(QFileDialog::AcceptOpen);
    dialogo->setFileMode(QFileDialog::ExistingFile);
    dialogo->setDefaultSuffix(QStringLiteral("tmi"));
    return dialogo;
}

QPoint PosicaoJanelaPrincipal(const QRect& AreaTrabalho, const QSize& Janela)
{
    // For a work area of (0,0,1920,1040) and a 490x338 window this gives (1428,700). With a work
    // area narrower than the window, the max keeps x at the area's left edge.
    return {std::max(AreaTrabalho.x(), AreaTrabalho.x() + AreaTrabalho.width() - Janela.width() - 2),
            std::max(AreaTrabalho.y(), AreaTrabalho.y() + AreaTrabalho.height() - Janela.height() - 2)};
}

template <class Emissor, class Sinal, class Tratador>
void TfrmPrincipal::Liga(Emissor* emissor, Sinal sinal, Tratador tratador)
{
    // The lambda ignores any arguments the signal carries, and calls the member handler inside
    // ExecutaProtegido.
    connect(emissor, sinal, this, [this, tratador](auto&&...) { ExecutaProtegido([this, tratador] { (this->*tratador)(); }); });
}

// Members are built in declaration order. ciclo_ receives reconhecedor_, which is declared just
// before it, so moving either declaration would hand the cycle an unbuilt recogniser.
TfrmPrincipal::TfrmPrincipal(TdmPrincipal& dm, const TArquivoLog& Log, std::unique_ptr<TPortaBandeja> Bandeja)
    : TfrmPadrao(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      dm_(dm),
      reconhecedor_(PassosReconhecimento(dm.Holders())),
      ciclo_(reconhecedor_, *this, Log),
      TrayIcon(Bandeja ? std::move(Bandeja) : std::make_unique<TBandejaSistema>()),
      OpenDialog([this] { return CriaOpenDialog(this)->Escolhe(); }),
      animacaoBandeja_(static_cast<int>(ImagensBandeja.size()), QuadroRepousoBandeja, 70),
      animacaoAguarde_(static_cast<int>(QuadrosAguarde.size()), 0, 80)
{
    setWindowTitle(QStringLiteral("RUVidevedavaroz"));
    setFixedSize(490, 338);
    setAutoFillBackground(false);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, CorFundo);
    setPalette(paleta);

    // CriaComponentes loads ImagensBandeja, and CriaMenu sets the tray icon from it, so this order
    // must stay.
    CriaComponentes();
    CriaMenu();
    BalloonHint_.setDefaultBalloonPosition(TBalloonPosition::bpLeftUp);
    BalloonHint_.setDefaultHeader(QStringLiteral("\"Prezado Cliente\""));
    BalloonHint_.setUseBalloonAsApplicationHint(true);

    // Ticks once a minute; each tick goes through Liga to TimerSincronizacaoTimer.
    TimerSincronizacao.setInterval(60000);
    Liga(&TimerSincronizacao, &QTimer::timeout, &TfrmPrincipal::TimerSincronizacaoTimer);
    TimerSincronizacao.start();

    // Guarded, so a failing configuration load shows the error box instead of leaving the
    // constructor by an exception.
    ExecutaProtegido([this] { FormCreate(); });
}

TfrmPrincipal::~TfrmPrincipal() = default;

void TfrmPrincipal::CriaComponentes()
{
    imgFundo = ImagemRecurso(QStringLiteral("fundo.png"));
    for (std::size_t i = 0; i < ImagensBandeja.size(); ++i)
        ImagensBandeja[i] = QIcon(ImagemRecurso(QStringLiteral("bandeja-%1.png").arg(i, 2, 10, QChar(u'0'))));
    for (std::size_t i = 0; i < QuadrosAguarde.size(); ++i)
        QuadrosAguarde[i] = ImagemRecurso(QStringLiteral("aguarde-%1.png").arg(i, 2, 10, QChar(u'0')));

    // Widgets are placed at fixed pixel positions inside the 490x338 window.
    imgIcone = Cria<QLabel>(this, "imgIcone", QRect(8, 8, 32, 32));
    imgIcone->setPixmap(ImagemRecurso(QStringLiteral("icone.png")));
    lblRazaoSocialCliente =
        Rotulo(this, "lblRazaoSocialCliente", QRect(47, 8, 400, 15), FonteCalibri(13, true), Qt::black);
    lblCaminho =
        Rotulo(this, "lblCaminho", QRect(47, 24, 400, 15), FonteCalibri(13, false), QColor(0x4B, 0x4B, 0x4B));

    // Two pictures share the same place. Entering the inactive one swaps in the active one, and
    // leaving the active one swaps back. Only the active one has the hand cursor and reacts to a
    // click.
    imgFecharInativo = Cria<TImagemClicavel>(this, "imgFecharInativo", QRect(454, 8, 30, 30));
    imgFecharInativo->setPixmap(ImagemRecurso(QStringLiteral("fechar-inativo.png")));
    imgFecharAtivo = Cria<TImagemClicavel>(this, "imgFecharAtivo", QRect(454, 8, 30, 30));
    imgFecharAtivo->setPixmap(ImagemRecurso(QStringLiteral("fechar-ativo.png")));
    imgFecharAtivo->setCursor(Qt::PointingHandCursor);
    imgFecharAtivo->hide();
    Liga(imgFecharInativo, &TImagemClicavel::MouseEnter, &TfrmPrincipal::imgFecharInativoMouseEnter);
    Liga(imgFecharAtivo, &TImagemClicavel::MouseLeave, &TfrmPrincipal::imgFecharAtivoMouseLeave);
    Liga(imgFecharAtivo, &TImagemClicavel::Click, &TfrmPrincipal::imgFecharAtivoClick);

    // The grid shows the data module's activity model; clicking a panel runs the command of that
    // row's origin.
    dbgArquivos = new TGradeAtividade(dm_.cdsRegistroAtividade(), this);
    dbgArquivos->setObjectName(QStringLiteral("dbgArquivos"));
    dbgArquivos->setGeometry(7, 51, 477, 195);
    Liga(dbgArquivos, &TGradeAtividade::PainelClicado, &TfrmPrincipal::AbreOrigemAtividade);

    dbmMensagem = Cria<QPlainTextEdit>(this, "dbmMensagem", QRect(7, 250, 477, 51));
    dbmMensagem->setReadOnly(true);
    dbmMensagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    dbmMensagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dbmMensagem->setFrameShape(QFrame::NoFrame);
    QPalette paleta = dbmMensagem->palette();
    paleta.setColor(QPalette::Base, CorFundo);
    dbmMensagem->setPalette(paleta);
    const TRegistroAtividade& registro = dm_.cdsRegistroAtividade();
    // The message box follows the current row. It is also refreshed after rows are removed,
    // because the current row may change or disappear.
    connect(&registro, &TRegistroAtividade::AtualMudou, this, &TfrmPrincipal::AtualizaMensagem);
    connect(&registro, &QAbstractItemModel::rowsRemoved, this, &TfrmPrincipal::AtualizaMensagem);

    GifAguarde = Cria<QLabel>(this, "GifAguarde", QRect(459, 311, 25, 25));
    GifAguarde->setPixmap(QuadrosAguarde[0]);
    GifAguarde->hide();
    // The animation's frame number indexes the array directly, so it must stay below the 12 frames
    // given to the animation.
    connect(&animacaoAguarde_, &TAnimacaoQuadros::QuadroMudou, GifAguarde,
            [this](int quadro) { GifAguarde->setPixmap(QuadrosAguarde[static_cast<std::size_t>(quadro)]); });

    connect(&animacaoBandeja_, &TAnimacaoQuadros::QuadroMudou, this,
            [this](int quadro) { TrayIcon->DefineIcone(ImagensBandeja[static_cast<std::size_t>(quadro)]); });
}

void TfrmPrincipal::CriaMenu()
{
    pmOpcoes = std::make_unique<QMenu>();
    // Each menu item runs its command through ExecutaComando inside ExecutaProtegido.
    const auto item = [this](int imagem, const QString& texto, void (TfrmPrincipal::*comando)()) {
        QAction* acao = pmOpcoes->addAction(QIcon(ImagemRecurso(QStringLiteral("menu-%1.png").arg(imagem))), texto);
        connect(acao, &QAction::triggered, this,
                [this, comando] { ExecutaProtegido([this, comando] { ExecutaComando(comando); }); });
        return acao;
    };
    pmiParametros_ = item(0, QStringLiteral("Parâmetros"), &TfrmPrincipal::pmiParametrosClick);
    pmOpcoes->addSeparator();
    pmiCarregarArquivo_ = item(1, QStringLiteral("Carregar arquivo configuração"), &TfrmPrincipal::pmiCarregarArquivoClick);
    pmOpcoes->addSeparator();
    pmiSobre_ = item(3, QStringLiteral("Sobre"), &TfrmPrincipal::pmiSobreClick);

    // The tray starts on the resting frame.
    TrayIcon->DefineIcone(ImagensBandeja[QuadroRepousoBandeja]);
    TrayIcon->DefineDica(QStringLiteral("RIRidezirodAr"));
    TrayIcon->DefineMenu(pmOpcoes.get());
    Liga(TrayIcon.get(), &TPortaBandeja::Click, &TfrmPrincipal::TrayIconClick);
    Liga(TrayIcon.get(), &TPortaBandeja::BalloonClick, &TfrmPrincipal::TrayIconBalloonClick);
    TrayIcon->Mostra();
}

void TfrmPrincipal::FormCreate()
{
    CarregaConfiguracao();
    // Starts the timer again if the load left it stopped.
    if (!TimerSincronizacao.isActive())
        TimerSincronizacao.start();
}

void TfrmPrincipal::CarregaConfiguracao()
{
    dm_.CarregaDados();
    const TDadosConfiguracao& dados = dm_.Dados();
    lblRazaoSocialCliente->setText(dados.Valor04.Texto());
    lblCaminho->setText(dados.Path.Texto());
    // A blank Valor03 or Valor01, after trimming, means no configuration file has been loaded. The
    // old row of that origin is deleted first, so loading again never leaves two such rows.
    if (dados.Valor03.Texto().trimmed().isEmpty() || dados.Valor01.Texto().trimmed().isEmpty()) {
        dm_.ExcluiRegistroAtividade(OrigemArquivoTmi);
        dm_.AdicionaRegistroAtividade(TTipoAtividade::tpError, TituloArquivoTmi, MensagemArquivoTmi, OrigemArquivoTmi);
    }
    // A blank Path means the parameters were never set; that row is also replaced rather than
    // duplicated.
    if (dados.Path.Texto().trimmed().isEmpty()) {
        dm_.ExcluiRegistroAtividade(OrigemParametros);
        dm_.AdicionaRegistroAtividade(TTipoAtividade::tpError, TituloParametros, MensagemParametros, OrigemParametros);
    }
}

void TfrmPrincipal::showEvent(QShowEvent* event)
{
    TfrmPadrao::showEvent(event);
    FormShow();
}

void TfrmPrincipal::FormShow()
{
    // Repositions the window on every show; with no primary screen it stays where it is.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(PosicaoJanelaPrincipal(tela->availableGeometry(), size()));
}

void TfrmPrincipal::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), CorFundo);
    // The background colour is painted first, so a missing fundo.png leaves a plain grey window.
    if (!imgFundo.isNull())
        pintor.drawPixmap(rect(), imgFundo);
}

void TfrmPrincipal::AtualizaMensagem()
{
    const TRegistroAtividade& registro = dm_.cdsRegistroAtividade();
    const int atual = registro.Atual();
    // A negative current index means no current row, and the box is cleared.
    dbmMensagem->setPlainText(atual >= 0 ? registro.Mensagem(atual) : QString());
}

void TfrmPrincipal::TimerSincronizacaoTimer()
{
    // The cycle gets the timer itself, along with the current configuration.
    ciclo_.TimerSincronizacaoTimer(dm_.Dados(), TimerSincronizacao);
}

void TfrmPrincipal::AbreOrigemAtividade()
{
    const TRegistroAtividade& registro = dm_.cdsRegistroAtividade();
    if (registro.Atual() < 0)
        return;
    // Triggering the action runs its connected handler, so ExecutaComando's one-command-at-a-time
    // rule applies here too. Any other origin, such as a dispatch row, does nothing.
    switch (registro.Origem(registro.Atual())) {
    case OrigemArquivoTmi: pmiCarregarArquivo_->trigger(); break;
    case OrigemParametros: pmiParametros_->trigger(); break;
    default: break;
    }
}

void TfrmPrincipal::ExecutaComando(void (TfrmPrincipal::*Comando)())
{
    // One command at a time: the window of the one still open comes back instead.
    if (TrazJanelaModal())
        return;
    // Meanwhile a right click on the icon brings that window back, as a left one does.
    TrayIcon->DefineMenu(nullptr);
    // The guard gives the menu back whether the command returns normally or throws.
    const auto devolveMenu = qScopeGuard([this] { TrayIcon->DefineMenu(pmOpcoes.get()); });
    (this->*Comando)();
}

void TfrmPrincipal::TrayIconClick()
{
    if (TrazJanelaModal())
        return;
    // A tray click toggles the window, but keeps it shown when a balloon click has only just shown
    // it.
    if (isVisible() && !balaoClicado_)
        hide();
    else
        MostraJanela();
}

void TfrmPrincipal::TrayIconBalloonClick()
{
    // A balloon click never hides the window; with the window already visible it does nothing.
    if (TrazJanelaModal() || isVisible())
        return;
    // The tray may follow this with an icon click: it must leave the window shown.
    balaoClicado_ = true;
    // A zero-delay shot clears the flag once the event loop turns, so only a tray click arriving
    // in the same turn is affected.
    QTimer::singleShot(0, this, [this] { balaoClicado_ = false; });
    MostraJanela();
}

void TfrmPrincipal::MostraJanela()
{
    if (isVisible())
        return;
    show();
    raise();
    activateWindow();
    TRegistroAtividade& registro = dm_.cdsRegistroAtividade();
    // The grid takes focus only when it is enabled and has rows; otherwise focus is cleared, so no
    // control looks focused.
    if (dbgArquivos->isEnabled() && registro.rowCount() > 0)
        dbgArquivos->setFocus();
    else if (QWidget* ativo = focusWidget())
        ativo->clearFocus();
    // Each showing starts from the first activity row.
    registro.Primeiro();
}

// The wait picture is shown before its animation starts, and hidden only after the animation has
// stopped.
void TfrmPrincipal::IniciaIndicadoresAtividade()
{
    animacaoBandeja_.Inicia();
    GifAguarde->show();
    animacaoAguarde_.Inicia();
}

void TfrmPrincipal::ParaIndicadoresAtividade()
{
    animacaoBandeja_.Para();
    animacaoAguarde_.Para();
    GifAguarde->hide();
}

void TfrmPrincipal::MostraBalao(const QString& Texto)
{
    // Where there is no tray the balloon would go nowhere; the activity row still tells.
    if (TrayIcon->Disponivel())
        TrayIcon->MostraBalao(TituloMensagem.toString(), Texto, TempoBalaoMs);
}

void TfrmPrincipal::InformaEnvio(const QString& Titulo, const QString& Mensagem)
{
    // A dispatch row has origin OrigemEnvio, which AbreOrigemAtividade ignores.
    dm_.AdicionaRegistroAtividade(TTipoAtividade::tpSuccess, Titulo, Mensagem, OrigemEnvio);
    MostraBalao(Mensagem);
}

void TfrmPrincipal::imgFecharInativoMouseEnter()
{
    imgFecharAtivo->show();
    imgFecharInativo->hide();
}

void TfrmPrincipal::imgFecharAtivoMouseLeave()
{
    imgFecharInativo->show();
    imgFecharAtivo->hide();
}

void TfrmPrincipal::imgFecharAtivoClick()
{
    // Closing only hides the window; the program stays in the tray.
    hide();
}

void TfrmPrincipal::pmiParametrosClick()
{
    // The guard stops the cycle's timer now and starts it again on every way out of this method,
    // including a cancelled dialog or an exception.
    const TTimerParado timerParado(TimerSincronizacao);
    hide();
    TfrmCadParametros frmCadParametros(this);
    // A cancelled dialog leaves the configuration, the label and the activity rows untouched.
    if (frmCadParametros.exec() != QDialog::Accepted)
        return;
    dm_.CarregaDados();
    lblCaminho->setText(dm_.Dados().Path.Texto());
    // The old parameters row is always removed, and it comes back only when Path is still blank
    // after the reload.
    dm_.ExcluiRegistroAtividade(OrigemParametros);
    if (dm_.Dados().Path.Texto().trimmed().isEmpty())
        dm_.AdicionaRegistroAtividade(TTipoAtividade::tpError, TituloParametros, MensagemParametros, OrigemParametros);
}

void TfrmPrincipal::pmiSobreClick()
{
    // The cycle waits while the about dialog is open.
    const TTimerParado timerParado(TimerSincronizacao);
    TfrmVersao frmVersao(this);
    frmVersao.exec();
}

void TfrmPrincipal::DefineOpenDialog(std::function<QString()> Escolha)
{
    // Any callable that returns a file name, or an empty string for a cancelled choice, can
    // replace the dialog.
    OpenDialog = std::move(Escolha);
}

void TfrmPrincipal::pmiCarregarArquivoClick()
{
    const QString arquivo = OpenDialog();
    // An empty name means the choice was cancelled, and nothing is loaded.
    if (!arquivo.isEmpty())
        CarregaArquivoConfiguracao(arquivo);
}

void TfrmPrincipal::CarregaArquivoConfiguracao(const QString& NomeArquivo)
{
    // A rejected file leaves both labels as they were. A loaded one refreshes only the company
    // label, not the folder.
    if (!dm_.CarregaArquivoConfiguracao(NomeArquivo)) {
        ExibeMensagem(MensagemConfiguracaoInvalida, MB_ICONINFORMATION);
        return;
    }
    lblRazaoSocialCliente->setText(dm_.Dados().Valor04.Texto());
    ExibeMensagem(MensagemConfiguracaoCarregada, MB_ICONINFORMATION);
}
