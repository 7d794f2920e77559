#pragma once

#include "windows/uFrmPadrao.h"

#include <QDateTime>
#include <QString>

class QLabel;

// The About labels of a release text VV_DDMMYYYY_HHMM: "VV/YYYY" and
// "DD/MM/YYYY HH:MM". A shorter text gives shorter labels.
QString TextoVersao(const QString& VersaoCompleta);
QString TextoAtualizacao(const QString& VersaoCompleta);
// The date and time of a file as "dd/MM/yyyy hh:mm"; "" for an invalid time.
QString TextoCompilacao(const QDateTime& Momento);

// The About window: the running version, the date of its release and the date and
// time of the program file.
class TfrmVersao : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmVersao(QWidget* parent = nullptr);

private:
    void CriaComponentes();
    void FormCreate();

    QLabel* lblVersao = nullptr;
    QLabel* lblAtualizacao = nullptr;
    QLabel* lblCompilacao = nullptr;
};
