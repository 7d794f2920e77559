/*
 * Tests the probe IsConnectedToNet and the connection decision of SemConexaoInternet against
 * loopback servers. Each fixture test gets a temporary folder with an empty route file and two
 * other paths beside it, passed as the route and interface sources so that no default route is
 * seen and only the probe decides. The probe's address and port come to SemConexaoInternet through
 * a process environment built by Probe. Failures are checked as "Connect - Error no." followed by
 * the QAbstractSocket error number.
 */
#include "app/uFuncoesInternet.h"

#include "platform/DeploymentDefaults.h"

#include "support/TestApplication.h"
#include "support/UnansweredPort.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every probe here goes to 127.0.0.1 only.
namespace {

const QString kLoopback = "127.0.0.1";

// A port of the loopback on which nothing listens.
quint16 ClosedPort()
{
    // The server is destroyed on return, so nothing listens on the port it was given.
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress(kLoopback)));
    return server.serverPort();
}

class InternetCheck : public testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        ASSERT_TRUE(m_folder.isValid());
        // No default route: the probe decides.
        QFile routes(m_folder.filePath("route"));
        ASSERT_TRUE(routes.open(QIODevice::WriteOnly));
        // Only the route file exists, and it is empty; the other two paths name nothing until a
        // test writes them, as AReportedConnectionSkipsTheProbe does.
        m_noRoute = {routes.fileName(), m_folder.filePath("ipv6_route"), m_folder.filePath("net")};
    }

    // SemConexaoInternet reads the probe's target from these two variables.
    QProcessEnvironment Probe(const QString& address, quint16 port) const
    {
        QProcessEnvironment environment;
        environment.insert("TM_PROBE_ADDRESS", address);
        environment.insert("TM_PROBE_PORT", QString::number(port));
        return environment;
    }

    QTemporaryDir m_folder;
    ConnectedStateSources m_noRoute;
};

} // namespace

TEST_F(InternetCheck, ProbeOfAListeningPortSaysConnected)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(kLoopback)));
    // A non-empty start shows that success clears the text rather than leaving it alone.
    QString errorText = "stale";
    IsConnectedToNet(kLoopback, server.serverPort(), 5000, &errorText);
    EXPECT_EQ(errorText, "");
    EXPECT_FALSE(SemConexaoInternet(m_noRoute, Probe(kLoopback, server.serverPort())));
}

TEST_F(InternetCheck, ProbeOfAClosedPortFailsInConnect)
{
    const quint16 port = ClosedPort();
    QString errorText;
    IsConnectedToNet(kLoopback, port, 5000, &errorText);
    EXPECT_EQ(errorText, "Connect - Error no." + QString::number(QAbstractSocket::ConnectionRefusedError));
    EXPECT_TRUE(SemConexaoInternet(m_noRoute, Probe(kLoopback, port)));
}

TEST_F(InternetCheck, ProbeOfAPortThatNeverAnswersGivesUpAtTheBound)
{
    const UnansweredPort port;
    QString errorText;
    // Nothing answers on this port, so only the 300 ms bound ends the attempt and the timeout
    // error is reported.
    IsConnectedToNet(kLoopback, port.Port(), 300, &errorText);
    EXPECT_EQ(errorText, "Connect - Error no." + QString::number(QAbstractSocket::SocketTimeoutError));
}

TEST_F(InternetCheck, UnsetOrMalformedAddressFailsTheProbe)
{
    // An empty string, a host name, an IPv6 address and a five-part address all end as
    // HostNotFoundError.
    for (const char* address : {"", "not-an-address", "::1", "127.0.0.1.5"}) {
        QString errorText;
        IsConnectedToNet(address, 80, 5000, &errorText);
        EXPECT_EQ(errorText, "Connect - Error no." + QString::number(QAbstractSocket::HostNotFoundError)) << address;
    }
    // A build that gives an address is not probed here: tests reach the loopback only.
    if (QByteArray(TM_PROBE_ADDRESS_DEFAULT).trimmed().isEmpty()) {
        // With an empty build default and no probe variables there is no target to reach, so no
        // connection is reported.
        EXPECT_TRUE(SemConexaoInternet(m_noRoute, QProcessEnvironment()));
    }
}

TEST_F(InternetCheck, AReportedConnectionSkipsTheProbe)
{
    QFile routes(m_noRoute.Ipv4Routes);
    ASSERT_TRUE(routes.open(QIODevice::WriteOnly));
    // A default route on eth0 in the kernel route table's format, and flags for eth0, let these
    // files alone report a connection.
    routes.write("Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n"
                 "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n");
    routes.close();
    ASSERT_TRUE(QDir().mkpath(m_noRoute.Interfaces + "/eth0"));
    QFile flags(m_noRoute.Interfaces + "/eth0/flags");
    ASSERT_TRUE(flags.open(QIODevice::WriteOnly));
    flags.write("0x1003\n");
    flags.close();
    // The probe would fail: nothing listens on its port.
    EXPECT_FALSE(SemConexaoInternet(m_noRoute, Probe(kLoopback, ClosedPort())));
}

TEST_F(InternetCheck, ABadProbePortMeansNoConnection)
{
    // Port 0 is no port to probe, so the result is no connection.
    EXPECT_TRUE(SemConexaoInternet(m_noRoute, Probe(kLoopback, 0)));
}

TEST(IsConnectedToNet, WorksWithoutAnErrorText)
{
    EnsureTestApplication();
    // The probe still connects: the server sees it.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(kLoopback)));
    EXPECT_NO_THROW(IsConnectedToNet(kLoopback, server.serverPort(), 5000, nullptr));
    // The connection may already be queued or may arrive a little later, so either counts.
    EXPECT_TRUE(server.hasPendingConnections() || server.waitForNewConnection(5000));

    // Failed steps have nowhere to write and end quietly.
    EXPECT_NO_THROW(IsConnectedToNet("", 80, 100, nullptr));
    EXPECT_NO_THROW(IsConnectedToNet(kLoopback, ClosedPort(), 5000, nullptr));
}
