#pragma once

#include <QString>

// The folder for this user's sockets and small run-time files ($XDG_RUNTIME_DIR),
// which Qt looks into while it starts. When the environment names none, points it
// at the session's folder (/run/user/<uid>) or, where there is no session, at a
// folder of this user's own in the temporary folder, made when missing. A folder
// is taken only when it is a real folder of this user with mode 0700. Returns the
// folder the environment names afterwards; empty when none could be given.
QString EnsureRuntimeFolder();
