/*
 * Validates 44-digit access keys and the CPF or CNPJ numbers inside them, reads a key's fields by
 * digit position, and converts state codes to letters and back. Each access-key function first
 * reduces its input to digits, so positions count digits only and punctuation anywhere is ignored.
 * IsValidAccessKey chains the check digit, the state code, the year and month, and the issuer
 * document, which AccessKeyIssuerDocument picks using the model, series and emission type. The
 * state conversions search dot-delimited strings whose entries are all three characters wide, so a
 * match's offset in one string finds its partner at the same offset in the other.
 */
#include "fiscal/common/pcnAuxiliar.h"

#include "fiscal/common/FiscalUtilChars.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::u16string_view kStateCodes = u".12.27.16.13.29.23.53.32.52.21.51.50.31.15.25.41.26.22.33.24.43.11.14.42.35.28.17.90.91.";
// Lined up entry for entry with kStateCodes, so codes 90 and 91 both give DF.
constexpr std::u16string_view kStateLettersByCode = u".AC.AL.AP.AM.BA.CE.DF.ES.GO.MA.MT.MS.MG.PA.PB.PR.PE.PI.RJ.RN.RS.RO.RR.SC.SP.SE.TO.DF.DF.";
// The same letters without the two trailing DF entries, so a search for DF stops at the seventh
// entry and reads code 53.
constexpr std::u16string_view kStateLetters = u".AC.AL.AP.AM.BA.CE.DF.ES.GO.MA.MT.MS.MG.PA.PB.PR.PE.PI.RJ.RN.RS.RO.RR.SC.SP.SE.TO.";

// Characters from..from+count-1 (1-based) of the key's digits.
std::u16string KeyDigits(std::u16string_view key, std::size_t from, std::size_t count)
{
    const std::u16string digits = KeepDigits(key);
    // from is 1-based. A from of 0 wraps to the largest size_t and gives empty, as a start past
    // the end does. substr clamps count, so a short key gives fewer digits.
    return from - 1 < digits.size() ? digits.substr(from - 1, count) : std::u16string();
}

int NumberOr0(std::u16string_view digits)
{
    std::int32_t value = 0;
    // Anything that IsDigitText or TryStrToInt rejects, such as a sign or a blank, gives 0.
    return IsDigitText(digits) && TryStrToInt(digits, value) ? value : 0;
}

// The modulus-11 check digit of the digits with weights counting down from
// first, 2 followed by 9: 11 - (sum mod 11), or 0 when that is 10 or 11.
int Modulus11(std::u16string_view digits, int first)
{
    int sum = 0;
    int weight = first;
    for (const char16_t c : digits) {
        sum += (c - u'0') * weight;
        // After weight 2 the weights restart at 9. So first 5 over 12 digits runs 5,4,3,2,9,...,2,
        // while first 10 over 9 digits never reaches the wrap.
        weight = weight == 2 ? 9 : weight - 1;
    }
    const int rest = sum % 11;
    // Example: digits 12 with first 3 give 1*3 + 2*2 = 7, rest 7, check digit 4. Rests 0 and 1
    // give 0.
    return rest < 2 ? 0 : 11 - rest;
}

// The document's digits when it holds exactly `length` digits after dropping
// its punctuation; empty otherwise.
std::u16string DocumentDigits(std::u16string_view s, std::size_t length)
{
    std::u16string digits(s);
    // Only these three separators are dropped. A blank or letter left behind fails IsDigitText and
    // empties the result.
    std::erase_if(digits, [](char16_t c) { return c == u'.' || c == u'/' || c == u'-'; });
    return digits.size() == length && IsDigitText(digits) ? digits : std::u16string();
}

bool CheckDigitsMatch(const std::u16string& digits, int firstWeight, int secondWeight)
{
    const std::size_t n = digits.size();
    // Needs at least two digits (callers pass 11 or 14). The first check digit covers all but the
    // last two digits; the second covers all but the last, so it includes the first check digit.
    return Modulus11(std::u16string_view(digits).substr(0, n - 2), firstWeight) == digits[n - 2] - u'0' &&
           Modulus11(std::u16string_view(digits).substr(0, n - 1), secondWeight) == digits[n - 1] - u'0';
}

} // namespace

