#pragma once

#include "app/uReconhecimento.h"
#include "fiscal/cfe/SATHolder.h"
#include "fiscal/cte/CTeHolder.h"
#include "fiscal/nfe/NFeHolder.h"

#include <span>
#include <string_view>
#include <vector>

// The holders of the fiscal documents, one per family; the data module keeps
// them for the life of the process and the recogniser clears and reuses their
// lists for every file.
struct THoldersFiscais {
    TNFeHolder NFe;
    TCTeHolder CTe;
    TSATHolder SAT;
};

// A kind of fiscal document the recogniser knows: its name (that of its
// folder of sample files), the step that asks the kind's list about a file,
// and, when a later kind's step answers for the kind's files, that kind's name.
struct TTipoDocumento {
    std::string_view Nome;
    TPassoReconhecimento (*Passo)(THoldersFiscais& Holders);
    std::string_view ReconhecidoPor = {};
};

// The kinds in the recogniser's fixed order: NF-e, then (as their loaders
// come) NF-e events, CT-e, CT-e events, CF-e and CF-e cancellations.
std::span<const TTipoDocumento> TiposDocumento();

// The recogniser's steps, one per kind in that order, over the holders, which
// must outlive them.
std::vector<TPassoReconhecimento> PassosReconhecimento(THoldersFiscais& Holders);
