// Includes every conversion header, so that a name defined twice fails here.
#include "fiscal/common/EventTypeRegistry.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/cte/pcteConversaoCTe.h"
#include "fiscal/nfe/pcnConversaoNFe.h"

#include <gtest/gtest.h>

TEST(EventTypeRegistration, StartUpRegistersCTeThenNFe)
{
    // Calling both registrations twice must still leave CTe first and NFe second.
    for (int i = 0; i < 2; ++i) {
        RegisterCTeEventTypeConverter();
        RegisterNFeEventTypeConverter();
    }
    // Registers the CTe converter late under a lower-case "nfe". The NFe cases below expect this
    // call to change nothing.
    RegisterTpEventoConverter(CodeToTpEventoCTe, u"nfe");

    const std::vector<TStrToTpEventoDFe>& entries = TpEventoConverters();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].NomeDFe, u"CTE");
    EXPECT_EQ(entries[0].StrToTpEventoMethod, &CodeToTpEventoCTe);
    EXPECT_EQ(entries[1].NomeDFe, u"NFE");
    EXPECT_EQ(entries[1].StrToTpEventoMethod, &CodeToTpEventoNFe);

    // Kind names match in any case. A code known to one kind gives teNaoMapeado with ok false
    // under the other kind, e.g. 110140 under "cte".
    const struct {
        std::u16string_view Code;
        std::u16string_view Kind;
        TpcnTpEvento Type;
        bool Ok;
    } cases[] = {
        {u"110111", u"nfe", TpcnTpEvento::teCancelamento, true},
        {u"110140", u"NFe", TpcnTpEvento::teEPECNFe, true}, // the late "nfe" registration changed nothing
        {u"110140", u"NFE", TpcnTpEvento::teEPECNFe, true},
        {u"110140", u"cte", TpcnTpEvento::teNaoMapeado, false},
        {u"110113", u"CTe", TpcnTpEvento::teEPEC, true},
        {u"110112", u"CTE", TpcnTpEvento::teNaoMapeado, false},
    };
    for (const auto& c : cases) {
        for (const bool preset : {true, false}) {
            // Each case runs with ok preset both true and false, so a known kind must set ok
            // itself.
            bool ok = preset;
            EXPECT_EQ(CodeToTpEventoDFe(ok, c.Code, c.Kind), c.Type) << testing::PrintToString(std::u16string(c.Code));
            EXPECT_EQ(ok, c.Ok);
        }
    }
    // For a kind with no converter, the result is teNaoMapeado and ok keeps whatever value it had
    // before the call.
    for (const bool preset : {true, false}) {
        bool ok = preset;
        EXPECT_EQ(CodeToTpEventoDFe(ok, u"110111", u"MDFe"), TpcnTpEvento::teNaoMapeado);
        EXPECT_EQ(ok, preset);
    }
}
