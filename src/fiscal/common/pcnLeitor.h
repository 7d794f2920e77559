#pragma once

#include "fiscal/common/FieldValue.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/ReadBudget.h"
#include "fiscal/common/TagIndex.h"
#include "fiscal/common/XmlEncoding.h"
#include "fiscal/common/pcnTipoCampo.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The tag reader. It never parses XML: groups, fields and attributes are found
// by searching the document text for literal tags. Groups are cut into levels
// 1 to 10 (rExtrai); fields and attributes are read from the group cut last
// (Grupo). Group cuts are case-sensitive; field tags ignore the case of a-z.
//
// The document is 8-bit text, UTF-8 or Windows-1252 (the loaders give it in
// its plain form, XmlPlainForm.h); tags are found on ASCII characters, and
// where a cut counts characters it counts them in the text's encoding. Tag
// names are ASCII. Values become native text only when a field or attribute
// is read.
//
// The texts are shared, never copied per group, and the position after the
// items already skipped is remembered per level and end tag, so reading every
// item of a repeated group costs time linear in the document. Tags are looked
// up in an index of Arquivo's tags built once per document. What the fields
// read and the lists made take counts against the budgets (ReadBudget.h) of
// the document, set with Arquivo, and of its load.
class TLeitor {
public:
    static constexpr int kLevels = 10;

    // A piece of a shared, immutable text, in its encoding.
    struct TTexto {
        std::shared_ptr<const std::string> Buffer;
        std::string_view View;
        TTextEncoding Encoding = TTextEncoding::Utf8;

        bool SameAs(const TTexto& other) const
        {
            return Buffer == other.Buffer && View.data() == other.View.data() && View.size() == other.View.size();
        }
    };

    TLeitor();

    // The whole document, 8-bit text in its encoding. Setting it leaves the
    // levels and Grupo as they are and gives the document its budget, within
    // the load's; without a load's budget, the document is its load.
    std::string_view Arquivo() const { return arquivo_.View; }
    void SetArquivo(std::string text, TTextEncoding encoding = TTextEncoding::Utf8);
    void SetArquivo(TXmlText text) { SetArquivo(std::move(text.Bytes), text.Encoding); }
    TTextEncoding Encoding() const { return arquivo_.Encoding; }
    // A piece of the document's text (Arquivo, Grupo, a cut) as native text.
    std::u16string Texto(std::string_view piece) const { return NativeText(piece, Encoding()); }
    // The budget of the load the documents read come from.
    void SetBudget(std::shared_ptr<TReadBudget> budget);
    // Counts a list item the reader made against the budgets.
    void SpendItem(std::size_t bytes);
    // Arquivo shared, to be given back after pieces of it were read as Arquivo.
    const TTexto& TextoArquivo() const { return arquivo_; }
    // Arquivo becomes a piece of a text kept before (the piece is copied when
    // it lies outside it), within the same document: its index and what its
    // fields may still read are kept.
    void SetArquivo(const TTexto& texto, std::string_view trecho);

    // The current group. A text that lies inside Arquivo (such as Arquivo()
    // itself) is shared with it rather than copied.
    std::string_view Grupo() const { return grupo_.View; }
    void SetGrupo(std::string_view text);

    // When true, the decimal kinds read digits with implied decimals.
    bool FloatIsIntString = false;

    // Arquivo becomes the file's text (LoadTextFile); a file that cannot be
    // read raises EFOpenError. Always true.
    bool CarregarArquivo(const std::filesystem::path& CaminhoArquivo);
    // Arquivo becomes the stream's bytes read as Windows-1252. Always true.
    bool CarregarArquivo(std::istream& Stream);

