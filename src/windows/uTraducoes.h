#pragma once

// Makes Qt's own dialogs and buttons speak Brazilian Portuguese, from Qt's
// translations when they are installed; false when they are not.
bool InstalaTraducoes();
