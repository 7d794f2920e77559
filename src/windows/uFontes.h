#pragma once

#include <QFont>

// Calibri (or its metric-compatible stand-in Carlito) with a character height of Pixels.
QFont FonteCalibri(int Pixels, bool Negrito = false);

// Tahoma with a character height of Pixels: the free Tahoma of the Wine fonts,
// loaded into the program on first use, else DejaVu Sans.
QFont FonteTahoma(int Pixels, bool Negrito = false);
