// Includes every conversion header, so that a name defined twice fails here.
#include "fiscal/common/EventTypeRegistry.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/cte/pcteConversaoCTe.h"
#include "fiscal/nfe/pcnConversaoNFe.h"

#include <gtest/gtest.h>

namespace {

TpcnTpEvento AlwaysCCe(bool& ok, std::u16string_view)
{
    ok = true;
    return TpcnTpEvento::teCCe;
}

TpcnTpEvento AlwaysCancelamento(bool& ok, std::u16string_view)
{
    ok = true;
    return TpcnTpEvento::teCancelamento;
}

TpcnTpEvento EchoLength(bool& ok, std::u16string_view s)
{
    ok = false;
    return static_cast<TpcnTpEvento>(s.size());
}

} // namespace

TEST(pcnConversaoRegistry, KeysAreUpperCasedAndTheFirstRegistrationStays)
{
    TEventTypeRegistry registry;
    registry.Register(AlwaysCCe, u"nfe");
    registry.Register(AlwaysCancelamento, u"NFe");
    registry.Register(AlwaysCancelamento, u"nfé");
    registry.Register(nullptr, u"MDFe");

    ASSERT_EQ(registry.Entries().size(), 2u);
    EXPECT_EQ(registry.Entries()[0].NomeDFe, u"NFE");
    EXPECT_EQ(registry.Entries()[0].StrToTpEventoMethod, &AlwaysCCe);
    EXPECT_EQ(registry.Entries()[1].NomeDFe, u"NFé"); // only a-z change

    bool ok = false;
    EXPECT_EQ(registry.Convert(ok, u"110111", u"NFE"), TpcnTpEvento::teCCe);
    EXPECT_TRUE(ok);
    EXPECT_EQ(registry.Convert(ok, u"110111", u"NFé"), TpcnTpEvento::teCancelamento);
    EXPECT_EQ(registry.Convert(ok, u"110111", u"NFÉ"), TpcnTpEvento::teNaoMapeado);
}

TEST(pcnConversaoRegistry, PassesCodeAndFlagToTheConverter)
{
    TEventTypeRegistry registry;
    registry.Register(EchoLength, u"CTe");
    bool ok = true;
    EXPECT_EQ(registry.Convert(ok, u"12345", u"cte"), static_cast<TpcnTpEvento>(5));
    EXPECT_FALSE(ok);
}

TEST(pcnConversaoRegistry, UnknownKindGivesNotMappedAndLeavesTheFlag)
{
    TEventTypeRegistry registry;
    registry.Register(AlwaysCCe, u"NFe");
    for (const bool preset : {true, false}) {
        bool ok = preset;
        EXPECT_EQ(registry.Convert(ok, u"110110", u"MDFe"), TpcnTpEvento::teNaoMapeado);
        EXPECT_EQ(ok, preset);
        EXPECT_EQ(registry.Convert(ok, u"110110", u""), TpcnTpEvento::teNaoMapeado);
        EXPECT_EQ(ok, preset);
    }
}

TEST(pcnConversaoRegistry, StartUpRegistersCTeThenNFe)
{
    RegisterEventTypeConverters();
    RegisterEventTypeConverters();
    RegisterTpEventoConverter(CodeToTpEventoCTe, u"nfe");

    const std::vector<TStrToTpEventoDFe>& entries = TpEventoConverters();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].NomeDFe, u"CTE");
    EXPECT_EQ(entries[0].StrToTpEventoMethod, &CodeToTpEventoCTe);
    EXPECT_EQ(entries[1].NomeDFe, u"NFE");
    EXPECT_EQ(entries[1].StrToTpEventoMethod, &CodeToTpEventoNFe);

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
            bool ok = preset;
            EXPECT_EQ(CodeToTpEventoDFe(ok, c.Code, c.Kind), c.Type) << testing::PrintToString(std::u16string(c.Code));
            EXPECT_EQ(ok, c.Ok);
        }
    }
    for (const bool preset : {true, false}) {
        bool ok = preset;
        EXPECT_EQ(CodeToTpEventoDFe(ok, u"110111", u"MDFe"), TpcnTpEvento::teNaoMapeado);
        EXPECT_EQ(ok, preset);
    }
}