bool AccessKeyCheckDigit(std::u16string_view key, int& digit)
{
    const std::u16string digits = KeepDigits(key);
    if (digits.size() != 43)
        return false;
    digit = Modulus11(digits, 4);  // weights 4, 3, 2, 9, 8, ... 2
    return true;
}

bool IsValidAccessKey(std::u16string_view key)
{
    const std::u16string digits = KeepDigits(key);
    int checkDigit = -1;
    // digits[43] - u'0' is the key's own 44th digit, compared with the one computed from the first
    // 43.
    if (digits.size() != 44 || !AccessKeyCheckDigit(digits.substr(0, 43), checkDigit) ||
        checkDigit != digits[43] - u'0')
        return false;
    // Digits 1-2 are the state code and 3-6 the year and month; only the month is range-checked.
    if (!IsStateCode(NumberOr0(digits.substr(0, 2))) || !IsValidYearMonth(digits.substr(2, 4)))
        return false;
    const std::u16string issuer = AccessKeyIssuerDocument(digits);
    // An 11-digit issuer means a CPF was picked; any other length goes to the CNPJ check.
    return issuer.size() == 11 ? IsValidCPFText(issuer) : IsValidCNPJText(issuer);
}

bool IsValidYearMonth(std::u16string_view s)
{
    if (s.size() != 4 || !IsDigitText(s))
        return false;
    const int month = NumberOr0(s.substr(2));
    return month >= 1 && month <= 12;
}

bool IsStateCode(int code)
{
    static constexpr std::array<int, 29> kCodes = {12, 27, 16, 13, 29, 23, 53, 32, 52, 21, 51, 50, 31, 15, 25,
                                                   41, 26, 22, 33, 24, 43, 11, 14, 42, 35, 28, 17, 90, 91};
    return std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

bool IsValidCNPJText(std::u16string_view s)
{
    const std::u16string digits = DocumentDigits(s, 14);
    return !digits.empty() && CheckDigitsMatch(digits, 5, 6);
}

bool IsValidCPFText(std::u16string_view s)
{
    // The weights count down from 10 (and 11) to 2 without wrapping.
    const std::u16string digits = DocumentDigits(s, 11);
    return !digits.empty() && CheckDigitsMatch(digits, 10, 11);
}

std::u16string AccessKeyModel(std::u16string_view key)
{
    return KeyDigits(key, 21, 2);
}

int AccessKeySeriesField(std::u16string_view key)
{
    // Model 59 keeps a 9-digit field in digits 23-31; every other model reads only digits 23-25.
    return NumberOr0(AccessKeyModel(key) == u"59" ? KeyDigits(key, 23, 9) : KeyDigits(key, 23, 3));
}

int AccessKeyEmissionType(std::u16string_view key)
{
    return AccessKeyModel(key) == u"59" ? 0 : NumberOr0(KeyDigits(key, 35, 1));
}

std::u16string AccessKeyIssuerDocument(std::u16string_view key)
{
    const std::u16string model = AccessKeyModel(key);
    const int series = AccessKeySeriesField(key);
    const int emissionType = AccessKeyEmissionType(key);
    bool cpf = false;
    if (model == u"55" || model == u"65")
        cpf = emissionType == 3 ? KeyDigits(key, 30, 1) == u"2" : series >= 910 && series <= 969;
    else if (model == u"57")
        cpf = emissionType == 3;
    else if (model == u"58")
        cpf = series >= 920 && series <= 969;
    // A CPF is the last 11 digits of the 14-digit issuer field in digits 7-20. Models other than
    // 55, 57, 58 and 65 always take the CNPJ.
    return cpf ? KeyDigits(key, 10, 11) : KeyDigits(key, 7, 14);
}

std::u16string UFCodeToAcronym(int code)
{
    const int at = Pos(Concat(u".", IntToText(code), u"."), kStateCodes);
    // Pos gives 0 for no match. Otherwise its result, used as a 0-based index, points just past
    // the entry's leading dot. So code 27 matches the second entry and gives AL, and an unknown
    // code reads from index 0 and gives .A.
    return std::u16string(kStateLettersByCode.substr(static_cast<std::size_t>(at), 2));
}

int UFAcronymToCode(std::u16string_view letters)
{
    const int at = Pos(Concat(u".", letters, u"."), kStateLetters);
    // An unknown pair, an empty one or lowercase letters find nothing and give 0.
    return at == 0 ? 0 : NumberOr0(kStateCodes.substr(static_cast<std::size_t>(at), 2));
}
