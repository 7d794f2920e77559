#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// A blank required field of a window and the text that describes it.
struct TCampoObrigatorio {
    QString Texto;
    QPointer<QWidget> Controle;
};

// True for a required edit field whose text is blank.
bool CampoObrigatorioVazio(const QWidget* Control);

// The required-field description of an edit field; "" for any other control.
QString DescricaoCampoObrigatorio(const QWidget* Control);

// The blank required fields of a window in the window's tab order, each with its
// description; fields on a disabled tab page are left out.
QList<TCampoObrigatorio> ListaCamposObrigatorios(QWidget* Form);

// True when no required field of the window is blank. Otherwise lists them in the
// required-field dialog, puts the focus on the one the user picks ("Corrigir") and
// returns false.
bool ValidaCamposObrigatorios(QWidget* Form);
