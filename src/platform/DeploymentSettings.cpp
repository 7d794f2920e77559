/*
 * Builds the deployment settings from environment variables, falling back to build defaults or
 * fixed port numbers. Text settings are trimmed, and a value that is empty after trimming counts
 * as unset. Ports are parsed strictly and raise PlatformException. Load does not require the mail
 * host or domain; CheckMail does.
 */
#include "platform/DeploymentSettings.h"

#include "platform/DeploymentDefaults.h"
#include "platform/PlatformException.h"

#include <QStringList>

namespace {

QString Value(const QProcessEnvironment& environment, const QString& name, const char* buildDefault)
{
    const QString value = environment.value(name).trimmed();
    // The build default is trimmed too.
    return value.isEmpty() ? QString::fromUtf8(buildDefault).trimmed() : value;
}

quint16 Port(const QProcessEnvironment& environment, const QString& name, quint16 fallback)
{
    const QString text = environment.value(name);
    // Only an unset or empty variable falls back; blanks alone trim to nothing, fail to parse and
    // raise.
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    // For example, "0" and "70000" raise, while " 587 " gives 587.
    if (!ok || port == 0 || port > 65535)
        throw PlatformException(name + " is not a port number: " + text);
    return quint16(port);
}

} // namespace

DeploymentSettings DeploymentSettings::Load(const QProcessEnvironment& environment)
{
    DeploymentSettings s;
    s.MailHost = Value(environment, "TM_MAIL_HOST", TM_MAIL_HOST_DEFAULT);
    s.MailDomain = Value(environment, "TM_MAIL_DOMAIN", TM_MAIL_DOMAIN_DEFAULT);
    s.MailPort = Port(environment, "TM_MAIL_PORT", DefaultMailPort);
    // Taken as given: neither trimmed nor defaulted.
    s.MailCaFile = environment.value("TM_MAIL_CA_FILE");
    s.ProbeAddress = Value(environment, "TM_PROBE_ADDRESS", TM_PROBE_ADDRESS_DEFAULT);
    s.ProbePort = Port(environment, "TM_PROBE_PORT", DefaultProbePort);
    return s;
}

QString DeploymentSettings::ScrambleKey(const QProcessEnvironment& environment)
{
    // Blanks belong to the key: no trimming here.
    const QString key = environment.value("TM_SCRAMBLE_KEY");
    return key.isEmpty() ? QString::fromUtf8(TM_SCRAMBLE_KEY_DEFAULT) : key;
}

void DeploymentSettings::CheckMail() const
{
    QStringList missing;
    if (MailHost.isEmpty())
        missing << "TM_MAIL_HOST";
    if (MailDomain.isEmpty())
        missing << "TM_MAIL_DOMAIN";
    // Both names are reported at once, e.g. "Mail setting not given: TM_MAIL_HOST,
    // TM_MAIL_DOMAIN".
    if (!missing.isEmpty())
        throw PlatformException("Mail setting not given: " + missing.join(", "));
}
