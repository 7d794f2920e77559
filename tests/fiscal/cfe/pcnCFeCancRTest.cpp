/*
 * Tests the CF-e cancellation reader through SetXMLString. Date and time are read into two parts
 * whose sum is a day-count date-time. Every read starts from a cleared model. A date or time that
 * cannot convert raises EConvertError and leaves the kept original XML empty.
 */
#include "fiscal/cfe/pcnCFeCanc.h"
#include "fiscal/common/FiscalException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace pcnCFeCanc;

constexpr char kChave[] = "35240112345678000199550010000000011000000010";

TEST(CFeCancReader, ReadsTheKeysAndTwoDateTimes)
{
    TCFeCanc canc;
    canc.SetXMLString(std::string("<CFeCanc><infCFe Id=\"CFe") + kChave + "\" chCanc=\"CFe" + kChave +
                      "2\" versao=\"0.08\"><dEmi>20240115</dEmi><hEmi>110000</hEmi><ide><dEmi>20240115</dEmi>"
                      "<hEmi>103000</hEmi></ide><emit><xNome></xNome></emit><dest><CPF>12345678901</CPF></dest>"
                      "<total><vCFe>1.85</vCFe></total><infAdic><obsFisco xCampo=\"a\"><xTexto>A</xTexto></obsFisco>"
                      "<obsFisco xCampo=\"b\"><xTexto>B</xTexto></obsFisco></infAdic></infCFe></CFeCanc>");
    // The Id is stored without its "CFe" prefix.
    EXPECT_EQ(canc.infCFe.ID, u"35240112345678000199550010000000011000000010");
    // chCanc, by contrast, keeps the prefix as read.
    EXPECT_EQ(canc.infCFe.chCanc, u"CFe352401123456780001995500100000000110000000102");
    EXPECT_EQ(canc.infCFe.versao, 0.08);
    // 20240115 is day 45306, and 11:00 is 11/24 of a day.
    EXPECT_EQ(canc.infCFe.dEmi().Value + canc.infCFe.hEmi().Value, 45306 + 11.0 / 24);
    // 10:30 is 10.5/24 = 0.4375 of a day.
    EXPECT_EQ(canc.ide.dEmi().Value + canc.ide.hEmi().Value, 45306.4375);
    // A CPF is stored in the shared CNPJCPF field.
    EXPECT_EQ(canc.Dest.CNPJCPF, u"12345678901");
    // Currency counts ten-thousandths, so 1.85 becomes 18500.
    EXPECT_EQ(canc.Total.vCFe, Currency{18500});
    ASSERT_EQ(canc.InfAdic.obsFisco.Count(), 2);
    EXPECT_EQ(canc.InfAdic.obsFisco.ItemAt(1).xCampo, u"b");
    EXPECT_EQ(canc.InfAdic.obsFisco.ItemAt(1).xTexto, u"B");
}

// Each read starts from a cleared model: nothing of the former document
// stays, its date-time and its issuer included.
TEST(CFeCancReader, EveryReadStartsFromNothing)
{
    TCFeCanc canc;
    canc.SetXMLString("<CFeCanc><infCFe Id=\"CFe1\" versao=\"0.07\"><dEmi>20240115</dEmi><hEmi>110000</hEmi>"
                      "<emit><xNome>A</xNome></emit></infCFe></CFeCanc>");
    ASSERT_EQ(canc.Emit.xNome, u"A");
    // With no infCFe, the ID, version and date-time return to empty or zero, and the blank name
    // reads as empty.
    canc.SetXMLString("<CFeCanc><emit><xNome> </xNome></emit></CFeCanc>");
    EXPECT_EQ(canc.infCFe.ID, u"");
    EXPECT_EQ(canc.infCFe.versao, 0);
    EXPECT_EQ(canc.infCFe.dEmi().Value + canc.infCFe.hEmi().Value, 0);
    EXPECT_EQ(canc.Emit.xNome, u"");
}

TEST(CFeCancReader, AnInvalidDateRaisesAndLeavesTheModelCleared)
{
    TCFeCanc canc;
    canc.SetXMLString("<CFeCanc><infCFe Id=\"CFe1\"></infCFe></CFeCanc>");
    ASSERT_FALSE(canc.XMLOriginal().empty());
    // 256000 asks for hour 25, which is no valid time.
    EXPECT_THROW(canc.SetXMLString("<CFeCanc><infCFe Id=\"CFe1\"><hEmi>256000</hEmi></infCFe></CFeCanc>"),
                 EConvertError);
    EXPECT_EQ(canc.XMLOriginal(), "");
}

}  // namespace
