#pragma once

#include <QString>

// The characters "0" to "9" of Texto, in their order.
QString ExtraiDigitos(const QString& Texto);
