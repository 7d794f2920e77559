#pragma once

#include <QtGlobal>

// A port of 127.0.0.1 whose connection requests are never answered: a
// listener that accepts nothing, its queue filled by one connection, so the
// kernel drops further requests without a word. Closed with this object.
class UnansweredPort {
public:
    UnansweredPort();
    ~UnansweredPort();
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;

    quint16 Port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
};
