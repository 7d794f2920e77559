// The application object every test of this program shares.
#include "fiscal/common/FormatSettings.h"
#include "windows/uTratamentoExcecao.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TAmbienteQt : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The tests know the build's scrambling key, not a deployment's.
        qunsetenv("TM_SCRAMBLE_KEY");
        SetBrazilianFormats();
        if (!QCoreApplication::instance())
            aplicacao_ = std::make_unique<TAplicacao>(argc_, argv_);
    }
    void TearDown() override { aplicacao_.reset(); }

private:
    int argc_ = 1;
    char nome_[13] = "test_windows";
    char* argv_[2] = {nome_, nullptr};
    std::unique_ptr<TAplicacao> aplicacao_;
};

[[maybe_unused]] ::testing::Environment* const ambiente = ::testing::AddGlobalTestEnvironment(new TAmbienteQt);

}  // namespace
