#pragma once

#include <QFileDialog>

// Qt's own file dialog rather than the desktop's, so that it speaks the program's
// language: modal to its owner, in the detail view, with dates and sizes written as
// the program's locale writes them and each column as wide as its contents. Once its
// first folder is read it grows, when it must, to show every column whole.
class TDialogoArquivos : public QFileDialog {
    Q_OBJECT

public:
    TDialogoArquivos(QWidget* Dono, const QString& Titulo);

    // Runs the dialog: the first path chosen, or "" when it is cancelled.
    QString Escolhe();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AjustaLarguras();

    bool pastaLida_ = false;
    bool alargado_ = false;
};
