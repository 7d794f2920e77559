// The application object every test of this program shares.
#include "fiscal/common/FormatSettings.h"
#include "support/AmbienteQt.h"

namespace {

// The tests know the build's scrambling key, not a deployment's.
void Prepara()
{
    qunsetenv("TM_SCRAMBLE_KEY");
    SetBrazilianFormats();
}

[[maybe_unused]] ::testing::Environment* const ambiente =
    ::testing::AddGlobalTestEnvironment(new TAmbienteQt<QCoreApplication>("test_app", Prepara));

}  // namespace
