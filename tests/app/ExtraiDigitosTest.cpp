/*
 * Checks that ExtraiDigitos keeps only the ASCII digits 0 to 9, in their order, and drops letters,
 * punctuation, accented letters and other scripts' digits.
 */
#include "app/uFuncoes.h"

#include <gtest/gtest.h>

TEST(ExtraiDigitos, KeepsOnlyTheDigitsInTheirOrder)
{
    EXPECT_EQ(ExtraiDigitos("12.345.678/0001-95"), "12345678000195");
    EXPECT_EQ(ExtraiDigitos("a1b2 c3"), "123");
    EXPECT_EQ(ExtraiDigitos(QString::fromUtf8("Razão Social")), "");
    EXPECT_EQ(ExtraiDigitos(QString::fromUtf8("١٢٣")), "") << "other scripts' digits are no digits here";
    EXPECT_EQ(ExtraiDigitos(""), "");
}
