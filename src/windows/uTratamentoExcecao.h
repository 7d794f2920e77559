#pragma once

#include <QApplication>

#include <utility>

// Shows the exception being handled in the standard error box. Call it from a catch block.
void MostraExcecaoAtual();

// Runs an event handler; an exception that leaves it goes to the standard error box
// and the event loop goes on.
template <class Tratador>
void ExecutaProtegido(Tratador&& tratador)
{
    try {
        std::forward<Tratador>(tratador)();
    } catch (...) {
        MostraExcecaoAtual();
    }
}

// The application object: an exception that escapes an event handler is shown in the
// standard error box instead of ending the process.
class TAplicacao : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
