/*
 * Fills and queries a process-wide release table built from a fixed list of sequential numbers and
 * release texts. fncAtualizaVersoesDisponiveis must run first; until then every lookup sees an
 * empty table and returns empty texts. The last row counts as the running release, and
 * fncRetornaDadosVersoes matches a number after normalising it to at least four digits.
 */
#include "app/uAtualizaVersaoSistema.h"

#include "fiscal/common/FieldValue.h"

#include <array>
#include <cstdlib>

namespace {

struct TLinhaVersao {
    const char16_t* Sequencial;
    const char16_t* Completa;
};

// The rows are in release order, since the last row is what fncUltimaVersaoSistema reports as
// current.
constexpr std::array<TLinhaVersao, 18> Versoes = {{
    {u"0001", u"01_27112017_1700"}, {u"0002", u"02_02012018_1700"}, {u"0003", u"02_22012018_1700"},
    {u"0004", u"02_08032018_1700"}, {u"0005", u"02_09102018_1700"}, {u"0006", u"03_18012019_1700"},
    {u"0007", u"03_15042019_1700"}, {u"0008", u"03_13052019_1700"}, {u"0009", u"03_06092019_1700"},
    {u"0010", u"03_23092019_1700"}, {u"0011", u"03_27092019_1700"}, {u"0012", u"04_10032020_1700"},
    {u"0013", u"05_10052022_1700"}, {u"0014", u"05_01122022_1700"}, {u"0015", u"05_13122022_1700"},
    {u"0016", u"06_27092023_1700"}, {u"0017", u"07_13032024_1000"}, {u"0018", u"07_15042024_1000"},
}};

std::vector<TVersoesDisponiveis>& Tabela()
{
    // The table is a function-local static, created on first use and shared by every caller in the
    // process.
    static std::vector<TVersoesDisponiveis> tabela;
    return tabela;
}

TVersoesDisponiveis& AdicionaVersao()
{
    return Tabela().emplace_back();
}

}  // namespace

void TAtualizaVersaoSistema::fncAtualizaVersoesDisponiveis()
{
    // The table is cleared first, so a second call rebuilds it instead of adding duplicate rows.
    Tabela().clear();
    for (const TLinhaVersao& linha : Versoes) {
        TVersoesDisponiveis& versao = AdicionaVersao();
        versao.NR_VERSAO_SEQUENCIAL = QString::fromUtf16(linha.Sequencial);
        versao.NR_VERSAO_COMPLETA = QString::fromUtf16(linha.Completa);
    }
}

TVersaoAtualSistema TAtualizaVersaoSistema::fncUltimaVersaoSistema()
{
    if (Tabela().empty())
        return {};
    const TVersoesDisponiveis& ultima = Tabela().back();
    return {ultima.NR_VERSAO_SEQUENCIAL, ultima.NR_VERSAO_COMPLETA};
}

TRetornaDadosVersoes TAtualizaVersaoSistema::fncRetornaDadosVersoes(const QString& NrVersao)
{
    TRetornaDadosVersoes resultado;
    if (Tabela().empty())
        return resultado;
    // The input is normalised, so "12" and "0012" both look for "0012", and -5 looks for "-0005".
    // std::abs takes the 64-bit value, so even the smallest int32 has a positive magnitude.
    const std::int32_t numero = AsInt32(FieldValue(NrVersao.toStdU16String()));
    // Written as the format "0000" writes it: the sign in front of four digits at least.
    const QString procurado = (numero < 0 ? QStringLiteral("-") : QString()) +
                              QString::number(std::abs(static_cast<qint64>(numero))).rightJustified(4, u'0');
    // The loop has no break, so with duplicate numbers the last matching row wins.
    for (const TVersoesDisponiveis& versao : Tabela())
        if (versao.NR_VERSAO_SEQUENCIAL == procurado)
            resultado.NR_VERSAO_COMPLETA = versao.NR_VERSAO_COMPLETA;
    return resultado;
}

const std::vector<TVersoesDisponiveis>& TAtualizaVersaoSistema::VersoesDisponiveis()
{
    return Tabela();
}
