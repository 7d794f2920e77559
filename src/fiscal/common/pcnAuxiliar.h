#pragma once

#include <string>
#include <string_view>

// Access keys (the 44 digits that identify a fiscal document) and state codes.
// The access-key functions drop every character that is not a digit first.

// The check digit of a 43-digit key; false unless the key has exactly 43 digits.
bool AccessKeyCheckDigit(std::u16string_view key, int& digit);
// 44 digits with a right check digit, a state code, a valid year and month and
// a valid issuer CPF (11 digits) or CNPJ.
bool IsValidAccessKey(std::u16string_view key);
// Four digits whose last two lie in 01 to 12.
bool IsValidYearMonth(std::u16string_view s);
// One of the state codes of the tax authorities (90 and 91 included).
bool IsStateCode(int code);
// Exactly 14 (CNPJ) or 11 (CPF) digits, after dropping ".", "/" and "-", with
// right modulus-11 check digits.
bool IsValidCNPJText(std::u16string_view s);
bool IsValidCPFText(std::u16string_view s);

// Digits 21-22.
std::u16string AccessKeyModel(std::u16string_view key);
// Model 59: digits 23-31 as a number; otherwise digits 23-25; 0 when not a number.
int AccessKeySeriesField(std::u16string_view key);
// Digit 35; 0 when not a number and for model 59.
int AccessKeyEmissionType(std::u16string_view key);
// The issuer's CNPJ (digits 7-20) or CPF (digits 10-20), by the rules of the model.
std::u16string AccessKeyIssuerDocument(std::u16string_view key);

// The state's letters for a code; a code not in the list gives ".A".
std::u16string UFCodeToAcronym(int code);
// The state's code for its letters (case-sensitive); 0 when unknown.
int UFAcronymToCode(std::u16string_view letters);
