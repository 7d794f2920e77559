#pragma once

#include <string>

#include <gtest/gtest.h>

#include "NFeTestDocuments.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/nfe/NFeHolder.h"

namespace nfetest {

// Reads texts through an NF-e holder's list, as the recogniser does.
class NFeReader : public ::testing::Test {
protected:
    // The single document of a text, read through the holder's list.
    const pcnNFe::TNFe& Ler(const std::string& bytes)
    {
        notas.Clear();
        notas.LoadFromString(Texto(bytes));
        EXPECT_EQ(notas.Count(), 1);
        return notas.Items(0).NFe;
    }

    // The message of the error that reading the text raises.
    std::u16string Erro(const std::string& bytes)
    {
        notas.Clear();
        try {
            notas.LoadFromString(Texto(bytes));
        } catch (const EFiscalException& e) {
            return e.Message();
        }
        return u"(no error)";
    }

    TNFeHolder holder;
    TNotasFiscais& notas = holder.NotasFiscais();
};

}  // namespace nfetest
