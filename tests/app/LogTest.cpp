/*
 * Exercises the month log: TArquivoLog::AcrescentaLinhaLog appends each line, ended by CR LF and
 * written as UTF-8, to the file that NomeArquivoLog names after the line's own month, inside the
 * program folder of a TPastaComumTemporaria. A dated line gets a "dd/MM/yyyy hh:mm: " prefix; an
 * undated line is written bare. Building the log creates its folder, and an append creates the
 * folder again when it has gone. A failed append loses its line without throwing, and the same
 * object keeps writing later lines.
 */
#include "app/uFuncoesLog.h"

#include "app/SuporteTestes.h"

#include <gtest/gtest.h>

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Arguments run day, month, year, the order the log's dates use; the seconds default to zero.
QDateTime Momento(int dia, int mes, int ano, int hora, int minuto, int segundo = 0)
{
    return QDateTime(QDate(ano, mes, dia), QTime(hora, minuto, segundo));
}

}  // namespace

TEST(AcrescentaLinhaLog, LinesGoToTheMonthsFileWithOrWithoutTheDateAndTime)
{
    TPastaComumTemporaria pasta;
    const TArquivoLog log(pasta.PastaPrograma());
    // At 10:05:59 the prefix reads 10:05, so the seconds are cut off rather than rounded up.
    log.AcrescentaLinhaLog("x", true, Momento(15, 4, 2024, 10, 5, 59));
    // An empty undated line leaves only the CR LF, which is the blank line in the expected text.
    log.AcrescentaLinhaLog("", false, Momento(15, 4, 2024, 10, 6));
    // This line is dated 9 April, before the lines above, yet it still lands after them: lines
    // follow the order of the calls, not the order of their dates.
    log.AcrescentaLinhaLog(QString::fromUtf8("*** TÉRMINO DA VERIFICAÇÃO ***"), true, Momento(9, 4, 2024, 0, 0));
    EXPECT_EQ(ConteudoArquivo(pasta.PastaPrograma() + "/Cl-04-2024.log"),
              QString::fromUtf8("15/04/2024 10:05: x\r\n\r\n09/04/2024 00:00: *** TÉRMINO DA VERIFICAÇÃO ***\r\n").toUtf8());
}

TEST(AcrescentaLinhaLog, ALineAtTheTurnOfTheMonthGoesToTheFileOfItsOwnDate)
{
    TPastaComumTemporaria pasta;
    const TArquivoLog log(pasta.PastaPrograma());
    // Each pair straddles a month or a year boundary by one second, and each line goes to the file
    // for the month of the moment passed in.
    log.AcrescentaLinhaLog("abril", true, Momento(30, 4, 2024, 23, 59, 59));
    log.AcrescentaLinhaLog("maio", true, Momento(1, 5, 2024, 0, 0, 0));
    log.AcrescentaLinhaLog("dezembro", true, Momento(31, 12, 2024, 23, 59, 59));
    log.AcrescentaLinhaLog("janeiro", true, Momento(1, 1, 2025, 0, 0));
    EXPECT_EQ(ConteudoArquivo(pasta.PastaPrograma() + "/Cl-04-2024.log"), "30/04/2024 23:59: abril\r\n");
    EXPECT_EQ(ConteudoArquivo(pasta.PastaPrograma() + "/Cl-05-2024.log"), "01/05/2024 00:00: maio\r\n");
    EXPECT_EQ(ConteudoArquivo(pasta.PastaPrograma() + "/Cl-12-2024.log"), "31/12/2024 23:59: dezembro\r\n");
    EXPECT_EQ(ConteudoArquivo(pasta.PastaPrograma() + "/Cl-01-2025.log"), "01/01/2025 00:00: janeiro\r\n");
}

TEST(AcrescentaLinhaLog, ALogThatCannotBeWrittenLosesTheLineSilently)
{
    TPastaComumTemporaria pasta;
    const TArquivoLog log(pasta.PastaPrograma());
    // The month's file is a folder: it cannot be opened for writing.
    ASSERT_TRUE(QDir().mkpath(pasta.PastaPrograma() + "/Cl-06-2024.log"));
    EXPECT_NO_THROW(log.AcrescentaLinhaLog("perdida", true, Momento(1, 6, 2024, 8, 0)));
    log.AcrescentaLinhaLog("julho", false, Momento(1, 7, 2024, 8, 0));
    EXPECT_EQ(ConteudoArquivo(pasta.PastaPrograma() + "/Cl-07-2024.log"), "julho\r\n") << "the next line is written";

    // The program folder cannot be created at all.
    GravaArquivo(pasta.Raiz() + "/arquivo", "");
    const QDateTime junho = Momento(1, 6, 2024, 8, 0);
    // The folder cannot be made because one component of its path is a regular file. The object is
    // built inside EXPECT_NO_THROW, so the check covers construction as well as the append.
    EXPECT_NO_THROW(TArquivoLog(pasta.Raiz() + "/arquivo/pasta").AcrescentaLinhaLog("perdida", true, junho))
        << "nor can its folder be made";
}

TEST(AcrescentaLinhaLog, OnlyARegularFileIsWritten)
{
    // Opening a FIFO for writing would wait for a reader for good; here one reads, so a
    // line written into it shows instead of hanging the test.
    TPastaComumTemporaria pasta;
    const TArquivoLog log(pasta.PastaPrograma());
    const QByteArray fifo = (pasta.PastaPrograma() + "/Cl-08-2024.log").toLocal8Bit();
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Opened non-blocking, so this open returns at once even though no writer exists yet. With
    // this reader present, opening the FIFO for writing would not block either.
    const int leitor = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leitor, 0);
    log.AcrescentaLinhaLog("perdida", true, Momento(1, 8, 2024, 8, 0));
    char byte;
    // read gives 0 at end of file, or -1 when nothing is pending; either way, no byte reached the
    // FIFO.
    EXPECT_LE(::read(leitor, &byte, 1), 0) << "nothing goes into the FIFO";
    ::close(leitor);
}

TEST(AcrescentaLinhaLog, TheFolderIsMadeWithTheLogAndAgainOnlyWhenItIsGone)
{
    TPastaComumTemporaria pasta;
    const TArquivoLog log(pasta.PastaPrograma());
    // The constructor alone creates the folder, before any line is written.
    EXPECT_TRUE(QDir(pasta.PastaPrograma()).exists());

    // Removes the tree under the root that contains the program folder, so the append below has to
    // create that folder again.
    ASSERT_TRUE(QDir(pasta.Raiz() + "/Tamarel Zizadidezuv").removeRecursively());
    log.AcrescentaLinhaLog("de volta", false, Momento(1, 9, 2024, 8, 0));
    EXPECT_EQ(ConteudoArquivo(pasta.PastaPrograma() + "/Cl-09-2024.log"), "de volta\r\n");
}

TEST(AcrescentaLinhaLog, NamesTheFileAfterTheMonthAndYear)
{
    EXPECT_EQ(NomeArquivoLog(Momento(1, 4, 2024, 0, 0)), "Cl-04-2024.log");
    // The year is zero-padded to four digits.
    EXPECT_EQ(NomeArquivoLog(Momento(31, 12, 999, 0, 0)), "Cl-12-0999.log");
}
