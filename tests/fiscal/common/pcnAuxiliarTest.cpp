/*
 * Checks the 44-digit access key helpers. The first is the check digit over the first 43 digits.
 * Next comes full validation of state, month, check digit and issuer document, then reading the
 * model, series, emission type and issuer fields. The last group checks CNPJ and CPF texts,
 * year-month codes, and state codes with their acronyms. Two fixed keys, one with a CNPJ issuer
 * and one with a CPF issuer, are shared by the tests.
 */
#include "fiscal/common/pcnAuxiliar.h"

#include <gtest/gtest.h>

namespace {

// A CNPJ issuer, model 55, series 1, normal emission.
constexpr std::u16string_view kCnpjKey = u"35190511222333000181550010000001231123456786";
// A CPF issuer (series 920), model 55.
constexpr std::u16string_view kCpfKey = u"35190500012345678909559200000001231123456785";

} // namespace

TEST(pcnAuxiliar, AccessKeyCheckDigit)
{
    int digit = -1;
    // The 43-digit prefix yields 6, the key's own last digit.
    EXPECT_TRUE(AccessKeyCheckDigit(kCnpjKey.substr(0, 43), digit));
    EXPECT_EQ(digit, 6);
    // Letters and spaces are skipped, so the spaced text with "NFe" gives the same digit; a full
    // 44-digit key is refused.
    EXPECT_TRUE(AccessKeyCheckDigit(u"NFe 3519 0511 2223 3300 0181 5500 1000 0001 2311 2345 678", digit));
    EXPECT_EQ(digit, 6);
    EXPECT_FALSE(AccessKeyCheckDigit(kCnpjKey, digit));  // 44 digits
}

TEST(pcnAuxiliar, IsValidAccessKey)
{
    EXPECT_TRUE(IsValidAccessKey(kCnpjKey));
    // The "NFe" prefix in front of the key is accepted.
    EXPECT_TRUE(IsValidAccessKey(u"NFe" + std::u16string(kCnpjKey)));
    EXPECT_TRUE(IsValidAccessKey(kCpfKey));

    // Each key breaks exactly one rule, as noted beside it.
    const std::u16string bad[] = {
        u"35190511222333000181550010000001231123456787",  // wrong check digit
        u"3519051122233300018155001000000123112345678",   // 43 digits
        u"99190511222333000181550010000001231123456783",  // state 99
        u"35191311222333000181550010000001231123456781",  // month 13
        u"35190511222333000182550010000001231123456788",  // bad CNPJ
    };
    for (const std::u16string& key : bad)
        EXPECT_FALSE(IsValidAccessKey(key)) << std::string(key.begin(), key.end());
}

TEST(pcnAuxiliar, KeyFields)
{
    EXPECT_EQ(AccessKeyModel(kCnpjKey), u"55");
    EXPECT_EQ(AccessKeySeriesField(kCnpjKey), 1);
    EXPECT_EQ(AccessKeySeriesField(kCpfKey), 920);
    // A key too short to hold the field gives a series of 0.
    EXPECT_EQ(AccessKeySeriesField(u"123"), 0);
    EXPECT_EQ(AccessKeyEmissionType(kCnpjKey), 1);
    // For model 59, the emission type reads as 0 and the series field is nine digits long, here
    // 123456789.
    EXPECT_EQ(AccessKeyEmissionType(u"35190511222333000181590010000001231123456786"), 0);  // model 59
    EXPECT_EQ(AccessKeySeriesField(u"35190511222333000181591234567891231123456786"), 123456789);
    EXPECT_EQ(AccessKeyIssuerDocument(kCnpjKey), u"11222333000181");
    // Series 920 marks a CPF issuer, so the three leading zeros of the 14-digit field are dropped.
    EXPECT_EQ(AccessKeyIssuerDocument(kCpfKey), u"12345678909");

    // Emission type 3 of models 55/65 looks at digit 30; model 57 takes the CPF; 58 the series.
    EXPECT_EQ(AccessKeyIssuerDocument(u"35190500012345678909550010000200233123456786"), u"12345678909");
    // This key differs from the one above only at digit 30: 2 gives the 11-digit CPF, while 1
    // gives all 14 digits.
    EXPECT_EQ(AccessKeyIssuerDocument(u"35190500012345678909550010000100233123456786"), u"00012345678909");
    EXPECT_EQ(AccessKeyIssuerDocument(u"35190500012345678909570010000001233123456786"), u"12345678909");
    EXPECT_EQ(AccessKeyIssuerDocument(u"35190500012345678909589200000001231123456786"), u"12345678909");
    // Under model 58, series 920 gives the CPF and series 910 the full field.
    EXPECT_EQ(AccessKeyIssuerDocument(u"35190500012345678909589100000001231123456786"), u"00012345678909");
}

TEST(pcnAuxiliar, DocumentsAndStates)
{
    EXPECT_TRUE(IsValidCNPJText(u"11222333000181"));
    EXPECT_TRUE(IsValidCNPJText(u"11.222.333/0001-81"));
    EXPECT_FALSE(IsValidCNPJText(u"11222333000182"));
    EXPECT_FALSE(IsValidCNPJText(u"1122233300018"));
    // Punctuation is allowed, but a trailing space or a missing digit fails.
    EXPECT_FALSE(IsValidCNPJText(u"11222333000181 "));
    EXPECT_TRUE(IsValidCPFText(u"123.456.789-09"));
    EXPECT_FALSE(IsValidCPFText(u"12345678900"));

    EXPECT_TRUE(IsValidYearMonth(u"1912"));
    EXPECT_FALSE(IsValidYearMonth(u"1913"));
    EXPECT_FALSE(IsValidYearMonth(u"1900"));
    // The month must be 01 to 12 and the text exactly four characters long.
    EXPECT_FALSE(IsValidYearMonth(u"191"));

    // 90 and 91 count as state codes besides the regular ones.
    for (const int code : {35, 90, 91, 11, 53})
        EXPECT_TRUE(IsStateCode(code)) << code;
    for (const int code : {99, 0, 10, 18})
        EXPECT_FALSE(IsStateCode(code)) << code;

    EXPECT_EQ(UFCodeToAcronym(35), u"SP");
    EXPECT_EQ(UFCodeToAcronym(12), u"AC");
    EXPECT_EQ(UFCodeToAcronym(90), u"DF");
    // Both extra codes map to DF.
    EXPECT_EQ(UFCodeToAcronym(91), u"DF");
    EXPECT_EQ(UFCodeToAcronym(99), u".A");
    EXPECT_EQ(UFAcronymToCode(u"SP"), 35);
    EXPECT_EQ(UFAcronymToCode(u"TO"), 17);
    // The acronym lookup is case-sensitive, and an empty acronym gives 0.
    EXPECT_EQ(UFAcronymToCode(u"sp"), 0);
    EXPECT_EQ(UFAcronymToCode(u""), 0);
}
