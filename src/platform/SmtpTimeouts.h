#pragma once

#include <chrono>

// Bounds of the network waits of a mail session, so a silent server cannot
// hold the agent.
struct SmtpTimeouts {
    std::chrono::milliseconds Connect{30'000};  // the TCP connection
    std::chrono::milliseconds Reply{60'000};    // each reply, the TLS handshake
    std::chrono::milliseconds Data{600'000};    // a message's content and its reply
};
