#include "app/uTiposDocumento.h"

#include <array>

namespace {

// A kind whose list cuts a file into documents: recognised when it holds any.
template <class Lista>
TPassoReconhecimento PassoLista(Lista& lista)
{
    return {[&lista] { lista.Clear(); },
            [&lista](const std::filesystem::path& arquivo) { lista.LoadFromFile(arquivo); },
            [&lista] { return lista.Count() > 0; }};
}

TPassoReconhecimento PassoNFe(THoldersFiscais& Holders)
{
    return PassoLista(Holders.NFe.NotasFiscais());
}

TPassoReconhecimento PassoCTe(THoldersFiscais& Holders)
{
    return PassoLista(Holders.CTe.Conhecimentos());
}

// An event kind: its holder keeps an item per event read.
template <class Holder>
TPassoReconhecimento PassoEvento(Holder& holder)
{
    return {[&holder] { holder.Evento.Clear(); },
            [&holder](const std::filesystem::path& arquivo) { holder.LerXML(arquivo); },
            [&holder] { return holder.Evento.Count() > 0; }};
}

TPassoReconhecimento PassoEventoCTe(THoldersFiscais& Holders)
{
    return PassoEvento(Holders.CTe.EventoCTe());
}

}  // namespace

std::span<const TTipoDocumento> TiposDocumento()
{
    static constexpr auto tipos = std::to_array<TTipoDocumento>({
        {"nfe", &PassoNFe},
        {"cte", &PassoCTe},
        {"cte-event", &PassoEventoCTe},
    });
    return tipos;
}

std::vector<TPassoReconhecimento> PassosReconhecimento(THoldersFiscais& Holders)
{
    std::vector<TPassoReconhecimento> passos;
    for (const TTipoDocumento& tipo : TiposDocumento())
        passos.push_back(tipo.Passo(Holders));
    return passos;
}
