#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the next modal window of kind Janela as soon as it shows: Resposta acts on
// it as a user would and must close it. The test fails, and the window is rejected,
// when it stays open after the answer or when none shows in time.
template <class Janela>
void AoAbrir(std::function<void(Janela&)> Resposta, int Milissegundos = 10000)
{
    auto* vigia = new QTimer;
    const QDeadlineTimer prazo(Milissegundos);
    QObject::connect(vigia, &QTimer::timeout, [vigia, prazo, Resposta = std::move(Resposta)] {
        QPointer<Janela> janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
        if (!janela && !prazo.hasExpired())
            return;
        vigia->stop();
        vigia->deleteLater();
        if (!janela) {
            ADD_FAILURE() << "no modal window of the expected kind showed";
            if (auto* outra = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                outra->reject();
            return;
        }
        Resposta(*janela);
        if (janela && janela->isVisible()) {
            ADD_FAILURE() << "the answer left the window open";
            janela->reject();
        }
    });
    vigia->start(10);
}
