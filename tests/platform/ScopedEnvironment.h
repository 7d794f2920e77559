/*
 * Test helper that records one environment variable's state before changing it and puts that state
 * back on destruction, so tests can scope a change to a block or a fixture and nest changes to the
 * same variable.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// Sets (or unsets) an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<QByteArray> value) : name_(name)
    {
        // Saved only when set, so a variable that was unset is unset again afterwards rather than
        // left empty.
        if (qEnvironmentVariableIsSet(name))
            previous_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Copying is barred so the earlier state is put back exactly once.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        if (previous_)
            qputenv(name_, *previous_);
        else
            qunsetenv(name_);
    }

private:
    // Held as a pointer, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<QByteArray> previous_;
};
