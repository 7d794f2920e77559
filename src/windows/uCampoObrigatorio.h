#pragma once

#include "windows/uFrmPadrao.h"
#include "windows/uFuncoesCampoObrigatorio.h"

#include <QIcon>

class QPushButton;
class QTreeWidget;

// The required-field dialog: lists the blank required fields of a window; "Corrigir"
// picks the selected one, "Ignorar" leaves them.
class TfrmCampoObrigatorio : public TfrmPadrao {
    Q_OBJECT

public:
    // The results the dialog closes with.
    static constexpr int mrOk = 1;
    static constexpr int mrIgnore = 5;

    explicit TfrmCampoObrigatorio(QWidget* parent);

    void AdicionaCampo(const TCampoObrigatorio& Campo);
    // The field of the selected item, or none.
    QWidget* CampoSelecionado() const;

    QTreeWidget* lvCampos() const { return lvCampos_; }
    QPushButton* btnCorrigir() const { return btnCorrigir_; }
    QPushButton* btnIgnorar() const { return btnIgnorar_; }

    // Closing with "Corrigir" focused and no item selected is refused with a message.
    void done(int Resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CriaComponentes();
    void FormShow();
    void lvCamposDblClick();
    void Fecha(QPushButton* Botao, int Resultado);

    QIcon imagemCampo_;
    QTreeWidget* lvCampos_ = nullptr;
    QPushButton* btnCorrigir_ = nullptr;
    QPushButton* btnIgnorar_ = nullptr;
    QList<TCampoObrigatorio> campos_;
};
