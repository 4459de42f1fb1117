#pragma once

#include "widgets/common/Controles.h"

#include <QAbstractButton>
#include <QObject>
#include <QWidget>
#include <string>

// What the rhythm watch's two halves share: how a control is named in a report, and whether it is inside another.
namespace ApoyoVigia {

// Waits for the program to settle are longer in a sanitized build, whose every step runs slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kLentitud = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kLentitud = 4;
#else
inline constexpr int kLentitud = 1;
#endif
#else
inline constexpr int kLentitud = 1;
#endif

inline std::string nombreDe(const QObject* o) {
    if (!o) {
        return "(none)";
    }
    QString n;
    for (const QObject* p = o; p && n.isEmpty(); p = p->parent()) {
        n = p->objectName();
        if (!n.isEmpty() && indiceControl(p) >= 0) {
            n += QStringLiteral("(%1)").arg(indiceControl(p));
        }
    }
    n += QStringLiteral(" [") + QString::fromLatin1(o->metaObject()->className()) + u']';
    if (const auto* b = qobject_cast<const QAbstractButton*>(o)) {
        n += QStringLiteral(" \"") + b->text() + u'"';
    }
    return n.toStdString();
}

inline bool dentro(const QWidget* w, const QWidget* raiz) {
    return w && raiz && (w == raiz || raiz->isAncestorOf(w));
}

} // namespace ApoyoVigia
