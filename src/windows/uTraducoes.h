#pragma once

// Makes everything Qt shows speak Brazilian Portuguese: the program's locale (dates,
// month names, sizes, the type names of files) and Qt's own texts, from Qt's
// translations when they are installed; false when they are not.
bool InstalaTraducoes();
