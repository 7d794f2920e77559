#pragma once

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// The application object every test of a test program shares, of the class
// the program needs; Prepara runs before it is made.
template <class Aplicacao>
class TAmbienteQt : public ::testing::Environment {
public:
    explicit TAmbienteQt(std::string nome, std::function<void()> prepara = {})
        : nome_(std::move(nome)), prepara_(std::move(prepara))
    {
    }

    void SetUp() override
    {
        if (prepara_)
            prepara_();
        if (!QCoreApplication::instance())
            aplicacao_ = std::make_unique<Aplicacao>(argc_, argv_);
    }
    void TearDown() override { aplicacao_.reset(); }

private:
    std::string nome_;
    std::function<void()> prepara_;
    int argc_ = 1;
    char* argv_[2] = {nome_.data(), nullptr};
    std::unique_ptr<Aplicacao> aplicacao_;
};
