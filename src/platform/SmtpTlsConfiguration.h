#pragma once

#include <QSslConfiguration>
#include <QString>

// The TLS configuration of mail connections: TLS 1.2 or later, the peer
// verified against the system's CA certificates and those of caFile (a PEM
// file; none when empty). The certificates are read once per process and
// again only when caFile names another file or the file changes. A caFile
// without any certificate raises SmtpException.
QSslConfiguration SmtpTlsConfiguration(const QString& caFile);
