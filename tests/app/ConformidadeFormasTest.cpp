// Every sample file of a kind, and every file of no kind, written in each form
// XML allows for the same document (tests/xmlforms): a form is recognised at
// the step that recognises the file itself, and reads into the same model,
// line by line of the kind's dump. Whether a form carries the same document
// is the generator's own test (GeradorFormasTest.cpp); a form that does not
// is passed over here.
#include "app/SuporteFormas.h"
#include "dump/FiscalDump.h"
#include "support/FirstDifference.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The fields of a dump that hold a piece of the document's own XML text,
// which differs from form to form, by field name.
constexpr std::array<std::string_view, 1> kCamposTextoXml = {"XML"};

// A dump without the lines of the fields that hold XML text.
std::string SemTextoXml(const std::string& dump)
{
    std::string linhas;
    std::string_view resto = dump;
    while (!resto.empty()) {
        const std::size_t fim = resto.find('\n');
        const std::string_view linha = resto.substr(0, fim == std::string_view::npos ? resto.size() : fim + 1);
        resto.remove_prefix(linha.size());
        const std::string_view chave = linha.substr(0, linha.find('='));
        const std::string_view campo = chave.substr(chave.rfind('/') + 1);
        if (std::find(kCamposTextoXml.begin(), kCamposTextoXml.end(), campo) == kCamposTextoXml.end())
            linhas += linha;
    }
    return linhas;
}

bool MesmaInformacao(const std::string& forma, const std::string& informacao)
{
    try {
        return XmlInfoset(forma) == informacao;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

class ConformidadeFormas : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { TM_REQUIRE_CORPUS(); }

    // The recogniser's answer for a file: the kind of the step that
    // recognises it, "none", or the fault of a step.
    std::string Passo(const fs::path& arquivo) const
    {
        for (std::size_t passo = 0; passo < passos_.size(); ++passo) {
            const TResultado resultado = Executa(passos_[passo], arquivo);
            const std::string tipo(TiposDocumento()[passo].Nome);
            if (resultado.Falha)
                return "a fault of step " + tipo + " (" + *resultado.Falha + ")";
            if (resultado.Reconhecido)
                return tipo;
        }
        return "none";
    }

    THoldersFiscais holders_;
    const std::vector<TPassoReconhecimento> passos_ = PassosReconhecimento(holders_);
};

TEST_P(ConformidadeFormas, EveryFormIsRecognisedAtTheSameStepAndReadsAlike)
{
    const TDumpKind* tipo = FindDumpKind(GetParam());  // none for files of no kind
    QTemporaryDir temporaria;
    ASSERT_TRUE(temporaria.isValid());
    const fs::path caminho = fs::path(temporaria.path().toStdString()) / "forma.xml";
    const auto amostras = AmostrasFormas(GetParam());
    ASSERT_FALSE(amostras.empty()) << GetParam();
    for (const TAmostraFormas& amostra : amostras) {
        const std::string passo = Passo(amostra.Arquivo);
        const std::string dump = tipo ? SemTextoXml(tipo->Dump(amostra.Arquivo)) : std::string();
        for (const XmlForm& forma : amostra.Formas) {
            if (!MesmaInformacao(forma.Bytes, amostra.Informacao))
                continue;
            std::ofstream(caminho, std::ios::binary | std::ios::trunc) << forma.Bytes;
            const std::string passoForma = Passo(caminho);
            if (passoForma != passo) {
                ADD_FAILURE() << amostra.Nome << ", form " << forma.Name << ": recognised at step " << passoForma
                              << ", the file itself at step " << passo;
            } else if (tipo) {
                if (const auto diferenca = FirstDifference(dump, SemTextoXml(tipo->Dump(caminho))))
                    ADD_FAILURE() << amostra.Nome << ", form " << forma.Name << ": dump " << *diferenca;
            }
        }
    }
}

std::string NomeDaPasta(const ::testing::TestParamInfo<std::string>& info)
{
    std::string nome = info.param;
    std::replace(nome.begin(), nome.end(), '-', '_');
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Pastas, ConformidadeFormas, ::testing::ValuesIn(PastasAmostra()), NomeDaPasta);

}  // namespace
