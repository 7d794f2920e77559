#pragma once

#include <QPixmap>
#include <QString>

// A picture of the program's resources by file name (as in resources/imagens);
// a null picture when it is missing.
QPixmap ImagemRecurso(const QString& Nome);
