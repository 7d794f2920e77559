// The application object every test of this program shares.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

class TAmbienteControles : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance())
            aplicacao_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { aplicacao_.reset(); }

private:
    int argc_ = 1;
    char nome_[14] = "test_controls";
    char* argv_[2] = {nome_, nullptr};
    std::unique_ptr<QApplication> aplicacao_;
};

[[maybe_unused]] ::testing::Environment* const ambiente = ::testing::AddGlobalTestEnvironment(new TAmbienteControles);

}  // namespace
