#pragma once

#include <QListView>

class TRegistroAtividade;

// The record-per-panel grid of the activity list: one 460x39 panel per row, five rows
// visible, the current row of the list kept in step with the grid's both ways.
class TGradeAtividade : public QListView {
    Q_OBJECT

public:
    TGradeAtividade(TRegistroAtividade& Registro, QWidget* parent);

signals:
    // A click on the picture, the title or the message of a row's panel.
    void PainelClicado(int Linha);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void MostraAtual(int linha);

    TRegistroAtividade& registro_;
};
