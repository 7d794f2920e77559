/*
 * Decides whether the system has a usable default route by reading the kernel's route tables and
 * interface flags as text. A route line counts when its destination and mask (IPv4), or its
 * destination and prefix length (IPv6), are all zeros. Its flags must have RTF_UP without
 * RTF_REJECT, and its interface must have IFF_UP without IFF_LOOPBACK. IPv4 is checked first, and
 * the first matching line settles the answer.
 */
#include "platform/ConnectedState.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr uint kRouteUp = 0x0001;      // RTF_UP
constexpr uint kRouteReject = 0x0200;  // RTF_REJECT
constexpr uint kInterfaceUp = 0x1;     // IFF_UP
constexpr uint kLoopback = 0x8;        // IFF_LOOPBACK

QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

uint Hex(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 16);
    // Unparsable text yields 0, meaning no flags, so a malformed field rejects its route.
    return ok ? value : 0;
}

bool IsZero(const QString& hex)
{
    // "00000000" and "00" pass; an empty field does not.
    return !hex.isEmpty() && hex.count(u'0') == hex.size();
}

bool RouteUsable(uint flags)
{
    return (flags & kRouteUp) && !(flags & kRouteReject);
}

bool InterfaceUp(const ConnectedStateSources& sources, const QString& name)
{
    // A name with a slash would point the path outside its own entry under Interfaces.
    if (name.isEmpty() || name.contains(u'/'))
        return false;
    const QStringList lines = Lines(sources.Interfaces + "/" + name + "/flags");
    const uint flags = lines.isEmpty() ? 0 : Hex(lines.first());
    return (flags & kInterfaceUp) && !(flags & kLoopback);
}

QStringList Fields(const QString& line)
{
    static const QRegularExpression blanks("\\s+");
    return line.split(blanks, Qt::SkipEmptyParts);
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ..., after a heading line.
bool Ipv4DefaultRoute(const ConnectedStateSources& sources)
{
    const QStringList lines = Lines(sources.Ipv4Routes);
    // Starts at 1 to skip the heading line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = Fields(lines[i]);
        // For example, flags "0003" hold RTF_UP without RTF_REJECT, so the route qualifies when
        // its interface is up.
        if (f.size() >= 8 && IsZero(f[1]) && IsZero(f[7]) && RouteUsable(Hex(f[3])) && InterfaceUp(sources, f[0]))
            return true;
    }
    return false;
}

// Destination PrefixLength Source SourcePrefixLength NextHop Metric RefCnt Use Flags Iface.
bool Ipv6DefaultRoute(const ConnectedStateSources& sources)
{
    // This table has no heading, so every line is examined.
    for (const QString& line : Lines(sources.Ipv6Routes)) {
        const QStringList f = Fields(line);
        if (f.size() >= 10 && IsZero(f[0]) && IsZero(f[1]) && RouteUsable(Hex(f[8])) && InterfaceUp(sources, f[9]))
            return true;
    }
    return false;
}

} // namespace

bool SystemReportsConnection(const ConnectedStateSources& sources)
{
    return Ipv4DefaultRoute(sources) || Ipv6DefaultRoute(sources);
}
