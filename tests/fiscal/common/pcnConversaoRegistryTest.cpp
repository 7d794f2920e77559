/*
 * TEventTypeRegistry stores, for each document kind name, a function that turns an event code into
 * a TpcnTpEvento. Register upper-cases a-z in the name, keeps the first function registered under
 * a name and ignores a null one. Convert upper-cases the kind in the same way, then calls the
 * stored function with the flag and the code. An unknown kind gives teNaoMapeado.
 */
#include "fiscal/common/EventTypeRegistry.h"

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

// Sets ok false and returns the code's length, so the test can see that both the flag and the code
// reached the function.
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
    // "é" is not upper-cased, so "NFé" is a separate key from "NFE".
    registry.Register(AlwaysCancelamento, u"nfé");
    // A null function adds no entry, as the count of 2 shows.
    registry.Register(nullptr, u"MDFe");

    ASSERT_EQ(registry.Entries().size(), 2u);
    EXPECT_EQ(registry.Entries()[0].NomeDFe, u"NFE");
    EXPECT_EQ(registry.Entries()[0].StrToTpEventoMethod, &AlwaysCCe);
    EXPECT_EQ(registry.Entries()[1].NomeDFe, u"NFé"); // only a-z change

    bool ok = false;
    EXPECT_EQ(registry.Convert(ok, u"110111", u"NFE"), TpcnTpEvento::teCCe);
    EXPECT_TRUE(ok);
    EXPECT_EQ(registry.Convert(ok, u"110111", u"NFé"), TpcnTpEvento::teCancelamento);
    // "NFÉ" does not match the stored "NFé", because É is never folded.
    EXPECT_EQ(registry.Convert(ok, u"110111", u"NFÉ"), TpcnTpEvento::teNaoMapeado);
}

TEST(pcnConversaoRegistry, PassesCodeAndFlagToTheConverter)
{
    TEventTypeRegistry registry;
    registry.Register(EchoLength, u"CTe");
    bool ok = true;
    // The lookup key "cte" is upper-cased too, and "12345" has length 5.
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
        // A miss leaves ok exactly as the caller set it.
        EXPECT_EQ(ok, preset);
        EXPECT_EQ(registry.Convert(ok, u"110110", u""), TpcnTpEvento::teNaoMapeado);
        EXPECT_EQ(ok, preset);
    }
}
