#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// One key as the keyboard sends it: press and release, with the text it types.
inline void Tecla(QWidget* controle, int tecla, const QString& texto, Qt::KeyboardModifiers modificadores = {})
{
    QKeyEvent pressao(QEvent::KeyPress, tecla, modificadores, texto);
    QApplication::sendEvent(controle, &pressao);
    QKeyEvent soltura(QEvent::KeyRelease, tecla, modificadores, texto);
    QApplication::sendEvent(controle, &soltura);
}

// Types each character of Texto (accented letters included).
inline void Digita(QWidget* controle, const QString& texto)
{
    for (QChar c : texto)
        Tecla(controle, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, QString(c));
}

// Ctrl+V.
inline void Cola(QWidget* controle)
{
    Tecla(controle, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
}