    // Cuts the item-th group from TagInicio to TagFim (TagInicio when empty)
    // out of level nivel - 1 (level 0 is Arquivo). The group becomes level
    // nivel and Grupo; when there is none, Grupo becomes empty, the result is
    // empty and the level keeps its text. The result stays valid while the
    // level keeps the group. A level outside 1 to 10 raises EListError.
    std::string_view rExtrai(int nivel, std::u16string_view TagInicio, std::u16string_view TagFim = {},
                             int item = 1);
    // Level nivel and Grupo become text, as if a cut had given it; empty
    // text leaves nothing for the deeper cuts to find. A level outside 1 to
    // 10 raises EListError.
    void SetNivel(int nivel, std::string_view text);
    // The content of the first TAG field in Grupo converted by Tipo. With
    // TAGparada, a field that lies after the first TAGparada start tag is not read.
    FieldValue rCampo(TpcnTipoCampo Tipo, std::u16string_view TAG, std::u16string_view TAGparada = {});
    // The CNPJ field, or the CPF field when the CNPJ is blank.
    std::u16string rCampoCNPJCPF(std::u16string_view TAGparada = {});
    // The quoted value of an attribute in Grupo (from Tag on, when Tag occurs
    // after the attribute's first occurrence); empty text when absent.
    FieldValue rAtributo(std::u16string_view Atributo, std::u16string_view Tag = {});

    // The position (from 1) of the last occurrence of SubStr in S; 0 when none.
    static int PosLast(std::u16string_view SubStr, std::u16string_view S);

    void GroupStore();
    // Grupo becomes the last stored group (Arquivo when none is stored); the
    // stored group is dropped when ARemoveLast.
    void GroupRestore(bool ARemoveLast);

private:
    using TTag = TTagIndex::TTag;
    using TNamed = TTagIndex::TNamed;

    // A text searched for tags: through the index when it lies in Arquivo.
    struct TScope {
        std::string_view Text;
        std::size_t Base = std::string_view::npos;  // Text's index in Arquivo; npos when outside
    };
    // The first occurrence of a pattern at or after From is at At (npos: none);
    // so it is also the first one from any offset between From and At.
    struct TNextOccurrence {
        std::size_t From = std::string_view::npos;
        std::size_t At = std::string_view::npos;

        std::size_t Find(const TLeitor& leitor, const TScope& scope, const TNamed& named, const TTag& tag,
                         std::size_t offset);
    };
    // What rExtrai learnt about one end tag in one parent text.
    struct TEndTagMemo {
        std::uint64_t Parent = 0;  // the number of the parent text it was learnt in
        int ItemsSkipped = 0;
        std::size_t Offset = 0;  // after ItemsSkipped skips
        TNextOccurrence EndTag;  // "</E>"
        TNextOccurrence EndColon;  // "</E:"
    };
    // Looks names up without copying them.
    struct TNameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // The memos of one level; those of former parent texts are kept for their
    // names and reset on use.
    struct TLevelMemo {
        TTexto Parent;
        std::uint64_t ParentNumber = 0;
        std::unordered_map<std::string, TEndTagMemo, TNameHash, std::equal_to<>> ByEndTag;
    };
    // A tag name given as native text, in the document's encoding (kept in
    // one of the reader's buffers until its next name).
    struct TName {
        std::array<char, 64> Short;  // an ASCII name, as tag names are
        std::string Long;
        std::string_view Of(std::u16string_view name, TTextEncoding encoding);
    };

    static void CheckLevel(int nivel);
    TTexto Share(std::string_view view) const;
    TEndTagMemo& MemoFor(int nivel, std::string_view endName);
    std::size_t SkipItems(TEndTagMemo& memo, const TScope& parent, const TNamed& named, const TTag& endTag,
                          int skips);
    // The scope of text, indexing Arquivo on first use when text lies in it.
    TScope ScopeOf(std::string_view text);
    // The index's tags filed under name, none outside Arquivo.
    TNamed Named(const TScope& scope, std::string_view name) const;
    // The first occurrence of tag in the scope's text from `from` on, whole
    // before `to`; named is Named(scope, tag.Name).
    std::size_t Find(const TScope& scope, const TNamed& named, const TTag& tag, std::size_t from, std::size_t to,
                     bool ignoreCase) const;
    // Counts the native text a field or attribute read becomes.
    void SpendText(std::size_t bytes) { SpendItem(2 * bytes); }

    TTexto arquivo_;
    TTexto grupo_;
    std::array<TTexto, kLevels + 1> FNivel;
    std::vector<TTexto> FGroup;
    std::array<TLevelMemo, kLevels + 1> memo_;
    TTagIndex index_;  // of Arquivo's text, built on first use
    std::shared_ptr<const std::string> indexed_;  // the text index_ was built for
    TReadBudget documentBudget_ = TReadBudget::ForDocument(0);
    std::shared_ptr<TReadBudget> loadBudget_;  // null: the document's is its load's
    TName startName_, endName_;
};
