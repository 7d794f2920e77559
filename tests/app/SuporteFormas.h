#pragma once

#include "app/SuporteConformidade.h"
#include "xmlforms/XmlForms.h"
#include "xmlforms/XmlInfoset.h"

#include <gtest/gtest.h>

// A sample file with its XML information set and its equivalent forms.
struct TAmostraFormas {
    std::filesystem::path Arquivo;
    std::string Nome;  // folder/file
    std::string Informacao;
    std::vector<XmlForm> Formas;
};

// The sample files of a folder with their forms; a file that libxml2 or the
// generator cannot read fails the test and is left out.
inline std::vector<TAmostraFormas> AmostrasFormas(const std::string& pasta)
{
    std::vector<TAmostraFormas> amostras;
    for (const std::filesystem::path& arquivo : ArquivosAmostra(pasta)) {
        TAmostraFormas amostra{arquivo, pasta + "/" + arquivo.filename().string(), {}, {}};
        const std::string original = LoadFileBytes(arquivo);
        try {
            amostra.Informacao = XmlInfoset(original);
            amostra.Formas = EquivalentForms(original);
        } catch (const std::invalid_argument& e) {
            ADD_FAILURE() << amostra.Nome << ": " << e.what();
            continue;
        }
        amostras.push_back(std::move(amostra));
    }
    return amostras;
}
