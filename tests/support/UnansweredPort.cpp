#include "support/UnansweredPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

sockaddr_in Loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Marked noreturn, so the constructor's checks need no return after calling it.
[[noreturn]] void Fail(const char* step)
{
    throw std::runtime_error(std::string("UnansweredPort: ") + step + ": " + std::strerror(errno));
}

} // namespace

UnansweredPort::UnansweredPort()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listener < 0)
        Fail("socket");
    // Port 0 asks the kernel for a free port, and getsockname then reads back the one it chose.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || ::listen(m_listener, 0) != 0) {
        ::close(m_listener);
        Fail("listen");
    }
    // The port is converted from network byte order.
    m_port = ntohs(address.sin_port);
    // A queue of length 0 holds one connection that is never accepted.
    m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in target = Loopback(m_port);
    // A blocking connect returns once the kernel has queued the connection, even though nothing
    // ever accepts it.
    if (m_filler < 0 || ::connect(m_filler, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        ::close(m_listener);
        if (m_filler >= 0)
            ::close(m_filler);
        Fail("connect");
    }
}

UnansweredPort::~UnansweredPort()
{
    ::close(m_filler);
    ::close(m_listener);
}
