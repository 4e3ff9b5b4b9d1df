#pragma once
// An environment variable kept for a test's scope: what it held, or that it was unset, is
// put back when the guard ends, however the test ends.
#include <QByteArray>
#include <QtGlobal>

namespace dy::test {

class EnvGuard {
public:
    explicit EnvGuard(const char* name)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {}
    EnvGuard(const char* name, const QByteArray& value) : EnvGuard(name) { set(value); }
    ~EnvGuard() {
        if (had_)
            qputenv(name_.constData(), old_);
        else
            qunsetenv(name_.constData());
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

    void set(const QByteArray& value) { qputenv(name_.constData(), value); }
    void unset() { qunsetenv(name_.constData()); }

private:
    QByteArray name_, old_;
    bool had_;
};

} // namespace dy::test
