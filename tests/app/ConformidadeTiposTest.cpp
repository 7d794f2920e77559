// One suite for every kind of document the recogniser knows: its sample files
// are recognised by the step that answers for them (its own, or the later one
// it names) and by no earlier one, no later kind's or non-fiscal file is
// recognised by its step, and damaged input ends as a result or a fiscal
// error, never as another exception.
#include "app/SuporteConformidade.h"
#include "app/uTiposDocumento.h"
#include "support/Corpus.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

class ConformidadeTipo : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override { TM_REQUIRE_CORPUS(); }

    const TTipoDocumento& Tipo() const { return TiposDocumento()[GetParam()]; }
    fs::path PastaDoTipo() const { return corpus::kFolder / Tipo().Nome; }

    // The place of a kind in the recogniser's order; past the last kind for
    // files of no kind.
    static std::size_t Ordem(std::string_view nome)
    {
        const auto tipos = TiposDocumento();
        for (std::size_t i = 0; i < tipos.size(); ++i)
            if (nome == tipos[i].Nome)
                return i;
        return tipos.size();
    }
    static std::size_t Ordem(const fs::path& pasta) { return Ordem(std::string_view(pasta.filename().string())); }

    // The step that answers for a kind's files.
    static std::size_t Decisivo(std::size_t tipo)
    {
        const std::string_view por = TiposDocumento()[tipo].ReconhecidoPor;
        return por.empty() ? tipo : Ordem(por);
    }

    // The kind's step run as the recogniser runs it, after the steps of the
    // kinds it answers for; the answer is its own, faults of any step kept.
    TResultado ExecutaPasso(const fs::path& arquivo) const
    {
        TResultado resultado;
        for (std::size_t passo = 0; passo <= GetParam() && !resultado.Falha; ++passo)
            if (passo == GetParam() || Decisivo(passo) == GetParam())
                resultado = Executa(passos_[passo], arquivo);
        return resultado;
    }

    THoldersFiscais holders_;
    const std::vector<TPassoReconhecimento> passos_ = PassosReconhecimento(holders_);
};

TEST_P(ConformidadeTipo, RecognisesItsFilesAtTheStepThatAnswersForThemAndNoEarlierOne)
{
    const auto arquivos = corpus::XmlFiles(PastaDoTipo());
    ASSERT_FALSE(arquivos.empty()) << PastaDoTipo();
    const std::size_t decisivo = Decisivo(GetParam());
    ASSERT_LT(decisivo, passos_.size()) << Tipo().ReconhecidoPor;
    ASSERT_GE(decisivo, GetParam());
    for (const fs::path& arquivo : arquivos) {
        SCOPED_TRACE(arquivo.string());
        for (std::size_t passo = 0; passo <= decisivo; ++passo) {
            const TResultado resultado = Executa(passos_[passo], arquivo);
            ASSERT_FALSE(resultado.Falha) << "step " << passo << ": " << *resultado.Falha;
            EXPECT_EQ(resultado.Reconhecido, passo == decisivo) << "step " << passo;
        }
    }
}

TEST_P(ConformidadeTipo, RecognisesNoFileOfALaterKindOrOfNoKind)
{
    int examinados = 0;
    for (const auto& pasta : fs::directory_iterator(corpus::kFolder)) {
        if (!pasta.is_directory() || Ordem(pasta.path()) <= GetParam())
            continue;
        for (const fs::path& arquivo : corpus::XmlFiles(pasta.path())) {
            SCOPED_TRACE(arquivo.string());
            const TResultado resultado = ExecutaPasso(arquivo);
            ASSERT_FALSE(resultado.Falha) << *resultado.Falha;
            EXPECT_FALSE(resultado.Reconhecido);
            ++examinados;
        }
    }
    EXPECT_GT(examinados, 0);
}

// Cut short, overwritten with noise or replaced by random bytes, a file of
// the kind is read to a result or to a fiscal error.
TEST_P(ConformidadeTipo, DamagedInputEndsAsAResultOrAFiscalError)
{
    QTemporaryDir temporaria;
    ASSERT_TRUE(temporaria.isValid());
    const fs::path danificado = fs::path(temporaria.path().toStdString()) / "danificado.xml";
    std::mt19937 aleatorio(20261212);
    auto examina = [&](const std::string& bytes, const std::string& como) {
        std::ofstream(danificado, std::ios::binary | std::ios::trunc) << bytes;
        const TResultado resultado = ExecutaPasso(danificado);
        EXPECT_FALSE(resultado.Falha) << como << ": " << resultado.Falha.value_or("");
    };
    for (const fs::path& arquivo : corpus::XmlFiles(PastaDoTipo())) {
        SCOPED_TRACE(arquivo.string());
        const std::string original = LoadFileBytes(arquivo);
        for (int corte = 1; corte <= 16; ++corte)
            examina(original.substr(0, original.size() * static_cast<std::size_t>(corte) / 17), "truncated");
        for (int vez = 0; vez < 16; ++vez) {
            std::string ruidoso = original;
            std::uniform_int_distribution<std::size_t> posicao(0, ruidoso.size() - 1);
            for (int byte = 0; byte < 8; ++byte)
                ruidoso[posicao(aleatorio)] = static_cast<char>(aleatorio());
            examina(ruidoso, "noise");
        }
    }
    for (int vez = 0; vez < 8; ++vez) {
        std::string binario(4096, '\0');
        for (char& byte : binario)
            byte = static_cast<char>(aleatorio());
        examina(binario, "random");
    }
}

std::string NomeDoTipo(const ::testing::TestParamInfo<std::size_t>& info)
{
    std::string nome(TiposDocumento()[info.param].Nome);
    for (char& c : nome)
        if (c == '-')
            c = '_';
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Tipos, ConformidadeTipo, ::testing::Range<std::size_t>(0, TiposDocumento().size()),
                         NomeDoTipo);

}  // namespace
