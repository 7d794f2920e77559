#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "fiscal/common/FieldTable.h"
#include "fiscal/common/RepeatedGroups.h"
#include "fiscal/common/pcnLeitor.h"
#include "fiscal/cte/pcteCTe.h"

namespace pcteCTe {

// Reads the text in Leitor (one document: a CT-e, CT-e OS or GTV-e, bare or
// inside its protocol wrapper, entity-decoded) into a document. Every group
// that the text holds is read, whatever the document's model; only the
// layout version changes what is read.
class TCTeR {
public:
    explicit TCTeR(TCTe& AOwner) : CTe(AOwner) {}

    TLeitor Leitor;
    TCTe& CTe;
    // The layout version of the document last read.
    TVersaoCTe VersaoDF = TVersaoCTe::ve200;

    // Always true when it returns. Raises EFiscalException when the document
    // has no key or no version, and the conversion errors of its fields.
    bool LerXml();

private:
    void LerChaveEVersao();
    void LerIde();
    void LerToma03();
    void LerToma4();
    void LerCompl();
    void LerEntrega();
    void LerEmit();
    void LerToma();
    void LerRem();
    void LerParte(std::u16string_view tag, std::u16string_view tagEndereco, TParte& parte, TEndereco& endereco);
    void LerDest();
    // A party's CNPJ or CPF and name, neither read from its place's group.
    void LerIdentidade(std::u16string& CNPJCPF, std::u16string& xNome, std::u16string_view TAGparada);
    void LerOrigemDestino();
    void LerDetGTV();
    void LerVPrest();
    void LerImp();
    void LerICMS();
    // A required CST text of an ICMS variant and the situation it gives.
    struct TCSTExigido {
        std::u16string_view Codigo;
        TpcnCSTIcms SituTrib;
    };
    // The variant is read when found at level 3 and its CST text is one of
    // the required ones (any text when none is required, giving cstICMSSN);
    // SituTrib becomes the situation of the text that matched.
    template <class V, std::size_t N>
    void LerVarianteICMS(std::u16string_view tag, std::initializer_list<TCSTExigido> exigidos,
                         const std::array<FieldEntry<V>, N>& campos, V& variante);
    void LerInfCTeNorm();
    void LerInfCarga();
    void LerInfDoc();
    // The transport units of a document item (level 3), or its own cargo
    // units when it has none.
    template <class Item>
    void LerUnidades(Item& item);
    void LerUnidadesCarga(int nivel, TinfUnidCargaCollection& unidades);
    void LerDocAnt();
    void LerCobr();
    void LerInfGTVe();
    void LerInfCteSub();
    void LerInfServVinc();
    void LerRodo();
    void PrevisaoNosDocumentos(TDateTime dPrev);
    void LerRodoOS();
    void LerAereo();
    void LerAquav();
    void LerFerrov();
    void LerFerroEnv(int nivel);
    void LerDuto();
    void LerMultimodal();
    void LerInfCteComp();
    void LerInfCteAnu();
    void LerAutXML();
    void LerInfRespTec();
    void LerSignature();
    void LerInfCTeSupl();
    void LerProtCTe();

    // 2, 3 or 4: the version the field tables are gated by.
    double Versao() const { return VersaoCTeToNumber(VersaoDF); }

    // Cuts the group at the level; when found, reads the table's fields into
    // the group and gives true.
    template <class G>
    bool LerGrupo(int nivel, std::u16string_view tag, FieldTable<G> campos, G& grupo)
    {
        if (Leitor.rExtrai(nivel, tag).empty())
            return false;
        ReadFields(Leitor, campos, grupo, Versao());
        return true;
    }
    template <class G, std::size_t N>
    bool LerGrupo(int nivel, std::u16string_view tag, const std::array<FieldEntry<G>, N>& campos, G& grupo)
    {
        return LerGrupo(nivel, tag, FieldTable<G>(campos), grupo);
    }

    // Empties the list, then appends one item per group found at the level,
    // filled by ler(item) from the group.
    template <class L, class F>
    void LerLista(int nivel, std::u16string_view tag, L& lista, F ler)
    {
        lista.Clear();
        ForEachRepeatedGroup(Leitor, nivel, tag, [&](int) { ler(NewItem(Leitor, lista)); });
    }
    // The same for items that are the table's fields alone.
    template <class L, class G, std::size_t N>
    void LerLista(int nivel, std::u16string_view tag, L& lista, const std::array<FieldEntry<G>, N>& campos)
    {
        LerLista(nivel, tag, lista, [&](G& item) { ReadFields(Leitor, campos, item, Versao()); });
    }
};

}  // namespace pcteCTe
