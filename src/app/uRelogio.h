#pragma once

#include <QDateTime>

#include <chrono>
#include <filesystem>
#include <functional>

using TMomento = std::chrono::system_clock::time_point;

// The time as the cycle and the dispatch read it; tests give a clock of their own.
using TRelogio = std::function<TMomento()>;

// Whether Agora falls less than Prazo after Momento; a clock set back before
// Momento ends the span too.
inline bool DentroDoPrazo(TMomento Momento, std::chrono::system_clock::duration Prazo, TMomento Agora)
{
    return Agora >= Momento && Agora - Momento < Prazo;
}

// A moment of the clock as the local date and time of the log and the messages.
inline QDateTime DataHoraLocal(TMomento Momento)
{
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(Momento.time_since_epoch()).count());
}

// A moment of the clock as the file system dates files.
inline std::filesystem::file_time_type HoraArquivo(TMomento Momento)
{
    return std::chrono::file_clock::from_sys(Momento);
}
