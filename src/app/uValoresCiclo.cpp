/*
 * Copies a cycle's values from the configuration in memory and checks whether they allow a cycle.
 */
#include "app/uValoresCiclo.h"

#include "app/uFuncoes.h"
#include "app/udmPrincipal.h"

TValoresCiclo TValoresCiclo::De(const TDadosConfiguracao& Dados, std::filesystem::file_time_type Inicio)
{
    return {ExtraiDigitos(Dados.Valor01.Texto()), Dados.Valor03.Texto(), Dados.Valor04.Texto(), Dados.Path.Texto(),
            Inicio};
}

bool TValoresCiclo::Completos() const
{
    // Only the digits of Valor03 count, and a Path of spaces counts as unset.
    return !Conta.isEmpty() && !ExtraiDigitos(Valor03).isEmpty() && !Path.trimmed().isEmpty();
}
