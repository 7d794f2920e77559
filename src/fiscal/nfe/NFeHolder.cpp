/*
 * Builds the holder, handing its document list a pointer to it.
 */
#include "fiscal/nfe/NFeHolder.h"

TNFeHolder::TNFeHolder() : FNotasFiscais(this) {}
