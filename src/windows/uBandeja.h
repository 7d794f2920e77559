#pragma once

#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

class QIcon;
class QMenu;

// The tray icon as the main window uses it; tests put a fake in its place.
class TPortaBandeja : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the desktop shows tray icons.
    virtual bool Disponivel() const = 0;
    virtual void Mostra() = 0;
    virtual void DefineIcone(const QIcon& Icone) = 0;
    virtual void DefineDica(const QString& Dica) = 0;
    // The menu a right click opens, owned by the caller; none: a right click is a click.
    virtual void DefineMenu(QMenu* Menu) = 0;
    // An information balloon with a title, a text and a time-out.
    virtual void MostraBalao(const QString& Titulo, const QString& Texto, int TempoMs) = 0;

signals:
    void Click();
    void BalloonClick();
};

// The desktop's tray icon. When the desktop has no tray, Mostra says so once on
// standard error and the icon is shown as soon as a tray shows up.
class TBandejaSistema final : public TPortaBandeja {
    Q_OBJECT

public:
    explicit TBandejaSistema(QObject* parent = nullptr);

    bool Disponivel() const override;
    void Mostra() override;
    void DefineIcone(const QIcon& Icone) override;
    void DefineDica(const QString& Dica) override;
    void DefineMenu(QMenu* Menu) override;
    void MostraBalao(const QString& Titulo, const QString& Texto, int TempoMs) override;

private:
    QSystemTrayIcon icone_;
    QTimer esperaBandeja_;
};
