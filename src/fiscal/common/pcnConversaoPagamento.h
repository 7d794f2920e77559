/*
 * Defines the payment enumerations, each with a code table passed to FISCAL_CODE_CONVERSIONS. The
 * NF-e payment forms and CF-e payment means share most two-digit codes but are separate
 * enumerations whose ordinals drift apart. Any mapping between them has to go through the codes,
 * not the ordinals.
 */
#pragma once

#include "fiscal/common/ConversionEngine.h"

// Shared enumerations of payment: NF-e payment forms and card brands, CF-e
// payment means, with their code conversions.

// NF-e payment form.
FISCAL_ENUMERATION(TpcnFormaPagamento,
    fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao, fpValeRefeicao,
    fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario, fpDepositoBancario,
    fpPagamentoInstantaneo, fpTransfBancario, fpProgramaFidelidade, fpSemPagamento, fpRegimeEspecial, fpOutro);
// Codes jump from "05" to "10" and end with "90", "98" and "99", so ordinal and code differ from
// fpValeAlimentacao on: ordinal 5 writes "10". No empty code is listed.
inline constexpr auto FormaPagamentoCodes = [] {
    using enum TpcnFormaPagamento;
    return std::to_array<CodeEntry<TpcnFormaPagamento>>({
        {u"01", fpDinheiro}, {u"02", fpCheque}, {u"03", fpCartaoCredito}, {u"04", fpCartaoDebito},
        {u"05", fpCreditoLoja}, {u"10", fpValeAlimentacao}, {u"11", fpValeRefeicao}, {u"12", fpValePresente},
        {u"13", fpValeCombustivel}, {u"14", fpDuplicataMercantil}, {u"15", fpBoletoBancario},
        {u"16", fpDepositoBancario}, {u"17", fpPagamentoInstantaneo}, {u"18", fpTransfBancario},
        {u"19", fpProgramaFidelidade}, {u"90", fpSemPagamento}, {u"98", fpRegimeEspecial}, {u"99", fpOutro},
    });
}();
FISCAL_CODE_CONVERSIONS(FormaPagamento, TpcnFormaPagamento, FormaPagamentoCodes);

// Card brand; the empty code is the ordinal 255 and back.
FISCAL_ENUMERATION(TpcnBandeiraCartao,
    bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard, bcAura, bcCabal,
    bcAlelo, bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard, bcGreenCard, bcHiper, bcJcB, bcMais,
    bcMaxVan, bcPolicard, bcRedeCompras, bcSodexo, bcValeCard, bcVerocheque, bcVR, bcTicket, bcOutros);
// Codes "01" to "27" are the ordinal plus one, but bcOutros (ordinal 27) is "99". The empty code
// pairs with NoValue rather than an enumerator.
inline constexpr auto BandeiraCartaoCodes = [] {
    using enum TpcnBandeiraCartao;
    return std::to_array<CodeEntry<TpcnBandeiraCartao>>({
        {u"01", bcVisa}, {u"02", bcMasterCard}, {u"03", bcAmericanExpress}, {u"04", bcSorocred},
        {u"05", bcDinersClub}, {u"06", bcElo}, {u"07", bcHipercard}, {u"08", bcAura}, {u"09", bcCabal},
        {u"10", bcAlelo}, {u"11", bcBanesCard}, {u"12", bcCalCard}, {u"13", bcCredz}, {u"14", bcDiscover},
        {u"15", bcGoodCard}, {u"16", bcGreenCard}, {u"17", bcHiper}, {u"18", bcJcB}, {u"19", bcMais},
        {u"20", bcMaxVan}, {u"21", bcPolicard}, {u"22", bcRedeCompras}, {u"23", bcSodexo}, {u"24", bcValeCard},
        {u"25", bcVerocheque}, {u"26", bcVR}, {u"27", bcTicket}, {u"99", bcOutros},
        {u"", NoValue<TpcnBandeiraCartao>},
    });
}();
FISCAL_CODE_CONVERSIONS(BandeiraCartao, TpcnBandeiraCartao, BandeiraCartaoCodes);

// Whether a card payment is integrated with the issuer's system.
FISCAL_ENUMERATION(TtpIntegra, tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado);
// tiNaoInformado, at ordinal 0, takes the empty code, so an absent field has a value of its own.
inline constexpr auto TpIntegraCodes = [] {
    using enum TtpIntegra;
    return std::to_array<CodeEntry<TtpIntegra>>({
        {u"", tiNaoInformado}, {u"1", tiPagIntegrado}, {u"2", tiPagNaoIntegrado},
    });
}();
FISCAL_CODE_CONVERSIONS(TpIntegra, TtpIntegra, TpIntegraCodes);

// CF-e payment means; unlike the NF-e forms, there is no code "14".
FISCAL_ENUMERATION(TpcnCodigoMP,
    mpDinheiro, mpCheque, mpCartaodeCredito, mpCartaodeDebito, mpCreditoLoja, mpValeAlimentacao,
    mpValeRefeicao, mpValePresente, mpValeCombustivel, mpBoletoBancario, mpDepositoBancario,
    mpPagamentoInstantaneo, mpTransfBancario, mpProgramaFidelidade, mpSemPagamento, mpOutros);
// Besides "14", code "98" is also absent, so from ordinal 9 on the two enums differ: ordinal 9 is
// fpDuplicataMercantil ("14") but mpBoletoBancario ("15").
inline constexpr auto CodigoMPCodes = [] {
    using enum TpcnCodigoMP;
    return std::to_array<CodeEntry<TpcnCodigoMP>>({
        {u"01", mpDinheiro}, {u"02", mpCheque}, {u"03", mpCartaodeCredito}, {u"04", mpCartaodeDebito},
        {u"05", mpCreditoLoja}, {u"10", mpValeAlimentacao}, {u"11", mpValeRefeicao}, {u"12", mpValePresente},
        {u"13", mpValeCombustivel}, {u"15", mpBoletoBancario}, {u"16", mpDepositoBancario},
        {u"17", mpPagamentoInstantaneo}, {u"18", mpTransfBancario}, {u"19", mpProgramaFidelidade},
        {u"90", mpSemPagamento}, {u"99", mpOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(CodigoMP, TpcnCodigoMP, CodigoMPCodes);
