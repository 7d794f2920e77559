#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "CTeTestDocuments.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/cte/CTeHolder.h"

// The reader's tests: documents read from text through the holder's list.
namespace ctetest {

using namespace pcteCTe;

inline double Quando(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0)
{
    return EncodeDate(ano, mes, dia).Value + EncodeTime(hora, minuto, segundo).Value;
}

inline Currency Dinheiro(std::int64_t decimosDeMilesimo)
{
    return Currency{decimosDeMilesimo};
}

class CTeReader : public ::testing::Test {
protected:
    // The single document of a text, read through the holder's list.
    const TCTe& LerTexto(const std::string& bytes)
    {
        conhecimentos.Clear();
        conhecimentos.LoadFromString(Texto(bytes));
        EXPECT_EQ(conhecimentos.Count(), 1);
        return conhecimentos.Items(0).CTe;
    }
    const TCTe& Ler(const std::string& body, std::string_view versao = "3.00")
    {
        return LerTexto(Documento(body, versao));
    }

    // The message of the error that reading the text raises.
    std::u16string Erro(const std::string& bytes)
    {
        conhecimentos.Clear();
        try {
            conhecimentos.LoadFromString(Texto(bytes));
        } catch (const EFiscalException& e) {
            return e.Message();
        }
        return u"(no error)";
    }

    TCTeHolder holder;
    TConhecimentos& conhecimentos = holder.Conhecimentos();
};

}  // namespace ctetest
