#pragma once

#include "app/uRegistroAtividade.h"

#include <QImage>

#include <array>

// The 20x20 pictures of the activity kinds: 0 success, 1 warning, 2 error.
const std::array<QImage, 3>& ImagensAtividade();

// The picture of a kind; a kind out of the list shows the error picture.
const QImage& ImagemAtividade(TTipoAtividade Tipo);
