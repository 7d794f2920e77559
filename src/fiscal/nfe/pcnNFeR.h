#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/common/FieldTable.h"
#include "fiscal/common/RepeatedGroups.h"
#include "fiscal/common/pcnLeitor.h"
#include "fiscal/nfe/pcnNFe.h"

namespace pcnNFe {

// Reads the text in Leitor (one document: a bare NFe or one inside its
// protocol wrapper, entity-decoded and without the NF-e default namespace
// declaration) into a document.
class TNFeR {
public:
    explicit TNFeR(TNFe& AOwner) : NFe(AOwner) {}

    TLeitor Leitor;
    TNFe& NFe;

    // Always true when it returns. Raises EFiscalException when the document
    // has no key or no version, and EConvertError for a value that cannot be
    // read: a date, an item number, a money value beyond its range, the
    // municipality of the transport's withheld ICMS or a cane supply's day.
    bool LerXml();

private:
    void LerChaveEVersao();
    void LerIde();
    void LerNFref();
    void LerEmit();
    void LerDest();
    void LerRetirada();
    void LerEntrega();
    // The items, each read from its own segment; Arquivo is the whole
    // document again afterwards.
    void LerDet();
    void LerItem(TDetCollectionItem& item);
    void LerProd(TProd& prod);
    void LerCredPresumido(TProd& prod);
    void LerComb(TComb& comb);
    void LerImposto(TDetCollectionItem& item);
    void LerICMS(TICMS& icms);
    void LerIPI(TIPI& ipi);
    void LerTotal();
    void LerTransp();
    void LerCobr();
    void LerPag();
    void LerInfAdic();
    void LerCana();
    void LerSignature();
    void LerInfNFeSupl();

    // An address: a missing country reads as Brazil.
    void LerEndereco(TenderEmit& endereco);
    void LerLocal(TRetirada& local);
    // Cuts the group; when it is absent, the level is emptied so that the
    // deeper cuts do not find a former item's groups.
    void CortarItem(int nivel, std::u16string_view tag);

    // Reads the fields when the group is found.
    template <class G, std::size_t N>
    void LerGrupo(int nivel, std::u16string_view tag, const std::array<FieldEntry<G>, N>& campos, G& grupo,
                  double versao = 0)
    {
        if (!Leitor.rExtrai(nivel, tag).empty())
            ReadFields(Leitor, campos, grupo, versao);
    }

    // Clears the list, then fills one new item per repeated group, in order.
    template <class T, class F>
    void LerLista(int nivel, std::u16string_view tag, TFiscalObjectList<T>& lista, F preencher)
    {
        lista.Clear();
        ForEachRepeatedGroup(Leitor, nivel, tag, [&](int) { preencher(NewItem(Leitor, lista)); });
    }
    template <class T, std::size_t N>
    void LerLista(int nivel, std::u16string_view tag, TFiscalObjectList<T>& lista,
                  const std::array<FieldEntry<T>, N>& campos)
    {
        LerLista(nivel, tag, lista, [&](T& item) { ReadFields(Leitor, campos, item); });
    }

    // Whether the current group holds the field with a non-blank content.
    bool Presente(std::u16string_view TAG);
};

}  // namespace pcnNFe
