#pragma once

class QProcess;

// Makes the program the process starts end (SIGTERM) when this test program ends,
// however it ends: a crash or a kill at a time-out leaves nothing running behind.
void EndsWithTheTest(QProcess& process);
