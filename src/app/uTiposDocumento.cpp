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

// An event kind: recognised when its load appended an event.
template <class Holder>
TPassoReconhecimento PassoEvento(Holder& holder)
{
    return {[&holder] {
                holder.Evento.Clear();
                if constexpr (requires { holder.XML; })
                    std::u16string().swap(holder.XML);
            },
            [&holder](const std::filesystem::path& arquivo) { holder.LerXML(arquivo); },
            [&holder] { return holder.Evento.Count() > 0; }};
}

TPassoReconhecimento PassoNFe(THoldersFiscais& Holders)
{
    return PassoLista(Holders.NFe.NotasFiscais());
}

TPassoReconhecimento PassoEventoNFe(THoldersFiscais& Holders)
{
    return PassoEvento(Holders.NFe.EventoNFe());
}

TPassoReconhecimento PassoCTe(THoldersFiscais& Holders)
{
    return PassoLista(Holders.CTe.Conhecimentos());
}

TPassoReconhecimento PassoEventoCTe(THoldersFiscais& Holders)
{
    return PassoEvento(Holders.CTe.EventoCTe());
}

// The receipt is loaded here, but answered for after the cancellation step.
TPassoReconhecimento PassoCFe(THoldersFiscais& Holders)
{
    pcnCFe::TCFe& cfe = Holders.SAT.CFe();
    return {[&cfe] { cfe.Clear(); },
            [&cfe](const std::filesystem::path& arquivo) { cfe.LoadFromFile(arquivo); },
            [] { return false; }};
}

// A file is a CF-e, receipt or cancellation, when the receipt load found an
// access key; the cancellation's own load does not change the answer.
TPassoReconhecimento PassoCFeCanc(THoldersFiscais& Holders)
{
    pcnCFeCanc::TCFeCanc& canc = Holders.SAT.CFeCanc();
    const pcnCFe::TCFe& cfe = Holders.SAT.CFe();
    return {[&canc] { canc.Clear(); },
            [&canc](const std::filesystem::path& arquivo) { canc.LoadFromFile(arquivo); },
            [&cfe] { return !cfe.infCFe.ID.empty(); }};
}

}  // namespace

std::span<const TTipoDocumento> TiposDocumento()
{
    static constexpr auto tipos = std::to_array<TTipoDocumento>({
        {"nfe", &PassoNFe},
        {"nfe-event", &PassoEventoNFe},
        {"cte", &PassoCTe},
        {"cte-event", &PassoEventoCTe},
        {"cfe", &PassoCFe, "cfe-canc"},
        {"cfe-canc", &PassoCFeCanc},
    });
    return tipos;
}

std::vector<TPassoReconhecimento> PassosReconhecimento(THoldersFiscais& Holders)
{
    std::vector<TPassoReconhecimento> passos;
    for (const TTipoDocumento& tipo : TiposDocumento()) {
        passos.push_back(tipo.Passo(Holders));
        passos.back().RespostaAdiante = !tipo.ReconhecidoPor.empty();
    }
    return passos;
}
