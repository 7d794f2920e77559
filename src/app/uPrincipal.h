#pragma once

#include "app/uFrmPadrao.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

class QLabel;
class QMenu;
class QSystemTrayIcon;
class TdmPrincipal;

// Where the main window goes: the bottom-right corner of the work area, 2 pixels from
// both edges, counted from the work area's own origin.
QPoint PosicaoJanelaPrincipal(const QRect& AreaTrabalho, const QSize& Janela);

// The main window: borderless, always on top, hidden until the tray icon is clicked;
// it owns the tray icon and the timer of the verification cycle.
class TfrmPrincipal : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmPrincipal(TdmPrincipal& dm);

    // Imports a provider's "*.tmi" configuration file: keys 01 to 04 of section
    // "CONFIGURACAO" replace those of the program INI when 01 and 03 are present.
    void CarregaArquivoConfiguracao(const QString& NomeArquivo);

    QString RazaoSocialExibida() const;
    QString CaminhoExibido() const;
    const QTimer& Temporizador() const { return TimerSincronizacao; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void CarregaConfiguracao();
    void TimerSincronizacaoTimer();
    void pmiCarregarArquivoClick();

    TdmPrincipal& dm_;
    QLabel* lblRazaoSocialCliente;
    QLabel* lblCaminho;
    QTimer TimerSincronizacao;
    QMenu* pmOpcoes;
    QSystemTrayIcon* TrayIcon;
};
