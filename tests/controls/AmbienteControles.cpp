// The application object every test of this program shares.
#include "support/AmbienteQt.h"

#include <QApplication>

namespace {

[[maybe_unused]] ::testing::Environment* const ambiente =
    ::testing::AddGlobalTestEnvironment(new TAmbienteQt<QApplication>("test_controls"));

}  // namespace
