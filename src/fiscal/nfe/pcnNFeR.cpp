#include "fiscal/nfe/pcnNFeR.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/pcnSignature.h"

namespace pcnNFe {

bool TNFeR::LerXml()
{
    Leitor.SetGrupo(Leitor.Arquivo());
    LerChaveEVersao();
    LerIde();
    LerEmit();
    LerAvulsa();
    LerDest();
    LerRetirada();
    LerEntrega();
    LerAutXML();
    // The items, then total, transp, cobr, pag, infIntermed, infAdic,
    // exporta, compra and cana, are read here.
    LerInfRespTec();
    LerSignature();
    LerInfNFeSupl();
    LerProtNFe();
    return true;
}

void TNFeR::LerChaveEVersao()
{
    NFe.infNFe.ID = AsText(Leitor.rAtributo(u"Id=", u"infNFe"));
    if (KeepDigits(NFe.infNFe.ID).empty())
        throw EFiscalException(u"Não encontrei o atributo: Id");
    const std::u16string versao = AsText(Leitor.rAtributo(u"versao=", u"infNFe"));
    if (ParseFloatOrDefault(versao, -1) == -1)
        throw EFiscalException(u"Não encontrei o atributo: versao");
    NFe.infNFe.SetVersao(ParseFloatAnySeparator(versao));
}

void TNFeR::LerIde()
{
    if (Leitor.rExtrai(1, u"ide").empty())
        return;
    const double versao = NFe.infNFe.Versao();
    TIde& ide = NFe.Ide;
    ide.cUF = LerInteiro(u"cUF");
    ide.cNF = LerInteiro(u"cNF");
    if (ide.cNF == 0)
        ide.cNF = -2;
    ide.natOp = LerTexto(u"natOp");
    ide.indPag = LerCodigo(CodeToIndicadorPagamento, u"indPag");
    ide.modelo = LerInteiro(u"mod");
    ide.serie = LerInteiro(u"serie");
    ide.nNF = LerInteiro(u"nNF");
    if (versao >= 3) {
        ide.dEmi = LerData(TpcnTipoCampo::tcDatHor, u"dhEmi");
        ide.dSaiEnt = LerData(TpcnTipoCampo::tcDatHor, u"dhSaiEnt");
    } else {
        ide.dEmi = LerData(TpcnTipoCampo::tcDat, u"dEmi");
        ide.dSaiEnt = LerData(TpcnTipoCampo::tcDat, u"dSaiEnt");
        ide.hSaiEnt = LerData(TpcnTipoCampo::tcHor, u"hSaiEnt");
    }
    ide.tpNF = LerCodigo(CodeToTipoNFe, u"tpNF");
    if (versao >= 3)
        ide.idDest = LerCodigo(CodeToDestinoOperacao, u"idDest");
    ide.cMunFG = LerInteiro(u"cMunFG");
    ide.tpImp = LerCodigo(CodeToTipoImpressao, u"tpImp");
    ide.tpEmis = LerCodigo(CodeToTipoEmissao, u"tpEmis");
    ide.cDV = LerInteiro(u"cDV");
    ide.tpAmb = LerCodigo(CodeToTipoAmbiente, u"tpAmb");
    ide.finNFe = LerCodigo(CodeToFinalidadeNFe, u"finNFe");
    if (versao >= 3) {
        ide.indFinal = LerCodigo(CodeToConsumidorFinal, u"indFinal");
        ide.indPres = LerCodigo(CodeToPresencaComprador, u"indPres");
    }
    if (versao >= 4)
        ide.indIntermed = LerCodigo(CodeToIndIntermed, u"indIntermed");
    ide.procEmi = LerCodigo(CodeToProcessoEmissao, u"procEmi");
    ide.verProc = LerTexto(u"verProc");
    ide.dhCont = LerData(TpcnTipoCampo::tcDatHor, u"dhCont");
    ide.xJust = LerTexto(u"xJust");
    LerNFref();
}

void TNFeR::LerNFref()
{
    Leitor.rExtrai(1, u"ide");
    NFe.Ide.NFref.Clear();
    for (int i = 1; !Leitor.rExtrai(2, u"NFref", {}, i).empty(); ++i) {
        TNFrefCollectionItem& ref = NFe.Ide.NFref.New();
        ref.refNFe = LerEsp(u"refNFe");
        ref.refNFeSig = LerEsp(u"refNFeSig");
        if (!TrimView(LerEsp(u"refNF")).empty()) {
            ref.RefNF.cUF = LerInteiro(u"cUF");
            ref.RefNF.AAMM = LerEsp(u"AAMM");
            ref.RefNF.CNPJ = LerEsp(u"CNPJ");
            ref.RefNF.modelo = LerInteiro(u"mod");
            ref.RefNF.serie = LerInteiro(u"serie");
            ref.RefNF.nNF = LerInteiro(u"nNF");
        }
        if (!TrimView(LerEsp(u"refNFP")).empty()) {
            ref.RefNFP.cUF = LerInteiro(u"cUF");
            ref.RefNFP.AAMM = LerEsp(u"AAMM");
            ref.RefNFP.CNPJCPF = Leitor.rCampoCNPJCPF();
            ref.RefNFP.IE = LerEsp(u"IE");
            ref.RefNFP.modelo = IntToText(LerInteiro(u"mod"));
            ref.RefNFP.serie = LerInteiro(u"serie");
            ref.RefNFP.nNF = LerInteiro(u"nNF");
        }
        ref.refCTe = LerEsp(u"refCTe");
        ref.RefECF.modelo = LerCodigo(CodeToECFModRef, u"mod");
        ref.RefECF.nECF = LerTexto(u"nECF");
        ref.RefECF.nCOO = LerTexto(u"nCOO");
    }
}

void TNFeR::LerEmit()
{
    if (!Leitor.rExtrai(1, u"emit").empty()) {
        TEmit& emit = NFe.Emit;
        emit.CNPJCPF = Leitor.rCampoCNPJCPF();
        emit.xNome = LerTexto(u"xNome");
        emit.xFant = LerTexto(u"xFant");
        emit.IE = LerTexto(u"IE");
        emit.IEST = LerTexto(u"IEST");
        emit.IM = LerTexto(u"IM");
        emit.CNAE = LerTexto(u"CNAE");
        emit.CRT = LerCodigo(CodeToCRT, u"CRT");
    }
    if (!Leitor.rExtrai(1, u"emit").empty() && !Leitor.rExtrai(2, u"enderEmit").empty())
        LerEndereco(NFe.Emit.EnderEmit);
}

void TNFeR::LerCamposEndereco(TenderEmit& endereco)
{
    endereco.xLgr = LerTexto(u"xLgr");
    endereco.nro = LerTexto(u"nro");
    endereco.xCpl = LerTexto(u"xCpl");
    endereco.xBairro = LerTexto(u"xBairro");
    endereco.cMun = LerInteiro(u"cMun");
    endereco.xMun = LerTexto(u"xMun");
    endereco.UF = LerTexto(u"UF");
    endereco.CEP = LerInteiro(u"CEP");
    endereco.cPais = LerInteiro(u"cPais");
    endereco.xPais = LerTexto(u"xPais");
    endereco.fone = LerTexto(u"fone");
}

void TNFeR::LerEndereco(TenderEmit& endereco)
{
    LerCamposEndereco(endereco);
    if (endereco.cPais == 0)
        endereco.cPais = 1058;
    if (endereco.xPais.empty())
        endereco.xPais = u"BRASIL";
}

void TNFeR::LerAvulsa()
{
    if (Leitor.rExtrai(1, u"avulsa").empty())
        return;
    TAvulsa& avulsa = NFe.Avulsa;
    avulsa.CNPJ = LerTexto(u"CNPJ");
    avulsa.xOrgao = LerTexto(u"xOrgao");
    avulsa.matr = LerTexto(u"matr");
    avulsa.xAgente = LerTexto(u"xAgente");
    avulsa.fone = LerTexto(u"fone");
    avulsa.UF = LerTexto(u"UF");
    avulsa.nDAR = LerTexto(u"nDAR");
    avulsa.dEmi = LerData(TpcnTipoCampo::tcDat, u"dEmi");
    avulsa.vDAR = LerMoeda(TpcnTipoCampo::tcDe2, u"vDAR");
    avulsa.repEmi = LerTexto(u"repEmi");
    avulsa.dPag = LerData(TpcnTipoCampo::tcDat, u"dPag");
}

void TNFeR::LerDest()
{
    TDest& dest = NFe.Dest;
    if (!Leitor.rExtrai(1, u"dest").empty()) {
        const double versao = NFe.infNFe.Versao();
        dest.CNPJCPF = Leitor.rCampoCNPJCPF();
        if (versao >= 3)
            dest.idEstrangeiro = LerTexto(u"idEstrangeiro");
        dest.xNome = LerTexto(u"xNome");
        if (versao >= 3)
            dest.indIEDest = LerCodigo(CodeToIndIEDest, u"indIEDest");
        dest.IE = LerTexto(u"IE");
        dest.ISUF = LerTexto(u"ISUF");
        if (versao >= 3)
            dest.IM = LerTexto(u"IM");
        dest.Email = LerTexto(u"email");
    } else {
        dest.indIEDest = TpcnindIEDest::inNaoContribuinte;
    }
    if (!Leitor.rExtrai(1, u"dest").empty() && !Leitor.rExtrai(2, u"enderDest").empty())
        LerEndereco(dest.EnderDest);
}

void TNFeR::LerRetirada()
{
    if (!Leitor.rExtrai(1, u"retirada").empty())
        LerLocal(NFe.Retirada);
}

void TNFeR::LerEntrega()
{
    if (!Leitor.rExtrai(1, u"entrega").empty())
        LerLocal(NFe.Entrega);
}

void TNFeR::LerLocal(TRetirada& local)
{
    local.CNPJCPF = Leitor.rCampoCNPJCPF();
    local.xNome = LerTexto(u"xNome");
    LerCamposEndereco(local);
    local.Email = LerTexto(u"email");
    local.IE = LerTexto(u"IE");
}

void TNFeR::LerAutXML()
{
    NFe.autXML.Clear();
    for (int i = 1; !Leitor.rExtrai(1, u"autXML", {}, i).empty(); ++i)
        NFe.autXML.New().CNPJCPF = Leitor.rCampoCNPJCPF();
}

void TNFeR::LerInfRespTec()
{
    if (Leitor.rExtrai(1, u"infRespTec").empty())
        return;
    TinfRespTec& resp = NFe.infRespTec;
    resp.CNPJ = LerTexto(u"CNPJ");
    resp.xContato = LerTexto(u"xContato");
    resp.email = LerTexto(u"email");
    resp.fone = LerTexto(u"fone");
    resp.idCSRT = LerInteiro(u"idCSRT");
    resp.hashCSRT = LerTexto(u"hashCSRT");
}

void TNFeR::LerSignature()
{
    Leitor.SetGrupo(Leitor.Arquivo());
    ReadSignature(Leitor, NFe.signature);
}

void TNFeR::LerInfNFeSupl()
{
    if (Leitor.rExtrai(1, u"infNFeSupl").empty())
        return;
    const std::u16string qrCode = ReplaceOccurrences(LerTexto(u"qrCode"), u"<![CDATA[", u"", {});
    NFe.infNFeSupl.qrCode = ReplaceOccurrences(qrCode, u"]]>", u"", {});
    NFe.infNFeSupl.urlChave = LerTexto(u"urlChave");
}

void TNFeR::LerProtNFe()
{
    if (Leitor.rExtrai(1, u"protNFe").empty())
        return;
    TProcNFe& prot = NFe.procNFe;
    prot.tpAmb = LerCodigo(CodeToTipoAmbiente, u"tpAmb");
    prot.verAplic = LerTexto(u"verAplic");
    prot.chNFe = LerTexto(u"chNFe");
    prot.dhRecbto = LerData(TpcnTipoCampo::tcDatHor, u"dhRecbto");
    prot.nProt = LerTexto(u"nProt");
    prot.digVal = LerTexto(u"digVal");
    prot.cStat = LerInteiro(u"cStat");
    prot.xMotivo = LerTexto(u"xMotivo");
    prot.cMsg = LerInteiro(u"cMsg");
    prot.xMsg = LerTexto(u"xMsg");
}

std::u16string TNFeR::LerTexto(std::u16string_view TAG)
{
    return AsText(Leitor.rCampo(TpcnTipoCampo::tcStr, TAG));
}

std::u16string TNFeR::LerEsp(std::u16string_view TAG)
{
    return AsText(Leitor.rCampo(TpcnTipoCampo::tcEsp, TAG));
}

std::int32_t TNFeR::LerInteiro(std::u16string_view TAG)
{
    return AsInt32(Leitor.rCampo(TpcnTipoCampo::tcInt, TAG));
}

TDateTime TNFeR::LerData(TpcnTipoCampo Tipo, std::u16string_view TAG)
{
    return AsDateTime(Leitor.rCampo(Tipo, TAG));
}

Currency TNFeR::LerMoeda(TpcnTipoCampo Tipo, std::u16string_view TAG)
{
    return AsCurrency(Leitor.rCampo(Tipo, TAG));
}

}  // namespace pcnNFe
