/*
 * Builds the holder and hands its document list a pointer to itself.
 */
#include "fiscal/cte/CTeHolder.h"

TCTeHolder::TCTeHolder() : FConhecimentos(this) {}
