#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "CTeTestDocuments.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/cte/CTeHolder.h"

// The reader's tests: documents read from text through the holder's list.
namespace ctetest {

using namespace pcteCTe;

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
