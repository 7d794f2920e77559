/*
 * Creates a function-local static QCoreApplication only when none exists, so it lives until static
 * destruction at program exit.
 */
#include "support/TestApplication.h"

#include <QCoreApplication>

#include <memory>

void EnsureTestApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    static const auto application = std::make_unique<QCoreApplication>(argc, argv);
}
