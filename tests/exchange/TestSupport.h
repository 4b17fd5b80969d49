#pragma once
// Small helpers shared by the exchange tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <ostream>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace testsupport {

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.flush();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Sets an environment variable for the life of the guard.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Changes the current folder for the life of the guard.
class CurrentFolderGuard {
public:
    explicit CurrentFolderGuard(const QString& folder) : old_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolderGuard() { QDir::setCurrent(old_); }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    QString old_;
};

#ifndef _WIN32
// Root ignores permission bits; while this guard lives the process acts as
// the unprivileged user "nobody", so they count again. Does nothing for a
// process that is not root to begin with.
class UnprivilegedGuard {
public:
    UnprivilegedGuard()
    {
        if (geteuid() != 0)
            return;
        if (setegid(65534) != 0 || seteuid(65534) != 0)
            std::abort(); // a half switch would make the rest of the run meaningless
        switched_ = true;
    }
    ~UnprivilegedGuard()
    {
        if (switched_ && (seteuid(0) != 0 || setegid(0) != 0))
            std::abort();
    }
    UnprivilegedGuard(const UnprivilegedGuard&) = delete;
    UnprivilegedGuard& operator=(const UnprivilegedGuard&) = delete;

private:
    bool switched_ = false;
};
#endif

} // namespace testsupport

// Readable QString values in failure messages. Every test file of this
// program includes this header, so all of them print QString the same way.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
