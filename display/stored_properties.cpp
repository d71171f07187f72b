// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "display/stored_properties.h"

#include <QFile>
#include <QMetaProperty>
#include <QStringList>
#include <QVariant>

namespace {

// Turns a tree of TPersistent objects into lines of path and value, and applies such lines to an
// existing tree. Writing recurses through the stored Qt properties, then passes a TBinaryWriter to
// DefineProperties for blocks that are no Qt properties. Reading follows one dotted path at a time
// and ends in a property write or in a TBinaryReader that picks out one block by name. It creates
// no objects; a line it cannot apply raises EReadError.
const QLatin1String Separator(" = ");

// Properties of QObject itself (its name) are no part of a stored description.
int FirstOwnProperty() {
    // Qt numbers inherited properties first, so this count is also the index of the first property
    // declared below QObject.
    return QObject::staticMetaObject.propertyCount();
}

bool HoldsObject(const QMetaProperty &property) {
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

class TBinaryWriter : public TFiler {
public:
    TBinaryWriter(const QString &path, QString &out)
        : path_(path)
        , out_(out) {}
    void DefineBinaryProperty(const QString &name, const std::function<void(const QByteArray &)> &,
                              const std::function<QByteArray()> &writer, bool hasData) override {
        if (hasData)
            out_ += path_ + name + Separator + QString::fromLatin1(writer().toHex().toUpper())
                    + QLatin1Char('\n');
    }

private:
    const QString &path_;
    QString &out_;
};

class TBinaryReader : public TFiler {
public:
    TBinaryReader(const QString &name, const QString &value)
        : name_(name)
        , value_(value) {}
    void DefineBinaryProperty(const QString &name,
                              const std::function<void(const QByteArray &)> &reader,
                              const std::function<QByteArray()> &, bool) override {
        // DefineProperties may offer several blocks; only the first one with the wanted name is
        // read.
        if (name != name_ || found)
            return;
        found = true;
        const QByteArray hex = value_.toLatin1();
        const QByteArray bytes = QByteArray::fromHex(hex);
        // fromHex skips characters that are no hex digits instead of failing, so the bytes are
        // encoded again and compared: "0G" decodes to one zero byte, comes back as "00" and is
        // refused.
        if (bytes.toHex().compare(hex, Qt::CaseInsensitive) != 0)
            throw EReadError("Invalid binary value of " + name.toStdString());
        reader(bytes);
    }
    bool found = false;

private:
    const QString &name_;
    const QString &value_;
};

// Nested objects are written in the place of the property that holds them, with its name and a dot
// added to the path; an object's binary blocks follow its properties.
void WriteObject(TPersistent &object, const QString &path, QString &out) {
    const QMetaObject *meta = object.metaObject();
    for (int i = FirstOwnProperty(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored())
            continue;
        const QString name = path + QLatin1String(property.name());
        const QVariant value = property.read(&object);
        if (HoldsObject(property)) {
            QObject *held = value.value<QObject *>();
            if (auto *nested = qobject_cast<TPersistent *>(held))
                WriteObject(*nested, name + QLatin1Char('.'), out);
            else if (held) // a reference to another component, by its name
                out += name + Separator + held->objectName() + QLatin1Char('\n');
            continue;
        }
        // These are the types WriteValue can parse; another stored type fails here, at writing. A
        // new type needs a case in both switches.
        switch (property.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Bool:
        case QMetaType::QString:
            out += name + Separator + value.toString() + QLatin1Char('\n');
            break;
        default:
            throw EReadError("Property " + name.toStdString() + " cannot be stored");
        }
    }
    TBinaryWriter writer(path, out);
    object.DefineProperties(writer);
}

[[noreturn]] void Fail(const QString &what) {
    throw EReadError(what.toStdString());
}

// Another component of the same form, found by its name.
QObject *FindReference(QObject &from, const QMetaProperty &property, const QString &name) {
    // The search starts at the topmost parent, so a reference may lead into another branch of the
    // tree.
    QObject *top = &from;
    while (top->parent())
        top = top->parent();
    const QMetaObject *wanted = property.metaType().metaObject();
    // Components may share a name; the first whose class fits the property's type is taken.
    for (QObject *candidate : top->findChildren<QObject *>(name))
        if (!wanted || candidate->metaObject()->inherits(wanted))
            return candidate;
    return nullptr;
}

void WriteValue(TPersistent &object, const QMetaProperty &property, const QString &path,
                const QString &text) {
    bool ok = true;
    QVariant value;
    if (HoldsObject(property)) {
        QObject *found = text.isEmpty() ? nullptr : FindReference(object, property, text);
        if (!text.isEmpty() && !found)
            Fail(QStringLiteral("Component ") + text + QStringLiteral(" of ") + path
                 + QStringLiteral(" not found"));
        // Built with the property's own metatype, so that the variant holds the declared pointer
        // type and not a plain QObject pointer.
        value = QVariant(property.metaType(), &found);
    } else {
        switch (property.metaType().id()) {
        case QMetaType::Int:
            value = text.toInt(&ok);
            break;
        case QMetaType::UInt:
            value = text.toUInt(&ok);
            break;
        case QMetaType::Bool:
            ok = text == QLatin1String("true") || text == QLatin1String("false");
            value = text == QLatin1String("true");
            break;
        case QMetaType::QString:
            value = text;
            break;
        default:
            ok = false;
        }
    }
    // After a failed conversion the write is not attempted, so the property keeps its old value.
    if (!ok || !property.write(&object, value))
        Fail(QStringLiteral("Invalid property value ") + text + QStringLiteral(" of ") + path);
}

// For "DesignTime.Form.ClientWidth" and "429" the first two segments step into nested objects and
// the third has 429 written to it.
void ReadLine(TPersistent &root, const QString &path, const QString &text) {
    const QStringList segments = path.split(QLatin1Char('.'));
    TPersistent *object = &root;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QByteArray name = segments[i].toLatin1();
        const int index = object->metaObject()->indexOfProperty(name.constData());
        const bool last = i + 1 == segments.size();
        // An unknown name gives -1, and QObject's own properties lie below the limit too. Such a
        // name can still be a binary block, but only as the last segment.
        if (index < FirstOwnProperty()) {
            if (last) {
                TBinaryReader reader(segments[i], text);
                object->DefineProperties(reader);
                if (reader.found)
                    return;
            }
            Fail(QStringLiteral("Property ") + path + QStringLiteral(" does not exist"));
        }
        const QMetaProperty property = object->metaObject()->property(index);
        // Text may set only what WriteObject would write.
        if (!property.isStored())
            Fail(QStringLiteral("Property ") + path + QStringLiteral(" is not stored"));
        if (last) {
            WriteValue(*object, property, path, text);
            return;
        }
        // The path goes on only through a TPersistent that is there now; a null pointer or a plain
        // value ends in the error below.
        auto *nested = HoldsObject(property)
                           ? qobject_cast<TPersistent *>(property.read(object).value<QObject *>())
                           : nullptr;
        if (!nested)
            Fail(QStringLiteral("Property ") + path + QStringLiteral(" does not exist"));
        object = nested;
    }
}

} // namespace

QString WriteStoredProperties(TPersistent &object, const QString &objectName) {
    QString out;
    WriteObject(object, objectName + QLatin1Char('.'), out);
    return out;
}

void ReadStoredProperties(TPersistent &object, const QString &objectName,
                          const QString &description) {
    // With the dot in the prefix, "Form1" does not take the lines of "Form10".
    const QString prefix = objectName + QLatin1Char('.');
    // Lines take effect one by one; if a later one throws, the earlier values stay written.
    for (const QString &rawLine : description.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || !line.startsWith(prefix))
            continue;
        // The first separator divides the line, so "A.Text = x = y" gives the value "x = y".
        const qsizetype at = line.indexOf(Separator);
        if (at < 0)
            Fail(QStringLiteral("No value in ") + line);
        ReadLine(object, line.mid(prefix.size(), at - prefix.size()),
                 line.mid(at + Separator.size()));
    }
}

QString ReadDescriptionResource(const QString &resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
