/*
 * Exercises DeploymentSettings::Load, CheckMail and ScrambleKey with environments built in memory.
 * Load takes each TM_ variable when it is set and not empty, trims the text ones and parses the
 * ports, and keeps the build-time defaults otherwise. A bad port raises a PlatformException whose
 * message starts with the variable's name, and CheckMail raises one that names every missing mail
 * setting.
 */
#include "platform/DeploymentSettings.h"

#include "platform/DeploymentDefaults.h"
#include "platform/PlatformException.h"

#include <gtest/gtest.h>

namespace {

// Builds an environment holding only the given variables, so Load never sees the variables of the
// process running the test.
QProcessEnvironment Environment(std::initializer_list<std::pair<QString, QString>> values)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : values)
        environment.insert(name, value);
    return environment;
}

} // namespace

TEST(DeploymentSettings, EnvironmentOverridesTheBuildDefaults)
{
    const auto s = DeploymentSettings::Load(Environment({{"TM_MAIL_HOST", "mail.example.test"},
                                                          {"TM_MAIL_DOMAIN", " example.test "},
                                                          {"TM_MAIL_PORT", "2525"},
                                                          {"TM_MAIL_CA_FILE", "/etc/test-ca.crt"},
                                                          {"TM_PROBE_ADDRESS", "127.0.0.1"},
                                                          {"TM_PROBE_PORT", "8080"}}));
    EXPECT_EQ(s.MailHost, "mail.example.test");
    // The blanks around TM_MAIL_DOMAIN are dropped.
    EXPECT_EQ(s.MailDomain, "example.test");
    EXPECT_EQ(s.MailPort, 2525);
    EXPECT_EQ(s.MailCaFile, "/etc/test-ca.crt");
    EXPECT_EQ(s.ProbeAddress, "127.0.0.1");
    EXPECT_EQ(s.ProbePort, 8080);
}

TEST(DeploymentSettings, UnsetOrEmptyVariablesKeepTheDefaults)
{
    const auto s = DeploymentSettings::Load(Environment({{"TM_MAIL_HOST", ""}, {"TM_MAIL_PORT", ""}}));
    EXPECT_EQ(s.MailHost, QString(TM_MAIL_HOST_DEFAULT).trimmed());
    EXPECT_EQ(s.MailDomain, QString(TM_MAIL_DOMAIN_DEFAULT).trimmed());
    EXPECT_EQ(s.ProbeAddress, QString(TM_PROBE_ADDRESS_DEFAULT).trimmed());
    // An empty TM_MAIL_PORT counts as unset, so the port stays at 587; the probe port, not given
    // at all, stays at 80.
    EXPECT_EQ(s.MailPort, 587);
    EXPECT_EQ(s.ProbePort, 80);
    EXPECT_TRUE(s.MailCaFile.isEmpty());
}

TEST(DeploymentSettings, ABadPortNamesItsVariable)
{
    // Letters, zero, a value past 65535, a sign and trailing characters are each refused, for both
    // port variables.
    for (const char* bad : {"abc", "0", "65536", "-1", "25x"}) {
        for (const char* name : {"TM_MAIL_PORT", "TM_PROBE_PORT"}) {
            try {
                DeploymentSettings::Load(Environment({{name, bad}}));
                ADD_FAILURE() << name << "=" << bad << " was taken";
            } catch (const PlatformException& e) {
                EXPECT_TRUE(e.Message().startsWith(name)) << e.what();
            }
        }
    }
}

TEST(DeploymentSettings, CheckMailNamesEveryMissingSetting)
{
    // A default-built DeploymentSettings has neither host nor domain, and a single check reports
    // both names at once rather than stopping at the first.
    DeploymentSettings s;
    try {
        s.CheckMail();
        ADD_FAILURE() << "no mail setting given, yet accepted";
    } catch (const PlatformException& e) {
        EXPECT_TRUE(e.Message().contains("TM_MAIL_HOST")) << e.what();
        EXPECT_TRUE(e.Message().contains("TM_MAIL_DOMAIN")) << e.what();
    }
    s.MailHost = "127.0.0.1";
    s.MailDomain = "example.test";
    EXPECT_NO_THROW(s.CheckMail());
}

TEST(DeploymentSettings, ScrambleKeyComesFromTheBuildUnlessTheEnvironmentGivesOne)
{
    EXPECT_EQ(DeploymentSettings::ScrambleKey(Environment({})), QString(TM_SCRAMBLE_KEY_DEFAULT));
    EXPECT_EQ(DeploymentSettings::ScrambleKey(Environment({{"TM_SCRAMBLE_KEY", ""}})), QString(TM_SCRAMBLE_KEY_DEFAULT));
    // Unlike the other text settings, the key keeps its surrounding and inner blanks.
    EXPECT_EQ(DeploymentSettings::ScrambleKey(Environment({{"TM_SCRAMBLE_KEY", " K 1 "}})), " K 1 ");
}
