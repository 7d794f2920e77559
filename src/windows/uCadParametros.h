#pragma once

#include "windows/uFrmPadrao.h"

#include <functional>

class QPushButton;
class TEditPadrao;

// The parameters window: the watched folder, typed or picked, stored as "Path" when
// it exists (or is blank).
class TfrmCadParametros : public TfrmPadrao {
    Q_OBJECT

public:
    // Picks a folder ("" when cancelled).
    using TEscolhaPasta = std::function<QString(QWidget* Dono)>;

    explicit TfrmCadParametros(QWidget* parent = nullptr);

    // Replaces the folder picker (tests answer it themselves).
    void DefineEscolhaPasta(TEscolhaPasta Escolha);

    TEditPadrao* edtPasta() const { return edtPasta_; }
    QPushButton* btnPasta() const { return btnPasta_; }
    QPushButton* btbtnConfirmar() const { return btbtnConfirmar_; }
    QPushButton* btbtnCancelar() const { return btbtnCancelar_; }

private:
    void CriaComponentes();
    void FormCreate();
    void btnPastaClick();
    void btbtnConfirmarClick();

    TEscolhaPasta escolhaPasta_;
    TEditPadrao* edtPasta_ = nullptr;
    QPushButton* btnPasta_ = nullptr;
    QPushButton* btbtnConfirmar_ = nullptr;
    QPushButton* btbtnCancelar_ = nullptr;
};

// The folder picker, titled "Selecione o Diretório": folders only, an existing one,
// nothing added to the desktop's list of recent places.
QString SelecionaDiretorio(QWidget* Dono);
