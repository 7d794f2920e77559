/*
 * Checks that TNFe::SetXMLString reads a Documento body, taking each byte as one character so the
 * natOp bytes come out as Devolução. It also checks that a document without the Id attribute
 * raises EFiscalException with that message.
 */
#include "fiscal/nfe/pcnNFe.h"

#include <gtest/gtest.h>

#include "NFeTestDocuments.h"

namespace {

using nfetest::Documento;

TEST(TNFe, SetXMLStringReadsTheBytesAsCharactersIntoTheDocument)
{
    pcnNFe::TNFe nfe;
    nfe.SetXMLString(Documento("<ide><nNF>7</nNF><natOp>Devolu\xE7\xE3o</natOp></ide>"));
    EXPECT_EQ(nfe.infNFe.ID, u"NFe35240512345678000195550010000012341876543213");
    EXPECT_EQ(nfe.Ide.nNF, 7);
    EXPECT_EQ(nfe.Ide.natOp, u"Devolução");
    EXPECT_EQ(nfe.Emit.EnderEmit.xPais, u"BRASIL");

    try {
        // This Documento form has no Id attribute, so SetXMLString must throw.
        nfe.SetXMLString(Documento("", "4.00", "NFe"));
        ADD_FAILURE() << "no error";
    } catch (const EFiscalException& e) {
        EXPECT_EQ(e.Message(), u"Não encontrei o atributo: Id");
    }
}

}  // namespace
