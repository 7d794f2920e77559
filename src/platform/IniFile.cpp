/*
 * Implements IniFile over a list of text lines. Every call loads the file through ReadLines and
 * finds the section and key by a linear, case-insensitive scan. It then either returns the value,
 * or edits the list and writes it back. A section body runs until the next line that opens with a
 * bracket. Writes go through QSaveFile, so the old file is replaced only when the new text is
 * committed.
 */
#include "platform/IniFile.h"

#include "fiscal/common/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

QString DecodeText(const QByteArray& bytes)
{
    // Recognised encoding marks pick the decoder; otherwise strict UTF-8 is tried, and any
    // decoding error falls back to the ANSI code page.
    if (auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding, QStringDecoder::Flag::Stateless);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromStdU16String(AnsiBytesToText(std::string_view(bytes.constData(), bytes.size())));
}

// Larger files are no INI files of ours; reading them whole would only waste memory.
constexpr qint64 MaximumFileSize = 16 * 1024 * 1024;

// The file's lines; none for a missing file. Only regular files of a sane size are
// opened (a FIFO would block the reader for good).
std::optional<QStringList> ReadLines(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return QStringList();
    if (!info.isFile() || info.size() > MaximumFileSize)
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Sized to the file: a read of the largest size would allocate it in full.
    QString text = DecodeText(file.read(std::min(file.size(), MaximumFileSize)));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // For example, "a\r\nb\n" becomes "a\nb\n" and splits into "a", "b" and ""; the trailing empty
    // entry left by the final newline is then dropped.
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section named by a "[name]" line.
std::optional<QStringView> SectionName(QStringView line)
{
    line = line.trimmed();
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    // "[ Main ] x" yields "Main"; without a closing bracket the rest of the line is taken, so
    // "[Main" names Main too.
    return (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
}

struct KeyLine {
    QStringView name;
    QStringView value;
};

std::optional<KeyLine> ParseKey(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    // Split at the first '=', so a value may hold more: "k = a=b" gives name "k" and value "a=b".
    return KeyLine{line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

// Lines [begin, end) of the body of the first section with that name.
struct SectionRange {
    qsizetype begin;
    qsizetype end;
};

std::optional<SectionRange> FindSection(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name || !SameName(*name, section))
            continue;
        qsizetype end = i + 1;
        // Later sections with the same name are never reached.
        while (end < lines.size() && !SectionName(lines[end]))
            ++end;
        return SectionRange{i + 1, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> FindKey(const QStringList& lines, SectionRange range, const QString& ident)
{
    for (qsizetype i = range.begin; i < range.end; ++i) {
        const auto key = ParseKey(lines[i]);
        if (key && SameName(key->name, ident))
            return i;
    }
    return std::nullopt;
}

bool HoldsLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

}  // namespace

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {}

QString IniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const
{
    // An unreadable file is treated like an empty one, so the caller gets Default.
    const QStringList lines = ReadLines(fileName_).value_or(QStringList());
    const auto range = FindSection(lines, Section);
    if (!range)
        return Default;
    const auto index = FindKey(lines, *range, Ident);
    if (!index)
        return Default;
    return ParseKey(lines[*index])->value.toString();
}

void IniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    // An '=' in the key would move the split point, and a ']' would cut the section name short on
    // reading.
    if (HoldsLineBreak(Section) || HoldsLineBreak(Ident) || HoldsLineBreak(Value) || Ident.contains(u'=') ||
        Section.contains(u']'))
        throw EIniFileException("Nome ou valor inválido para o arquivo " + fileName_.toStdString());

    const QString failure = "Não foi possível gravar o arquivo " + fileName_;
    auto read = ReadLines(fileName_);
    if (!read)
        throw EIniFileException(failure.toStdString());
    QStringList& lines = *read;
    const QString keyLine = Ident + u'=' + Value;
    if (const auto range = FindSection(lines, Section)) {
        if (const auto index = FindKey(lines, *range, Ident)) {
            lines[*index] = keyLine;
        } else {
            qsizetype insertAt = range->end;
            while (insertAt > range->begin && lines[insertAt - 1].trimmed().isEmpty())
                --insertAt;
            lines.insert(insertAt, keyLine);
        }
    } else {
        if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
            lines.append(QString());
        lines.append(u'[' + Section + u']');
        lines.append(keyLine);
    }

    QSaveFile file(fileName_);
    if (file.open(QIODevice::WriteOnly)) {
        // Lines are joined with LF and end with one, so CR or CRLF files are rewritten with LF.
        file.write((lines.join(u'\n') + u'\n').toUtf8());
        if (file.commit())
            return;
    }
    // Open and commit failures raise the same message; an uncommitted save leaves the old file as
    // it was.
    throw EIniFileException(failure.toStdString());
}
