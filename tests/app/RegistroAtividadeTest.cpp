/*
 * Tests the activity grid model TRegistroAtividade held by TdmPrincipal. A new row is inserted
 * before the current row and becomes current, so while the current row is at the top, the newest
 * row shows first. Deleting by origin drops those rows and makes the first row current. Titles and
 * messages are cut to 250 characters, and Atual is -1 when there are no rows.
 */
#include "app/udmPrincipal.h"

#include <gtest/gtest.h>

namespace {

class RegistroAtividadeTest : public ::testing::Test {
protected:
    void Adiciona(const QString& titulo, int origem, TTipoAtividade tipo = TTipoAtividade::tpSuccess)
    {
        // The message is derived from the title, so Mensagem can be checked against it.
        dm_.AdicionaRegistroAtividade(tipo, titulo, "mensagem " + titulo, origem);
    }

    QStringList Titulos() const
    {
        QStringList titulos;
        for (int i = 0; i < registro().rowCount(); ++i)
            titulos << registro().Titulo(i);
        return titulos;
    }

    const TRegistroAtividade& registro() const { return dm_.cdsRegistroAtividade(); }

    TdmPrincipal dm_;
};

}  // namespace

TEST_F(RegistroAtividadeTest, ANewRowGoesBeforeTheCurrentOneAndBecomesCurrent)
{
    EXPECT_EQ(registro().Atual(), -1);
    // Each insert lands at current row 0, pushing the older rows down.
    for (const char* titulo : {"A", "B", "C"})
        Adiciona(titulo, 99);
    EXPECT_EQ(Titulos(), QStringList({"C", "B", "A"}));
    EXPECT_EQ(registro().Atual(), 0);

    // Row 2 holds A. D is inserted there, pushing A to row 3, and D becomes current at row 2.
    dm_.cdsRegistroAtividade().DefineAtual(2);
    Adiciona("D", 99);
    EXPECT_EQ(Titulos(), QStringList({"C", "B", "D", "A"}));
    EXPECT_EQ(registro().Atual(), 2);
    EXPECT_EQ(registro().Mensagem(2), "mensagem D");
}

TEST_F(RegistroAtividadeTest, TenDispatchesShowNewestFirst)
{
    for (int i = 1; i <= 10; ++i)
        Adiciona(QString::number(i), 99);
    EXPECT_EQ(Titulos(), QStringList({"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
}

TEST_F(RegistroAtividadeTest, DeletingAnOriginKeepsTheOtherRowsAndMakesTheFirstCurrent)
{
    Adiciona("tmi 1", 2);
    Adiciona("sucesso", 99);
    Adiciona("tmi 2", 2);
    Adiciona("parametros", 3);
    // The rows now read parametros, tmi 2, sucesso, tmi 1. The current row, tmi 1, has origin 2,
    // so it goes with the deletion.
    dm_.cdsRegistroAtividade().DefineAtual(3);
    int mudancas = 0;
    QObject::connect(&dm_.cdsRegistroAtividade(), &TRegistroAtividade::AtualMudou, [&] { ++mudancas; });

    dm_.ExcluiRegistroAtividade(2);
    EXPECT_EQ(Titulos(), QStringList({"parametros", "sucesso"}));
    EXPECT_EQ(registro().Atual(), 0);
    EXPECT_GT(mudancas, 0) << "the grid and the memo follow the current row";

    // No row has origin 1, so nothing changes.
    dm_.ExcluiRegistroAtividade(1);
    EXPECT_EQ(Titulos(), QStringList({"parametros", "sucesso"}));
    dm_.ExcluiRegistroAtividade(3);
    dm_.ExcluiRegistroAtividade(99);
    EXPECT_EQ(registro().rowCount(), 0);
    // With no rows left, the current index goes back to -1.
    EXPECT_EQ(registro().Atual(), -1);
}

TEST_F(RegistroAtividadeTest, TitlesAndMessagesAreCutTo250Characters)
{
    // Inputs of 300 and 251 characters both come out as 250.
    dm_.AdicionaRegistroAtividade(TTipoAtividade::tpSuccess, QString(300, u't'), QString(251, u'm'), 99);
    EXPECT_EQ(registro().Titulo(0), QString(250, u't'));
    EXPECT_EQ(registro().Mensagem(0), QString(250, u'm'));
    EXPECT_EQ(registro().data(registro().index(0), TRegistroAtividade::DS_TITULO).toString().size(), 250);
    EXPECT_EQ(registro().data(registro().index(0), TRegistroAtividade::NR_ORIGEM).toInt(), 99);
}

TEST_F(RegistroAtividadeTest, EachRowHoldsItsKind)
{
    for (const TTipoAtividade tipo : {TTipoAtividade::tpSuccess, TTipoAtividade::tpWarning, TTipoAtividade::tpError,
                                      static_cast<TTipoAtividade>(7)}) {
        dm_.AdicionaRegistroAtividade(tipo, "t", "m", 1);
        EXPECT_EQ(registro().Tipo(0), tipo);
        EXPECT_EQ(registro().data(registro().index(0), TRegistroAtividade::TP_ATIVIDADE).toInt(),
                  static_cast<int>(tipo));
    }
}
