#pragma once

#include "app/uCicloVerificacao.h"
#include "app/uPainelCiclo.h"
#include "app/uReconhecimento.h"
#include "controls/TMBalloonHint.h"
#include "windows/uAnimacaoQuadros.h"
#include "windows/uBandeja.h"
#include "windows/uFrmPadrao.h"

#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class TDialogoArquivos;
class TdmPrincipal;
class TGradeAtividade;
class TImagemClicavel;

// The file-open dialog of the import: "*.tmi" files; a name typed without an extension
// gets ".tmi".
std::unique_ptr<TDialogoArquivos> CriaOpenDialog(QWidget* Dono);

// Where the main window goes: the bottom-right corner of the work area, 2 pixels from
// both edges, counted from the work area's own origin; never above or left of it.
QPoint PosicaoJanelaPrincipal(const QRect& AreaTrabalho, const QSize& Janela);

// The main window: borderless, always on top, hidden until the tray icon is clicked.
// It shows the company, the watched folder and the activity list, and owns the tray
// icon with its menu and the timer of the verification cycle.
class TfrmPrincipal : public TfrmPadrao, public TPainelCiclo {
    Q_OBJECT

public:
    // The cycles are written to Log. The tray icon is the desktop's unless another is given.
    TfrmPrincipal(TdmPrincipal& dm, const TArquivoLog& Log, std::unique_ptr<TPortaBandeja> Bandeja = nullptr);
    ~TfrmPrincipal() override;

    TdmPrincipal& dm() { return dm_; }

    // Imports a provider's "*.tmi" configuration file through the data module and
    // tells the user how it went.
    void CarregaArquivoConfiguracao(const QString& NomeArquivo);

    // Chooses the "*.tmi" file of the import ("" when cancelled); a file-open dialog
    // unless replaced.
    void DefineOpenDialog(std::function<QString()> Escolha);

    // The balloons of the application's hints.
    TTMBalloonHint& BalloonHint() { return BalloonHint_; }

    // Runs the command that fixes the current activity row's cause.
    void AbreOrigemAtividade();

    // While a modal window is open, either brings it back.
    void TrayIconClick();
    void TrayIconBalloonClick();

    // The indicators of a running cycle: the tray animation and the wait picture.
    void IniciaIndicadoresAtividade() override;
    void ParaIndicadoresAtividade() override;
    // The tray balloon that reports a dispatch.
    void MostraBalao(const QString& Texto);
    // A dispatch that sent files: a success row of origin 99 and the balloon.
    void InformaEnvio(const QString& Titulo, const QString& Mensagem) override;

    // The timer's handler: one verification cycle, unless one runs already.
    void TimerSincronizacaoTimer();

    // The tray menu's commands.
    QAction* pmiParametros() const { return pmiParametros_; }
    QAction* pmiCarregarArquivo() const { return pmiCarregarArquivo_; }
    QAction* pmiSobre() const { return pmiSobre_; }

    const QTimer& Temporizador() const { return TimerSincronizacao; }
    int IndiceIconeBandeja() const { return animacaoBandeja_.Quadro(); }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CriaComponentes();
    void CriaMenu();
    void FormCreate();
    void FormShow();
    void CarregaConfiguracao();
    void MostraJanela();
    void AtualizaMensagem();

    // Runs a command of the tray menu.
    void ExecutaComando(void (TfrmPrincipal::*Comando)());
    void pmiParametrosClick();
    void pmiCarregarArquivoClick();
    void pmiSobreClick();
    void imgFecharInativoMouseEnter();
    void imgFecharAtivoMouseLeave();
    void imgFecharAtivoClick();

    // Connects a signal to a handler that runs guarded against exceptions.
    template <class Emissor, class Sinal, class Tratador>
    void Liga(Emissor* emissor, Sinal sinal, Tratador tratador);

    TdmPrincipal& dm_;
    const TReconhecedor reconhecedor_;
    TCicloVerificacao ciclo_;
    std::unique_ptr<QMenu> pmOpcoes;
    std::unique_ptr<TPortaBandeja> TrayIcon;
    std::function<QString()> OpenDialog;
    TTMBalloonHint BalloonHint_;

    QPixmap imgFundo;
    std::array<QIcon, 25> ImagensBandeja;
    std::array<QPixmap, 12> QuadrosAguarde;
    TAnimacaoQuadros animacaoBandeja_;
    TAnimacaoQuadros animacaoAguarde_;
    QTimer TimerSincronizacao;
    // Set by a balloon click until the event loop turns: the icon click that may come
    // with it must not hide the window the balloon click has just shown.
    bool balaoClicado_ = false;

    QLabel* imgIcone = nullptr;
    QLabel* lblRazaoSocialCliente = nullptr;
    QLabel* lblCaminho = nullptr;
    TImagemClicavel* imgFecharInativo = nullptr;
    TImagemClicavel* imgFecharAtivo = nullptr;
    TGradeAtividade* dbgArquivos = nullptr;
    QPlainTextEdit* dbmMensagem = nullptr;
    QLabel* GifAguarde = nullptr;
    QAction* pmiParametros_ = nullptr;
    QAction* pmiCarregarArquivo_ = nullptr;
    QAction* pmiSobre_ = nullptr;
};
