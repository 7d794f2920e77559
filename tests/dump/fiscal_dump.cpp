// Prints the dump of fiscal files: fiscal_dump KIND FILE...
#include "dump/FiscalDump.h"

#include <iostream>

int main(int argc, char** argv)
{
    // A kind and at least one file are needed. Fewer arguments, or an unknown kind, print the
    // usage line with every known kind and exit with 2.
    const TDumpKind* kind = argc >= 3 ? FindDumpKind(argv[1]) : nullptr;
    if (!kind) {
        std::cerr << "usage: fiscal_dump KIND FILE...\nkinds:";
        for (const TDumpKind& known : DumpKinds())
            std::cerr << ' ' << known.Name;
        std::cerr << '\n';
        return 2;
    }
    for (int i = 2; i < argc; ++i)
        std::cout << kind->Dump(argv[i]);
    return 0;
}
