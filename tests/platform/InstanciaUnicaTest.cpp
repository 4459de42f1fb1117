#include "platform/InstanciaUnica.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <gtest/gtest.h>

TEST(InstanciaUnica, SecondHolderIsRefusedUntilTheFirstGoes) {
    auto primera = std::make_unique<InstanciaUnica>(QStringLiteral("prueba"));
    EXPECT_TRUE(primera->adquirir());
    InstanciaUnica segunda(QStringLiteral("prueba"));
    EXPECT_TRUE(segunda.hayOtraInstancia());
    primera.reset();
    EXPECT_TRUE(segunda.adquirir());
}

TEST(InstanciaUnica, ALockLeftByADeadProcessDoesNotBlock) {
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QFile f(carpeta + QStringLiteral("/muerta.lock"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("999999\norvelle\n" + QSysInfo::machineHostName().toUtf8() + "\n"); // a pid that does not run
    f.close();
    InstanciaUnica i(QStringLiteral("muerta"));
    EXPECT_TRUE(i.adquirir());
}
