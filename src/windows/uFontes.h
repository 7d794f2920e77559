#pragma once

#include <QFont>
#include <QStringList>

// Calibri (or its free stand-in Carlito) with a character height of Pixels.
QFont FonteCalibri(int Pixels, bool Negrito = false);
