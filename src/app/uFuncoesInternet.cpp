/*
 * Decides whether the workstation is offline. A system report of a connection is taken as it
 * stands; otherwise a timed TCP connection to the deployment's probe address settles it, and any
 * error text means offline.
 */
#include "app/uFuncoesInternet.h"

#include "platform/DeploymentSettings.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>

namespace {

constexpr int kProbeTimeOut = 5000;
constexpr qsizetype kErrorTextLimit = 255;

void SetError(QString* errorText, const char* step, int code)
{
    if (errorText)
        *errorText = (QString(step) + " - Error no." + QString::number(code)).left(kErrorTextLimit);
}

} // namespace

void IsConnectedToNet(const QString& Host, quint16 Port, int TimeOut, QString* ErrorText)
{
    try {
        if (ErrorText)
            ErrorText->clear();
        QHostAddress address;
        // Only a literal IPv4 address is accepted: a host name or an IPv6 address fails here as
        // host-not-found, with no lookup.
        if (!address.setAddress(Host) || address.protocol() != QAbstractSocket::IPv4Protocol) {
            SetError(ErrorText, "Connect", QAbstractSocket::HostNotFoundError);
            return;
        }
        QTcpSocket socket;
        // Any proxy is bypassed, so the probe tests a direct connection.
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(address, Port);
        // A negative TimeOut is clamped to 0, since Qt reads a negative wait as waiting with no
        // limit.
        if (!socket.waitForConnected(std::max(TimeOut, 0))) {
            SetError(ErrorText, "Connect", socket.error());
            return;
        }
        if (socket.peerAddress().isNull())
            SetError(ErrorText, "GetPeerName", socket.error());
        socket.abort();
    } catch (...) {
        // The error text stays as it was.
    }
}

bool SemConexaoInternet(const ConnectedStateSources& sources, const QProcessEnvironment& environment)
{
    try {
        if (SystemReportsConnection(sources))
            return false;
        const DeploymentSettings settings = DeploymentSettings::Load(environment);
        QString errorText;
        IsConnectedToNet(settings.ProbeAddress, settings.ProbePort, kProbeTimeOut, &errorText);
        // Error text from either step counts as no connection.
        return !errorText.isEmpty();
    } catch (...) {
        return true;
    }
}
