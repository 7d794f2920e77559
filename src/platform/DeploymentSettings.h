#pragma once

#include <QProcessEnvironment>
#include <QString>

// The values a deployment gives: the provider's mail server, the address
// the internet probe connects to and the key of the scrambled account values. Build defaults come from the CMake cache;
// non-empty environment variables of the same names override them.
struct DeploymentSettings {
    static constexpr quint16 DefaultMailPort = 587;
    static constexpr quint16 DefaultProbePort = 80;

    QString MailHost;    // TM_MAIL_HOST
    QString MailDomain;  // TM_MAIL_DOMAIN
    quint16 MailPort = DefaultMailPort;  // TM_MAIL_PORT
    QString MailCaFile;  // TM_MAIL_CA_FILE: a CA trusted besides the system's
    QString ProbeAddress;  // TM_PROBE_ADDRESS: IPv4, dotted decimal
    quint16 ProbePort = DefaultProbePort;  // TM_PROBE_PORT

    // Raises PlatformException naming the variable when a port is no number from 1 to 65535.
    static DeploymentSettings Load(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // TM_SCRAMBLE_KEY: the key of the scrambled account values, never empty.
    static QString ScrambleKey(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // Raises PlatformException naming every mail setting that is missing.
    void CheckMail() const;
};
