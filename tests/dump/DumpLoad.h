#pragma once

#include "dump/DumpWriter.h"
#include "dump/FiscalDump.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/FiscalUtilEncoding.h"

#include <functional>
#include <string>
#include <type_traits>

// Runs a load, then writes what it left in the model and how it ended:
// "load=ok", or "load=" and the message of the error it raised.
template <class Load, class Write>
std::string DumpLoad(Load load, Write write)
{
    std::u16string outcome = u"ok";
    try {
        load();
    } catch (const EFiscalException& e) {
        outcome = e.Message();
    } catch (const std::exception& e) {
        outcome = u"unexpected error: " + Utf8BytesToTextReplacing(e.what());
    }
    TDumpWriter out;
    write(out);
    out.Line(u"load", outcome);
    return out.Text();
}

// Writes one model with dump(writer, model): as loaded, or a copy of it taken
// before the model was replaced by a new one.
template <class Model, class Dump>
void WriteDocument(TDumpWriter& out, TDumpOf of, Model& model, Dump dump)
{
    if (of == TDumpOf::Loaded) {
        dump(out, std::as_const(model));
        return;
    }
    const Model copy = model;
    model = Model();
    dump(out, copy);
}

// Writes the model of each item of a list (std::invoke(document, item): a
// member pointer, or std::identity for the item itself) under name[k]: as
// loaded, or copies of them taken before each one was replaced by a new model
// and the list was cleared.
template <class List, class Document, class Dump>
void WriteDocuments(TDumpWriter& out, std::u16string_view name, TDumpOf of, List& list, Document document,
                    Dump dump)
{
    if (of == TDumpOf::Loaded) {
        out.List(name, list,
                 [&](TDumpWriter& item, const auto& loaded) { dump(item, std::invoke(document, loaded)); });
        return;
    }
    using Model = std::remove_cvref_t<std::invoke_result_t<Document&, decltype(list.ItemAt(0))>>;
    TFiscalObjectList<Model> copies;
    for (int i = 0; i < list.Count(); ++i) {
        Model& loaded = std::invoke(document, list.ItemAt(i));
        copies.New() = loaded;
        loaded = Model();
    }
    list.Clear();
    out.List(name, copies, dump);
}

// The dump of the document list that a new Holder keeps (held), after
// load(list) ran: the model of each item, as WriteDocuments takes it, written by dump.
template <class Holder, class List, class Document, class Dump>
std::string DumpHeldList(List& (Holder::*held)(), const std::function<void(List&)>& load, TDumpOf of,
                         std::u16string_view name, Document document, Dump dump)
{
    Holder holder;
    List& list = (holder.*held)();
    return DumpLoad([&] { load(list); },
                    [&](TDumpWriter& out) { WriteDocuments(out, name, of, list, document, dump); });
}
