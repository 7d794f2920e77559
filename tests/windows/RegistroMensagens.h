/*
 * Captures message boxes for tests. While an instance lives, each box is appended to its list and
 * answered IDOK. The destructor reinstalls the displayer that DefineExibidorMensagem returned at
 * construction.
 */
#pragma once

#include "windows/uFuncoesMensagem.h"

#include <QString>

#include <vector>

// Records every message box instead of showing it.
class TRegistroMensagens {
public:
    struct TMensagem {
        QString Titulo;
        QString Texto;
        int Flags;
    };

    TRegistroMensagens()
        : anterior_(DefineExibidorMensagem([this](const QString& titulo, const QString& texto, int flags) {
              mensagens_.push_back({titulo, texto, flags});
              return IDOK;
          }))
    {
    }
    // Copying is disabled because the installed lambda captures this.
    TRegistroMensagens(const TRegistroMensagens&) = delete;
    TRegistroMensagens& operator=(const TRegistroMensagens&) = delete;
    ~TRegistroMensagens() { DefineExibidorMensagem(anterior_); }

    const std::vector<TMensagem>& Mensagens() const { return mensagens_; }
    void Limpa() { mensagens_.clear(); }

private:
    // Declared before anterior_, so it already exists when the capturing lambda is installed.
    std::vector<TMensagem> mensagens_;
    TExibidorMensagem anterior_;
};
