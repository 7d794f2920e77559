/*
 * Checks SystemReportsConnection against fake route tables and interface flag files built in a
 * temporary folder. The fixture makes a net folder with one subfolder per interface, each holding
 * a flags file, and points a ConnectedStateSources at that folder and at route and ipv6_route
 * files that each test writes itself. Each parameter case pairs IPv4 and IPv6 route lines with the
 * expected answer, and a separate test covers sources that are absent.
 */
#include "platform/ConnectedState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Prepended to each case's IPv4 text, because the cases hold only the route lines that sit under
// the heading.
constexpr const char* kIpv4Heading =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// One parameter: a name for the generated test, the text of both route files and the expected
// result; an empty text leaves that file present but empty.
struct Case {
    const char* name;
    const char* ipv4;  // route lines under the heading
    const char* ipv6;
    bool connected;
};

// eth0 is up, down0 is down, lo is the loopback (up).
const Case kCases[] = {
    {"Ipv4DefaultRouteThroughAnInterfaceUp",
     "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", true},
    {"Ipv4RouteToOneNetworkOnly", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", "", false},
    {"Ipv4DefaultRouteNotUp", "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},
    {"Ipv4DefaultRouteThroughAnInterfaceDown",
     "down0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},
    {"Ipv4DefaultRouteThroughTheLoopback", "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", "",
     false},
    {"Ipv4DefaultRouteThroughAnUnknownInterface",
     "ghost\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},
    {"Ipv6DefaultRouteThroughAnInterfaceUp", "",
     "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
     "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n",
     true},
    {"Ipv6RejectRouteOnTheLoopback", "",
     "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
     "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n",
     false},
    {"Ipv6RouteToOnePrefixOnly", "",
     "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
     "00000000000000000000000000000000 00000100 00000002 00000000 00000001     eth0\n",
     false},
    {"Ipv6DefaultRouteThroughAnInterfaceDown", "",
     "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
     "fd000000000000000000000000000001 00000400 00000002 00000000 00000003    down0\n",
     false},
    {"GarbageLines", "eth0 00000000\n\n\tnonsense\n", "00 eth0\n", false},
};

// Lets GoogleTest print a failing parameter by its case name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class ConnectedState : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // Only these three interfaces get folders, so a route through any other name, such as
        // ghost, finds no flags file.
        for (const auto& [name, flags] : {std::pair{"eth0", "0x1003"}, {"down0", "0x1002"}, {"lo", "0x9"}}) {
            ASSERT_TRUE(QDir(m_folder.path()).mkpath(QString("net/") + name));
            Write(QString("net/") + name + "/flags", QByteArray(flags) + "\n");
        }
        // The route files are not written here, so a test that writes none sees both of them
        // missing.
        m_sources = {m_folder.filePath("route"), m_folder.filePath("ipv6_route"), m_folder.filePath("net")};
    }

    void Write(const QString& name, const QByteArray& text)
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_folder;
    ConnectedStateSources m_sources;
};

} // namespace

TEST_P(ConnectedState, ReadsTheDefaultRoutes)
{
    Write("route", QByteArray(kIpv4Heading) + GetParam().ipv4);
    Write("ipv6_route", GetParam().ipv6);
    EXPECT_EQ(SystemReportsConnection(m_sources), GetParam().connected);
}

// The lambda names each generated test after its case, so the case names must stay valid
// GoogleTest names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Routes, ConnectedState, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectedState, MissingSourcesMeanNoConnection)
{
    // Right after SetUp neither route file exists, and the answer must be false rather than an
    // error.
    EXPECT_FALSE(SystemReportsConnection(m_sources));
    Write("route", QByteArray(kIpv4Heading) + kCases[0].ipv4);
    // The default route of the first case, through an interface that is up, no longer counts once
    // the interface folder cannot be found.
    m_sources.Interfaces = m_folder.filePath("absent");
    EXPECT_FALSE(SystemReportsConnection(m_sources));
}
