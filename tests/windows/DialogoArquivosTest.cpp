/*
 * Tests TDialogoArquivos with the translations installed. A temporary folder holds a subfolder and
 * a 1536-byte file with a fixed modification time. The test waits until the detail view fills in,
 * then checks the Portuguese type, date and size texts and that the columns fit. Texto and
 * ColunasCabem read the dialog's child named "treeView".
 */
#include "windows/uDialogoArquivos.h"
#include "windows/uTraducoes.h"

#include "app/SuporteTestes.h"
#include "support/EsperaAte.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// Column order of the detail view as the test reads it.
enum { ColunaNome, ColunaTamanho, ColunaTipo, ColunaData };

// The text a row of the dialog's detail view shows in a column; "" while the row is not there.
QString Texto(const QTreeView& vista, const QString& nome, int coluna)
{
    // Scans the rows under the view's root for the name in column 0, then reads the asked column
    // of that row.
    const QAbstractItemModel& modelo = *vista.model();
    for (int linha = 0; linha < modelo.rowCount(vista.rootIndex()); ++linha)
        if (modelo.index(linha, ColunaNome, vista.rootIndex()).data().toString() == nome)
            return modelo.index(linha, coluna, vista.rootIndex()).data().toString();
    return {};
}

// Whether every column shows its header and rows whole, side by side in the view.
bool ColunasCabem(const QTreeView& vista)
{
    // sizeHintForColumn is reached through the base class reference, where it is public.
    const QAbstractItemView& linhas = vista;
    const QHeaderView& cabecalho = *vista.header();
    int largura = 0;
    for (int coluna = 0; coluna < cabecalho.count(); ++coluna) {
        // A column fails when it is narrower than its widest row or its header; the summed widths
        // must then fit the viewport.
        if (cabecalho.sectionSize(coluna) < std::max(linhas.sizeHintForColumn(coluna), cabecalho.sectionSizeHint(coluna)))
            return false;
        largura += cabecalho.sectionSize(coluna);
    }
    return largura <= vista.viewport()->width();
}

}  // namespace

TEST(TDialogoArquivos, WritesTypesDatesAndSizesInPortugueseInColumnsThatFitWhenItOpens)
{
    InstalaTraducoes();
    QTemporaryDir pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir("notas"));
    const QString nomeLongo = "configuracao-empresa-matriz.txt";
    // 1536 bytes is 1.5 KiB, expected as "1,50 KiB" with a decimal comma.
    GravaArquivo(pasta.filePath(nomeLongo), QByteArray(1536, 'x'));
    QFile arquivo(pasta.filePath(nomeLongo));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    ASSERT_TRUE(arquivo.setFileTime(QDateTime(QDate(2024, 12, 5), QTime(14, 30)), QFileDevice::FileModificationTime));
    arquivo.close();

    TDialogoArquivos dialogo(nullptr, "Informe o arquivo de configuração");
    EXPECT_TRUE(dialogo.testOption(QFileDialog::DontUseNativeDialog)) << "Qt's own, translated";
    EXPECT_EQ(dialogo.windowModality(), Qt::WindowModal);
    dialogo.setDirectory(pasta.path());
    dialogo.show();
    const auto* vista = dialogo.findChild<QTreeView*>("treeView");
    ASSERT_NE(vista, nullptr);
    // Rows fill in after show, so the test waits for the date text before reading any column.
    ASSERT_TRUE(EsperaAte([&] { return !Texto(*vista, nomeLongo, ColunaData).isEmpty(); }));

    EXPECT_EQ(Texto(*vista, "notas", ColunaTipo), "Pasta");
    EXPECT_NE(Texto(*vista, nomeLongo, ColunaTipo), "plain text document");
    EXPECT_EQ(Texto(*vista, nomeLongo, ColunaData), "05/12/2024 14:30");
    EXPECT_EQ(Texto(*vista, nomeLongo, ColunaTamanho), "1,50 KiB");
    EXPECT_TRUE(EsperaAte([&] { return ColunasCabem(*vista); })) << "no column cut at the opening size";
    dialogo.grab().save(QStringLiteral(TM_TEST_BINARY_DIR) + "/dialogo-arquivos-offscreen.png");
}
