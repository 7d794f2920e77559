#pragma once

#include <QString>

// Special folders by kind:
//  0 roaming application data ($XDG_CONFIG_HOME)    6 videos
//  1 local application data ($XDG_DATA_HOME)        7 the user's home
//  2 desktop                                        8 programs (/opt)
//  3 documents                                      9 32-bit programs (/opt)
//  4 music                                         10 data common to all users
//  5 pictures                                      11 desktop common to all users (none on Linux)
// Kind 10 is $PROGRAMDATA when set, otherwise the user's XDG data folder.
// Returns the path without a trailing "/", or an empty text when there is no such folder.
// Nothing is created.
QString SystemFolderByKind(int Kind);
