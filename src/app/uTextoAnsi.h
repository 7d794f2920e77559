#pragma once

#include "fiscal/common/CodePage.h"

#include <QString>

#include <cstddef>
#include <string>

// Text of at most Capacidade characters held in the workstation's 8-bit code page:
// a longer text is cut, and a character the code page lacks becomes "?".
template <std::size_t Capacidade>
class TTextoAnsi {
public:
    static constexpr std::size_t Capacity = Capacidade;

    void Atribui(const QString& texto)
    {
        bytes_ = TextToAnsiBytes(texto.toStdU16String());
        if (bytes_.size() > Capacidade)
            bytes_.resize(Capacidade);
    }

    QString Texto() const { return QString::fromStdU16String(AnsiBytesToText(bytes_)); }

private:
    std::string bytes_;
};
