#pragma once

#include <QString>

// Where the kernel tells of routes and interfaces; tests point these at files of their own.
struct ConnectedStateSources {
    QString Ipv4Routes = "/proc/net/route";
    QString Ipv6Routes = "/proc/net/ipv6_route";
    QString Interfaces = "/sys/class/net";  // <interface>/flags: the interface flags in hexadecimal
};

// The system's connected state: true when a default route, IPv4 or IPv6,
// goes through an interface that is up and is not a loopback. Unreadable
// sources count as no route.
bool SystemReportsConnection(const ConnectedStateSources& sources = {});
