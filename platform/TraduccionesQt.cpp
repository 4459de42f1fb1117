/*
 * Turns a language file name into a locale and installs the toolkit's own translation for it. At
 * most one translator from here is installed at a time. Repeated calls for the same locale load
 * nothing.
 */
#include "platform/TraduccionesQt.h"

#include <QCoreApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// A QPointer turns null if the translator is deleted elsewhere, which makes the next call load
// again.
QPointer<QTranslator>& traductorInstalado() {
    static QPointer<QTranslator> traductor;
    return traductor;
}

// The language in force, so that setting the same one again loads nothing.
QString& nombreAplicado() {
    static QString nombre;
    return nombre;
}

} // namespace

QLocale LocaleDeLenguaje(const QString& archivoLenguaje) {
    const QString a = archivoLenguaje.toLower();
    // The comparison is case-insensitive, so "VQZING.INI" matches; any other name, empty included,
    // gives Spanish.
    if (a == QStringLiteral("vqzing.ini")) {
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
    if (a == QStringLiteral("vqzale.ini")) {
        return QLocale(QLocale::German, QLocale::Germany);
    }
    if (a == QStringLiteral("vqzpor.ini")) {
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
    return QLocale(QLocale::Spanish, QLocale::Spain);
}

bool AplicarIdiomaPlataforma(const QString& archivoLenguaje) {
    const QLocale locale = LocaleDeLenguaje(archivoLenguaje);
    // The default locale changes even when there is no application and false is returned.
    QLocale::setDefault(locale);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return false;
    }
    QPointer<QTranslator>& anterior = traductorInstalado();
    // The same locale is skipped only while its translator lives, or when it is English, which
    // needs none.
    if (nombreAplicado() == locale.name() && (anterior || locale.language() == QLocale::English)) {
        return true;
    }
    nombreAplicado() = locale.name();
    if (anterior) {
        QCoreApplication::removeTranslator(anterior);
        delete anterior;
    }
    if (locale.language() == QLocale::English) {
        return true;
    }
    auto* traductor = new QTranslator(app);
    // "qtbase_es", "qtbase_de", "qtbase_pt_BR" in the toolkit's translation folder.
    if (!traductor->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The earlier translator was already removed, so none from here is installed after a
        // failed load.
        delete traductor;
        return false;
    }
    QCoreApplication::installTranslator(traductor);
    anterior = traductor;
    return true;
}
