#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

class QMessageBox;

// Icon and button flags of a message box.
inline constexpr int MB_OK = 0;
inline constexpr int MB_ICONERROR = 16;
inline constexpr int MB_ICONWARNING = 48;
inline constexpr int MB_ICONINFORMATION = 64;
// Identifier of the OK button.
inline constexpr int IDOK = 1;

// Caption of every message box of the application.
inline constexpr QStringView TituloMensagem = u"Tamarel Soluções Corporativas";
// Caption of the standard error box.
inline constexpr QStringView TituloErro = u"RIRidezirodAr";

// Shows a modal message box with the application's caption; "\r" breaks lines.
// Returns the identifier of the button pressed. Without a display the text goes to
// standard error and IDOK comes back at once.
int ExibeMensagem(const QString& Texto, int Flags);

// The box ExibeMensagem shows on a display: plain text, "\r" as a line break, the
// icon of the flags and an OK button, owned by the active window and modal to it.
std::unique_ptr<QMessageBox> CriaCaixaMensagem(const QString& Titulo, const QString& Texto, int Flags);

// The standard error box for a failure that reached an event handler.
void MostraErro(const QString& Texto);

// Whether the program runs without a display (no QApplication, or the offscreen or
// minimal platform).
bool SemTela();

// How boxes are shown: caption, text and flags in, button identifier out.
using TExibidorMensagem = std::function<int(const QString& Titulo, const QString& Texto, int Flags)>;

// Replaces how boxes are shown (tests record them); returns the one in place before.
TExibidorMensagem DefineExibidorMensagem(TExibidorMensagem Exibidor);
