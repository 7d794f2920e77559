#pragma once

// Makes sure a Qt application object exists, for tests that run event loops
// or sockets. One made here lives until the test program ends; a program that
// makes its own before calling this keeps it.
void EnsureTestApplication();
