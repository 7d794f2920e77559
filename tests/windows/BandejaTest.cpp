/*
 * Emits the real QSystemTrayIcon's activated signal inside TBandejaSistema and counts Click
 * signals. A left click always counts, and a right click counts only while no menu is set.
 */
#include "windows/uBandeja.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QSystemTrayIcon>

TEST(TBandejaSistema, ARightClickOpensTheMenuOrWithoutOneCountsAsAClick)
{
    TBandejaSistema bandeja;
    // The icon is found as a child object, so the test reaches it without an accessor.
    auto* icone = bandeja.findChild<QSystemTrayIcon*>();
    ASSERT_NE(icone, nullptr);
    int cliques = 0;
    QObject::connect(&bandeja, &TPortaBandeja::Click, [&] { ++cliques; });
    QMenu menu;
    bandeja.DefineMenu(&menu);
    emit icone->activated(QSystemTrayIcon::Trigger);
    emit icone->activated(QSystemTrayIcon::Context);
    EXPECT_EQ(cliques, 1) << "the right click is the menu's";
    bandeja.DefineMenu(nullptr);
    emit icone->activated(QSystemTrayIcon::Context);
    EXPECT_EQ(cliques, 2);
}
