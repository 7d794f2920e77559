#pragma once

#include "fiscal/common/FiscalException.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

// A broken promise of the code under test: reported, then the run stops as a
// crash would, so the fuzzer keeps the input.
[[noreturn]] inline void FuzzFailure(const char* what)
{
    std::fprintf(stderr, "fuzz failure: %s\n", what);
    std::abort();
}

inline void FuzzCheck(bool condition, const char* what)
{
    if (!condition)
        FuzzFailure(what);
}

// Runs a read that may meet input it cannot take: the fiscal library's input
// and file errors are fine, any other exception is a fault (a list-index error
// too, as it only comes from a wrong level or index in the code).
template <class Read>
bool ReadsOrRaisesAFiscalError(Read read)
{
    try {
        read();
        return true;
    } catch (const EListError& e) {
        FuzzFailure(e.what());
    } catch (const EFiscalException&) {
        return false;
    } catch (const std::exception& e) {
        FuzzFailure(e.what());
    }
}

// An event holder's read of a text: it never raises, and it appends one event
// exactly when it says it found one. The holder lives on from input to input,
// as in the agent, with its list emptied now and then.
template <class Holder>
void CheckEventRead(Holder& eventos, const std::u16string& text)
{
    if (eventos.Evento.Count() > 100)
        eventos.Evento.Clear();
    const int before = eventos.Evento.Count();
    bool found = false;
    try {
        found = eventos.LerXMLFromString(text);
    } catch (const std::exception& e) {
        FuzzFailure(e.what());
    }
    FuzzCheck(eventos.Evento.Count() == before + (found ? 1 : 0), "one event per text that holds one");
}
