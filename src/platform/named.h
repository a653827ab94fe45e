#pragma once
// Every window, control and menu carries its name as its objectName: the name the program's
// code and its tests look it up by, and the one tools that drive the program from outside see.

#include <QObject>
#include <QString>

namespace qx::platform {

template <typename T> T* named(T* object, const QString& name) {
    object->setObjectName(name);
    return object;
}

template <typename T> T* named(T* object, const char* name) {
    return named(object, QString::fromLatin1(name));
}

} // namespace qx::platform
