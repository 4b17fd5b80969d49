// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changes to the process that last as long as a guard object: an environment
// variable, the current folder.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>

// Sets an environment variable for the life of the guard.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Changes the current folder for the life of the guard.
class CurrentFolderGuard {
public:
    explicit CurrentFolderGuard(const QString& folder) : m_old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolderGuard() { QDir::setCurrent(m_old); }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    QString m_old;
};
