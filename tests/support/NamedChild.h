// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds a window's control by its object name, the way a player's eye finds
// it by its place: a test reaches the window's controls only through these
// names. A name the window does not have, or a control of another kind,
// fails the test at once, naming what was missing, instead of handing the
// test a null pointer.

#include <QList>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

template <typename T = QObject>
T* NamedChild(const QObject* window, const char* name)
{
    QObject* found = window->findChild<QObject*>(QString::fromLatin1(name));
    if (T* child = qobject_cast<T*>(found))
        return child;
    const std::string problem = found ? std::string(name) + " is no " + T::staticMetaObject.className()
                                      : "the window has no control named " + std::string(name);
    ADD_FAILURE() << problem;
    throw std::runtime_error(problem);
}

template <typename T = QObject>
T* NamedChild(const QObject& window, const char* name)
{
    return NamedChild<T>(&window, name);
}

// The controls of these names, in this order.
template <typename T>
QList<T*> NamedChildren(const QObject& window, std::initializer_list<const char*> names)
{
    QList<T*> children;
    for (const char* name : names)
        children.append(NamedChild<T>(window, name));
    return children;
}
