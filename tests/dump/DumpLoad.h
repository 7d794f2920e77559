#pragma once

#include "dump/DumpWriter.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilEncoding.h"

#include <string>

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
