#pragma once

#include <QString>

#include <stdexcept>

// A scrambled text that is not hexadecimal where it must be.
class EConversaoHexadecimal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Mode 0 scrambles Texto (a random seed, then two upper-case hexadecimal digits per
// character), mode 1 unscrambles a scrambled text, any other mode gives "".
// A text that is blank after trimming gives "" in both modes.
// Unscrambling raises EConversaoHexadecimal on a pair that is not hexadecimal and on
// a text of a seed alone. Scrambling pumps pending events after each character.
QString EmbaralhaTexto(int Modo, const QString& Texto);

// Scrambling with a given seed (0..255); EmbaralhaTexto draws the seed at random.
QString EmbaralhaTextoComSemente(int Semente, const QString& Texto);
