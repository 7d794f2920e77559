/*
 * Checks what a document added through TNFeHolder's list starts with. With nothing configured it
 * gets fixed presets; otherwise it takes the model, version, emission form and environment from
 * the configuration, and the printing type from the DANFE component. It also checks that the list
 * refuses a null owner and that reading outside the list raises EListError.
 */
#include "fiscal/nfe/NFeHolder.h"

#include <gtest/gtest.h>

namespace {

TEST(NFeHolder, NewDocumentTakesTheDefaultPresets)
{
    TNFeHolder holder;
    const pcnNFe::TNFe& nfe = holder.NotasFiscais().Add().NFe;

    EXPECT_EQ(nfe.Ide.modelo, 55);
    EXPECT_EQ(nfe.infNFe.Versao(), 4);
    EXPECT_EQ(nfe.Ide.tpNF, TpcnTipoNFe::tnSaida);
    EXPECT_EQ(nfe.Ide.indPag, TpcnIndicadorPagamento::ipVista);
    EXPECT_EQ(nfe.Ide.verProc, u"NFeHolder");
    EXPECT_EQ(nfe.Ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
    EXPECT_EQ(nfe.Ide.tpEmis, TpcnTipoEmissao::teNormal);
    EXPECT_EQ(nfe.Ide.tpImp, TpcnTipoImpressao::tiSemGeracao);
    EXPECT_EQ(nfe.Emit.EnderEmit.xPais, u"BRASIL");
    EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nfe.Emit.EnderEmit.nro, u"SEM NUMERO");
    EXPECT_EQ(nfe.Dest.EnderDest.xPais, u"BRASIL");
    EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);
    // The destination's number stays empty, while the emitter's gets SEM NUMERO.
    EXPECT_EQ(nfe.Dest.EnderDest.nro, u"");
}

TEST(NFeHolder, NewDocumentFollowsTheConfigurationAndThePrintingComponent)
{
    TNFeHolder holder;
    holder.Configuracoes.Geral.ModeloDF = TpcnModeloDF::moNFCe;
    holder.Configuracoes.Geral.VersaoDF = TpcnVersaoDF::ve310;
    holder.Configuracoes.Geral.FormaEmissao = TpcnTipoEmissao::teOffLine;
    holder.Configuracoes.WebServices.Ambiente = TpcnTipoAmbiente::taProducao;
    // The printing type follows the DANFE component, not any configuration field.
    holder.DANFE = TNFeDANFE{TpcnTipoImpressao::tiNFCe};

    const pcnNFe::TNFe& nfe = holder.NotasFiscais().Add().NFe;

    EXPECT_EQ(nfe.Ide.modelo, 65);
    // Versao() returns a floating value, so 3.1 is compared approximately.
    EXPECT_DOUBLE_EQ(nfe.infNFe.Versao(), 3.1);
    EXPECT_EQ(nfe.Ide.tpEmis, TpcnTipoEmissao::teOffLine);
    EXPECT_EQ(nfe.Ide.tpAmb, TpcnTipoAmbiente::taProducao);
    EXPECT_EQ(nfe.Ide.tpImp, TpcnTipoImpressao::tiNFCe);
}

TEST(NFeHolder, TheListRefusesAMissingOwner)
{
    try {
        TNotasFiscais lista(nullptr);
        // Reached only if the constructor does not throw.
        FAIL() << "no exception";
    } catch (const ENFeHolderException& e) {
        EXPECT_EQ(e.Message(), u"AOwner deve ser do tipo TNFeHolder");
    }
}

TEST(NFeHolder, ItemsOutsideTheListRaiseTheListError)
{
    TNFeHolder holder;
    holder.NotasFiscais().Add();
    EXPECT_NO_THROW(holder.NotasFiscais().Items(0));
    // With one item, index 1 is past the end.
    EXPECT_THROW(holder.NotasFiscais().Items(1), EListError);
}

}  // namespace
