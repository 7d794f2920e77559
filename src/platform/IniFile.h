#pragma once

#include <QString>

#include <stdexcept>

class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// INI file with the semantics of Windows profile files: section and key names are
// compared without regard to letter case, values are trimmed, the first matching
// section and the first matching key win, and a write rewrites the file keeping
// every other line. Each call reads the file afresh; nothing is cached.
// Files are read as UTF-16 or UTF-8 when a byte-order mark says so, otherwise as
// UTF-8 when valid and as Windows-1252 when not; they are written as UTF-8.
class IniFile {
public:
    explicit IniFile(QString fileName);

    // The value, or Default when the file, the section or the key is missing.
    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;

    // Stores the value, creating the file, the section and the key when needed.
    // Raises EIniFileException when the file cannot be written, or when a name or
    // the value holds a line break (it would corrupt the file).
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);

private:
    QString fileName_;
};
