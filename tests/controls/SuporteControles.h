#pragma once

#include "support/Teclado.h"
#include "support/EsperaAte.h"

#include <QCoreApplication>

