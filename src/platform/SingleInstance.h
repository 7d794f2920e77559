#pragma once

#include <string_view>

// Marker that one process of a kind runs on this workstation: an abstract-namespace
// Unix socket bound to the marker's name. The kernel frees the name when the holder
// ends, however it ends, so no stale marker is ever left behind.
class SingleInstanceMarker {
public:
    SingleInstanceMarker() = default;
    SingleInstanceMarker(const SingleInstanceMarker&) = delete;
    SingleInstanceMarker& operator=(const SingleInstanceMarker&) = delete;
    ~SingleInstanceMarker();

    // Claims the name for this process. False when another process holds it or the
    // claim cannot be made (the name is then treated as held elsewhere).
    bool Claim(std::string_view name);

    bool Held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};
