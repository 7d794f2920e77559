/*
 * Holds the instance marker as a bound socket descriptor, which the destructor closes to free the
 * name.
 */
#include "platform/SingleInstance.h"

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

SingleInstanceMarker::~SingleInstanceMarker()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool SingleInstanceMarker::Claim(std::string_view name)
{
    if (descriptor_ >= 0)
        return true;
    sockaddr_un address{};
    // The first byte of the path stays 0: the name lives in the abstract namespace.
    if (name.empty() || name.size() > sizeof(address.sun_path) - 1)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    // The length counts only the leading 0 and the name, so no trailing zero bytes of sun_path
    // become part of the abstract name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());

    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    // bind fails when another socket holds the name. SOCK_CLOEXEC keeps programs started with exec
    // from inheriting the descriptor and holding the name on.
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    return true;
}
