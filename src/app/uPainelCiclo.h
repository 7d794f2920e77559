#pragma once

#include <QString>

// What a verification cycle shows on the main window and its tray icon.
class TPainelCiclo {
public:
    // The tray animation and the wait picture, while a cycle runs.
    virtual void IniciaIndicadoresAtividade() = 0;
    virtual void ParaIndicadoresAtividade() = 0;
    // A dispatch that sent files: a success row of origin 99 and the tray balloon.
    virtual void InformaEnvio(const QString& Titulo, const QString& Mensagem) = 0;

protected:
    ~TPainelCiclo() = default;
};
