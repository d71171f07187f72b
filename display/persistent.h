// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Objects whose published properties travel with a form's stored description. A Q_PROPERTY
// marked STORED is written and read back in the order of declaration; an object property holding
// another TPersistent is stored as nested properties. Data that is no property of its own (a raw
// block of bytes) is declared through DefineProperties.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class TFiler {
public:
    virtual ~TFiler() = default;
    // Declares the binary property `name`: `reader` receives the stored bytes when it is read,
    // `writer` supplies them when it is written. Without `hasData` it is left out of the
    // description.
    virtual void DefineBinaryProperty(const QString &name,
                                      const std::function<void(const QByteArray &)> &reader,
                                      const std::function<QByteArray()> &writer, bool hasData)
        = 0;
};

class TPersistent : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void DefineProperties(TFiler &) {}

protected:
    // Copies the value of every property of `source`, an object of the same class, whose
    // values are plain (not objects).
    void AssignProperties(const TPersistent &source);
};
