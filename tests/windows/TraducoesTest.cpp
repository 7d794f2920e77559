/*
 * Checks that InstalaTraducoes succeeds on both of two calls and makes Qt's standard dialog
 * buttons read in Brazilian Portuguese. The test is skipped where Qt's pt_BR translation file is
 * absent.
 */
#include "windows/uTraducoes.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>

TEST(InstalaTraducoes, QtsOwnButtonsSpeakPortuguese)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pt_BR.qm"))
        GTEST_SKIP() << "Qt's translations are not installed";
    ASSERT_TRUE(InstalaTraducoes());
    EXPECT_TRUE(InstalaTraducoes()) << "once is enough";
    QDialogButtonBox botoes(QDialogButtonBox::Cancel | QDialogButtonBox::Open | QDialogButtonBox::Yes);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text(), "Cancelar");
    EXPECT_EQ(botoes.button(QDialogButtonBox::Open)->text(), "Abrir");
    EXPECT_EQ(botoes.button(QDialogButtonBox::Yes)->text(), "&Sim");
}
