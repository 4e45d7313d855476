#include "platform/database/record_names.h"

namespace {

// The letters whose caseless form has more than one letter all lie in the
// Basic Multilingual Plane and are exactly those whose upper case has more
// than one letter, plus capital sharp s and capital I with dot, whose upper
// case is themselves.
QString FullFolding(QChar letter)
{
    const char16_t code = letter.unicode();
    if (code == u'\u1E9E') {
        return QStringLiteral("ss");
    }
    if (code == u'\u0130') {
        return QStringLiteral("i\u0307");
    }
    if (code < u'\u00DF' || letter.isSurrogate()) {
        return QString();
    }
    const QString upper = QString(letter).toUpper();
    if (upper.size() < 2) {
        return QString();
    }
    return upper.toLower();
}

}  // namespace

QString FoldedName(const QString& name)
{
    QString expanded;
    bool changed = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QString many = FullFolding(name[i]);
        if (!many.isEmpty()) {
            if (!changed) {
                expanded = name.left(i);
                changed = true;
            }
            expanded += many;
        } else if (changed) {
            expanded += name[i];
        }
    }
    return (changed ? expanded : name).toCaseFolded();
}

bool SameNameIgnoringCase(const QString& a, const QString& b)
{
    if (a == b) {
        return true;
    }
    return FoldedName(a) == FoldedName(b);
}

QString TrimmedName(const QString& name) { return name.trimmed(); }

bool SameTrimmedNameIgnoringCase(const QString& a, const QString& b)
{
    return SameNameIgnoringCase(TrimmedName(a), TrimmedName(b));
}
