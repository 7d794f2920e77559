#pragma once

#include <QDateTime>

#include <chrono>
#include <filesystem>
#include <functional>

// The time as the cycle and the dispatch read it; tests give a clock of their own.
using TRelogio = std::function<std::chrono::system_clock::time_point()>;

// A moment of the clock as the local date and time of the log and the messages.
inline QDateTime DataHoraLocal(std::chrono::system_clock::time_point Momento)
{
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(Momento.time_since_epoch()).count());
}

// A moment of the clock as the file system dates files.
inline std::filesystem::file_time_type HoraArquivo(std::chrono::system_clock::time_point Momento)
{
    return std::chrono::file_clock::from_sys(Momento);
}
